#pragma once

#include "runtime/gl/library/Asset.h"

namespace runtime::gl::materials {

// One step of a material's shading, added to and removed from materials at run time. The
// renderer composes the active methods of a material, in the order they were added, into one
// shader.
class ShadingMethod : public library::Asset {
 public:
  enum class Kind { Diffuse, RimLight, ColorTransform, EnvMap };
  using library::Asset::Asset;
  library::AssetType assetType() const override { return library::AssetType::ShadingMethod; }
  virtual Kind kind() const = 0;
};

}  // namespace runtime::gl::materials

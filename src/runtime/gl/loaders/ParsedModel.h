#pragma once

#include <memory>
#include <vector>

#include "runtime/gl/library/Asset.h"
#include "runtime/gl/scene/Object3D.h"

namespace runtime::gl::loaders {

// What one model file gave: its assets in announcement order and the top nodes of its scene.
struct ParsedModel {
  std::vector<std::shared_ptr<library::Asset>> assets;
  std::vector<std::shared_ptr<scene::Object3D>> roots;
};

}  // namespace runtime::gl::loaders

#pragma once

#include <memory>
#include <string>

#include "runtime/gl/library/Asset.h"

namespace runtime::gl::library {

// One announcement of the asset library: an asset that was parsed, or the end of a file.
struct AssetEvent {
  enum class Kind { AssetComplete, ResourceComplete };
  Kind kind = Kind::AssetComplete;
  std::shared_ptr<Asset> asset;  // null for ResourceComplete
  AssetType type = AssetType::Container;
  std::string name;
};

}  // namespace runtime::gl::library

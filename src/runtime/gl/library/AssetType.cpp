/*
 * Maps each asset type to a fixed text with static storage, and a value outside the enumeration to
 * "unknown".
 */
#include "runtime/gl/library/AssetType.h"

namespace runtime::gl::library {

std::string_view assetTypeName(AssetType type) {
  switch (type) {
    case AssetType::Container: return "container";
    case AssetType::Mesh: return "mesh";
    case AssetType::Material: return "material";
    case AssetType::Texture: return "texture";
    case AssetType::ShadingMethod: return "shadingMethod";
  }
  return "unknown";
}

}  // namespace runtime::gl::library

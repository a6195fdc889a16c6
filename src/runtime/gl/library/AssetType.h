#pragma once

#include <string_view>

namespace runtime::gl::library {

// What kind of thing a parsed model file produced.
enum class AssetType { Container, Mesh, Material, Texture, ShadingMethod };

// "container", "mesh", "material", "texture", "shadingMethod".
std::string_view assetTypeName(AssetType type);

}  // namespace runtime::gl::library

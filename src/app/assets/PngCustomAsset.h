#pragma once

#include <memory>
#include <string>

#include "app/assets/AtlasAsset.h"

namespace vesk::assets {

// The atlas of the interface pictures of the 2D screens: header and footer buttons, part-index and side symbols, preview, gallery and my-page icons. Static only: constructing it throws.
class PngCustomAsset {
 public:
  static constexpr const char* SIZE_DEFAULT = AtlasAsset::SIZE_DEFAULT;
  static constexpr const char* SIZE_QUART = AtlasAsset::SIZE_QUART;

  PngCustomAsset();

  // The first look-up builds the atlas. Null for a name it does not hold.
  static std::shared_ptr<runtime::display::Texture> getTextureByName(const std::string& name);
  static const std::string& size();
  static void setSize(const std::string& value);
  static bool inited();
  static const std::shared_ptr<runtime::display::TextureAtlas>& textureAtlas();
  static void destroy();

 private:
  static AtlasAsset& asset();
};

}  // namespace vesk::assets

#pragma once

#include <memory>
#include <string>

#include "app/assets/AtlasAsset.h"

namespace vesk::assets {

// The atlas of the ten sunglass colour pictures ("sungless_title_clear" ...). Static only: constructing it throws.
class PngSunglassTitleAsset {
 public:
  static constexpr const char* SIZE_DEFAULT = AtlasAsset::SIZE_DEFAULT;
  static constexpr const char* SIZE_QUART = AtlasAsset::SIZE_QUART;

  PngSunglassTitleAsset();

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

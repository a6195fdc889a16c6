#pragma once

#include <memory>
#include <string>

#include "app/assets/AtlasAsset.h"

namespace vesk::assets {

// The atlas of the eyeglass title pictures, one per frame model and colour ("title_KVA22B418_1"). Static only: constructing it throws.
class PngTitleAsset {
 public:
  static constexpr const char* SIZE_DEFAULT = AtlasAsset::SIZE_DEFAULT;
  static constexpr const char* SIZE_QUART = AtlasAsset::SIZE_QUART;

  PngTitleAsset();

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

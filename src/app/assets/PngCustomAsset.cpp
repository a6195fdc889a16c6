/*
 * Forwards every call to one AtlasAsset kept in asset(), so the size setting, the built state and
 * the regions are shared by all callers in the program.
 */
#include "app/assets/PngCustomAsset.h"

#include <stdexcept>

namespace vesk::assets {

PngCustomAsset::PngCustomAsset() { throw std::logic_error(AtlasAsset::NO_INSTANCE); }

AtlasAsset& PngCustomAsset::asset() {
  static AtlasAsset atlas("PngCustomAsset");
  return atlas;
}

std::shared_ptr<runtime::display::Texture> PngCustomAsset::getTextureByName(const std::string& name) {
  return asset().getTextureByName(name);
}
const std::string& PngCustomAsset::size() { return asset().size(); }
// Has to come before the first look-up or after destroy(), since a built atlas throws here.
void PngCustomAsset::setSize(const std::string& value) { asset().setSize(value); }
bool PngCustomAsset::inited() { return asset().inited(); }
const std::shared_ptr<runtime::display::TextureAtlas>& PngCustomAsset::textureAtlas() { return asset().textureAtlas(); }
void PngCustomAsset::destroy() { asset().destroy(); }

}  // namespace vesk::assets

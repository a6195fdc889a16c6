/*
 * Passes the static calls on to a single AtlasAsset that reads the sheet "PngSunglassTitleAsset",
 * so whoever builds, resizes or destroys it does so for all users.
 */
#include "app/assets/PngSunglassTitleAsset.h"

#include <stdexcept>

namespace vesk::assets {

PngSunglassTitleAsset::PngSunglassTitleAsset() { throw std::logic_error(AtlasAsset::NO_INSTANCE); }

// A function-local static is made on the first call, not at program start, and only once.
AtlasAsset& PngSunglassTitleAsset::asset() {
  static AtlasAsset atlas("PngSunglassTitleAsset");
  return atlas;
}

std::shared_ptr<runtime::display::Texture> PngSunglassTitleAsset::getTextureByName(const std::string& name) {
  return asset().getTextureByName(name);
}
const std::string& PngSunglassTitleAsset::size() { return asset().size(); }
void PngSunglassTitleAsset::setSize(const std::string& value) { asset().setSize(value); }
bool PngSunglassTitleAsset::inited() { return asset().inited(); }
const std::shared_ptr<runtime::display::TextureAtlas>& PngSunglassTitleAsset::textureAtlas() { return asset().textureAtlas(); }
void PngSunglassTitleAsset::destroy() { asset().destroy(); }

}  // namespace vesk::assets

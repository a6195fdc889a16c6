/*
 * Routes the static calls to one AtlasAsset for the sheet "PngTitleAsset", made on first use and
 * kept until the program ends.
 */
#include "app/assets/PngTitleAsset.h"

#include <stdexcept>

namespace vesk::assets {

PngTitleAsset::PngTitleAsset() { throw std::logic_error(AtlasAsset::NO_INSTANCE); }

AtlasAsset& PngTitleAsset::asset() {
  static AtlasAsset atlas("PngTitleAsset");
  return atlas;
}

std::shared_ptr<runtime::display::Texture> PngTitleAsset::getTextureByName(const std::string& name) {
  return asset().getTextureByName(name);
}
const std::string& PngTitleAsset::size() { return asset().size(); }
void PngTitleAsset::setSize(const std::string& value) { asset().setSize(value); }
bool PngTitleAsset::inited() { return asset().inited(); }
const std::shared_ptr<runtime::display::TextureAtlas>& PngTitleAsset::textureAtlas() { return asset().textureAtlas(); }
// Frees the pictures but not the AtlasAsset itself, so the size setting survives and the next
// look-up builds again.
void PngTitleAsset::destroy() { asset().destroy(); }

}  // namespace vesk::assets

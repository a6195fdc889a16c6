#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "app/assets/AtlasAsset.h"

// One read-only accessor named as its region, the same as the look-up by that name.
#define VESK_ATLAS_REGION(region) \
  static std::shared_ptr<runtime::display::Texture> region() { return getTextureByName(#region); }

namespace vesk::assets {

// The static face of one atlas class: `Owner` names its sheet with NAME. Only static
// members are used; constructing the class throws.
template <typename Owner>
class StaticAtlas {
 public:
  static constexpr const char* SIZE_DEFAULT = AtlasAsset::SIZE_DEFAULT;
  static constexpr const char* SIZE_QUART = AtlasAsset::SIZE_QUART;

  StaticAtlas() { throw std::logic_error(AtlasAsset::NO_INSTANCE); }

  // The first look-up builds the atlas. Null for a name it does not hold.
  static std::shared_ptr<runtime::display::Texture> getTextureByName(const std::string& name) {
    return asset().getTextureByName(name);
  }
  static const std::string& size() { return asset().size(); }
  static void setSize(const std::string& value) { asset().setSize(value); }
  static bool inited() { return asset().inited(); }
  static const std::shared_ptr<runtime::display::TextureAtlas>& textureAtlas() { return asset().textureAtlas(); }
  static void destroy() { asset().destroy(); }

 private:
  static AtlasAsset& asset() {
    static AtlasAsset atlas(Owner::NAME);
    return atlas;
  }
};

}  // namespace vesk::assets

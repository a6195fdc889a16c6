/*
 * Adds a texture number and an environment-map flag to the eyeglass values, and builds the texture
 * bitmap on request.
 */
#include "app/datas/custom/SunglassProperty.h"

#include "app/display/custom/FrameTextureBitmapData.h"

namespace vesk::datas::custom {

SunglassProperty::SunglassProperty(double red, double green, double blue, std::uint32_t rim, std::uint32_t diffuse,
                                   std::optional<int> tex, bool env)
    : GlassesProperty(red, green, blue, rim, diffuse), texture(tex), emvmap(env) {}

std::shared_ptr<runtime::bitmap::BitmapData> SunglassProperty::createTextureBitmapData() const {
  // Tests for presence, not for the value, so texture number 0 still produces a bitmap.
  if (!texture) return nullptr;
  return display::custom::FrameTextureBitmapData::create(*texture);
}

}  // namespace vesk::datas::custom

#pragma once

#include <memory>
#include <optional>

#include "app/datas/custom/GlassesProperty.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::datas::custom {

// How one sunglass colour renders: the eyeglass values plus an embedded frame texture (by its
// number, none for a plain colour) and whether the frame shows the environment map.
class SunglassProperty : public GlassesProperty {
 public:
  SunglassProperty(double redOffSet, double greenOffSet, double blueOffSet, std::uint32_t rimLightColor,
                   std::uint32_t diffuseColor, std::optional<int> texture, bool emvmap);

  std::optional<int> texture;
  bool emvmap;

  // A new bitmap of the texture image; null without a texture.
  std::shared_ptr<runtime::bitmap::BitmapData> createTextureBitmapData() const;
};

}  // namespace vesk::datas::custom

#pragma once

#include <cstdint>
#include <string>

namespace vesk::datas::custom {

// How one eyeglass colour renders: colour-transform offsets added to the frame material, the
// rim-light colour and a diffuse colour (0 keeps the model's own).
class GlassesProperty {
 public:
  GlassesProperty(double redOffSet, double greenOffSet, double blueOffSet, std::uint32_t rimLightColor,
                  std::uint32_t diffuseColor);
  virtual ~GlassesProperty() = default;

  double redOffSet;
  double greenOffSet;
  double blueOffSet;
  std::uint32_t rimLightColor;
  std::uint32_t diffuseColor;

  // [GlassesProperty redOffSet="…" greenOffSet="…" blueOffSet="…" rimLightColor="…" diffuseColor="…"]
  std::string toString() const;
};

}  // namespace vesk::datas::custom

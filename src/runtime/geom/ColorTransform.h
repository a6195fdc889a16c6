#pragma once

#include <cstdint>

namespace runtime::geom {

// Per-channel multipliers and offsets (offsets in 0..255 units), applied to unpremultiplied
// colour: c' = c * multiplier + offset, clamped to 0..255.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  ColorTransform() = default;
  ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                 double ao = 0)
      : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am),
        redOffset(ro), greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

  // Applies t after this one.
  void concat(const ColorTransform& t);
  bool isIdentity() const;
  // Setting color makes the transform paint that solid colour (multipliers 0), keeping alpha.
  void setColor(std::uint32_t rgb);
  std::uint32_t color() const;
  // Applies to one unpremultiplied 0xAARRGGBB pixel.
  std::uint32_t apply(std::uint32_t argb) const;

  bool operator==(const ColorTransform&) const = default;
};

}  // namespace runtime::geom

/*
 * Combines per-channel colour transforms and applies them to packed pixels. Transforms stay
 * unclamped doubles while they are chained; rounding and clamping happen only when a packed colour
 * is produced.
 */
#include "runtime/geom/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace runtime::geom {

namespace {
std::uint32_t channel(std::uint32_t v, double m, double o) {
  double r = std::round(v * m + o);
  return static_cast<std::uint32_t>(std::clamp(r, 0.0, 255.0));
}
}  // namespace

void ColorTransform::concat(const ColorTransform& t) {
  // Offsets come first because they need this transform's offset scaled by t's multiplier.
  // Multiplier 0.5 and offset 10, then 2 and 5, give 1 and 25: a channel of 100 becomes 125, the
  // same as 100 to 60 to 125.
  redOffset = redOffset * t.redMultiplier + t.redOffset;
  greenOffset = greenOffset * t.greenMultiplier + t.greenOffset;
  blueOffset = blueOffset * t.blueMultiplier + t.blueOffset;
  alphaOffset = alphaOffset * t.alphaMultiplier + t.alphaOffset;
  redMultiplier *= t.redMultiplier;
  greenMultiplier *= t.greenMultiplier;
  blueMultiplier *= t.blueMultiplier;
  alphaMultiplier *= t.alphaMultiplier;
}

bool ColorTransform::isIdentity() const { return *this == ColorTransform(); }

void ColorTransform::setColor(std::uint32_t rgb) {
  redMultiplier = greenMultiplier = blueMultiplier = 0;
  redOffset = (rgb >> 16) & 0xFF;
  greenOffset = (rgb >> 8) & 0xFF;
  blueOffset = rgb & 0xFF;
}

std::uint32_t ColorTransform::color() const {
  auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::round(v), 0.0, 255.0)); };
  return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
  return (channel(argb >> 24, alphaMultiplier, alphaOffset) << 24) |
         (channel((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16) |
         (channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8) |
         channel(argb & 0xFF, blueMultiplier, blueOffset);
}

}  // namespace runtime::geom

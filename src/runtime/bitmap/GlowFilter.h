#pragma once

#include <cstdint>

#include "runtime/bitmap/BitmapFilter.h"

namespace runtime::bitmap {

// A glow of `color` around (or, inner, inside) the opaque parts of the image: the alpha is
// blurred like BlurFilter does, raised by `strength` and tinted. Knockout keeps the glow alone.
class GlowFilter : public BitmapFilter {
 public:
  explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                      double strength = 2, int quality = 1, bool inner = false, bool knockout = false);

  std::uint32_t color;  // 0xRRGGBB
  double alpha;
  double blurX;
  double blurY;
  double strength;
  int quality;
  bool inner;
  bool knockout;

  void apply(const BitmapData& source, const geom::Rectangle& sourceRect, BitmapData& target) const override;
  geom::Rectangle outset(const geom::Rectangle& bounds) const override;
  std::shared_ptr<BitmapFilter> clone() const override;
};

}  // namespace runtime::bitmap

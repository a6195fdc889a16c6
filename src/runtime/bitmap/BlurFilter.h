#pragma once

#include <cstdint>

#include "runtime/bitmap/BitmapFilter.h"

namespace runtime::bitmap {

// A box blur: blurX and blurY are the box widths in pixels, quality the count of passes
// (1 is a plain box, 3 comes close to a Gaussian; 0 leaves the pixels alone).
class BlurFilter : public BitmapFilter {
 public:
  explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1);

  double blurX;
  double blurY;
  int quality;

  void apply(const BitmapData& source, const geom::Rectangle& sourceRect, BitmapData& target) const override;
  // Blurs premultiplied pixels in place; outside them counts as transparent.
  void blurPixels(std::uint8_t* data, int width, int height, int rowBytes) const;
  geom::Rectangle outset(const geom::Rectangle& bounds) const override;
  std::shared_ptr<BitmapFilter> clone() const override;
};

}  // namespace runtime::bitmap

#include "runtime/bitmap/BlurFilter.h"

#include <algorithm>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BoxBlur.h"
#include "runtime/bitmap/PixelRegion.h"

namespace runtime::bitmap {

BlurFilter::BlurFilter(double x, double y, int q) : blurX(x), blurY(y), quality(q) {}

void BlurFilter::apply(const BitmapData& source, const geom::Rectangle& sourceRect, BitmapData& target) const {
  PixelRegion region(source, sourceRect);
  if (region.empty()) return;
  BoxBlur::blur(region.bytes(), region.width(), region.height(), region.rowBytes(), 4, blurX, blurY,
                std::clamp(quality, 0, 15));
  region.writeTo(target);
}

geom::Rectangle BlurFilter::outset(const geom::Rectangle& b) const {
  const int q = std::clamp(quality, 0, 15);
  const double rx = BoxBlur::reach(blurX, q), ry = BoxBlur::reach(blurY, q);
  return {b.x - rx, b.y - ry, b.width + 2 * rx, b.height + 2 * ry};
}

std::shared_ptr<BitmapFilter> BlurFilter::clone() const { return std::make_shared<BlurFilter>(*this); }

}  // namespace runtime::bitmap

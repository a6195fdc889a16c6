/*
 * Softens a rectangle of a bitmap by running BoxBlur over its premultiplied bytes. When source and
 * target are the same transparent bitmap and the rectangle fits inside it, the blur works straight
 * on the target's memory; otherwise it works on a PixelRegion, which is then written to the
 * target. The outset uses the same clamped quality as the blur, so the two agree on the number of
 * passes.
 */
#include "runtime/bitmap/BlurFilter.h"

#include <algorithm>
#include <cmath>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BoxBlur.h"
#include "runtime/bitmap/PixelRegion.h"

namespace runtime::bitmap {

BlurFilter::BlurFilter(double x, double y, int q) : blurX(x), blurY(y), quality(q) {}

void BlurFilter::apply(const BitmapData& source, const geom::Rectangle& sourceRect, BitmapData& target) const {
  if (&source == &target && target.transparent()) {
    // In place when the rectangle lies inside the bitmap: no copy of the pixels.
    const int x0 = static_cast<int>(std::floor(sourceRect.x)), y0 = static_cast<int>(std::floor(sourceRect.y));
    const int x1 = static_cast<int>(std::ceil(sourceRect.x + sourceRect.width));
    const int y1 = static_cast<int>(std::ceil(sourceRect.y + sourceRect.height));
    if (x0 >= 0 && y0 >= 0 && x1 <= target.width() && y1 <= target.height()) {
      if (x1 <= x0 || y1 <= y0) return;
      // The blur sees just this rectangle: bitmap pixels beyond its edges count as transparent.
      std::uint8_t* base = target.data() + static_cast<std::size_t>(y0) * target.stride() + x0 * 4;
      blurPixels(base, x1 - x0, y1 - y0, target.stride());
      target.markDirty();
      return;
    }
  }
  PixelRegion region(source, sourceRect);
  if (region.empty()) return;
  blurPixels(region.bytes(), region.width(), region.height(), region.rowBytes());
  region.writeTo(target);
}

void BlurFilter::blurPixels(std::uint8_t* data, int width, int height, int rowBytes) const {
  BoxBlur::blur(data, width, height, rowBytes, 4, blurX, blurY, std::clamp(quality, 0, 15));
}

geom::Rectangle BlurFilter::outset(const geom::Rectangle& b) const {
  const int q = std::clamp(quality, 0, 15);
  // With blurX 4 and quality 3 the reach is ceil(4 / 2) * 3 = 6, so the width grows by 12.
  const double rx = BoxBlur::reach(blurX, q), ry = BoxBlur::reach(blurY, q);
  return {b.x - rx, b.y - ry, b.width + 2 * rx, b.height + 2 * ry};
}

std::shared_ptr<BitmapFilter> BlurFilter::clone() const { return std::make_shared<BlurFilter>(*this); }

}  // namespace runtime::bitmap

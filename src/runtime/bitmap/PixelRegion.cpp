/*
 * Copies a rectangle of pixels out of a bitmap and later back to the same coordinates. Both
 * directions clip to the bitmap at hand and index the packed rows from the region's own origin, so
 * source and target may differ in size.
 */
#include "runtime/bitmap/PixelRegion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/bitmap/BitmapData.h"

namespace runtime::bitmap {

PixelRegion::PixelRegion(const BitmapData& source, const geom::Rectangle& r) {
  x_ = static_cast<int>(std::floor(r.x));
  y_ = static_cast<int>(std::floor(r.y));
  // The far edge is rounded, not the width: x 1.5 with width 2 covers columns 1 to 3, so 3 pixels.
  width_ = std::max(0, static_cast<int>(std::ceil(r.x + r.width)) - x_);
  height_ = std::max(0, static_cast<int>(std::ceil(r.y + r.height)) - y_);
  if (empty()) return;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  const int x0 = std::max(0, x_), x1 = std::min(source.width(), x_ + width_);
  const int y0 = std::max(0, y_), y1 = std::min(source.height(), y_ + height_);
  // Rows need no such test, as the loop then runs zero times; a negative column count would become
  // a huge memcpy size.
  if (x1 <= x0) return;
  const unsigned char* base = source.data();
  const int stride = source.stride();
  for (int y = y0; y < y1; ++y) {
    std::memcpy(&pixels_[static_cast<std::size_t>(y - y_) * width_ + (x0 - x_)],
                base + static_cast<std::size_t>(y) * stride + x0 * 4, static_cast<std::size_t>(x1 - x0) * 4);
  }
}

void PixelRegion::writeTo(BitmapData& target) const {
  if (empty()) return;
  const int x0 = std::max(0, x_), x1 = std::min(target.width(), x_ + width_);
  const int y0 = std::max(0, y_), y1 = std::min(target.height(), y_ + height_);
  if (x1 <= x0 || y1 <= y0) return;
  unsigned char* base = target.data();
  const int stride = target.stride();
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
    const std::uint32_t* src = &pixels_[static_cast<std::size_t>(y - y_) * width_ + (x0 - x_)];
    if (target.transparent()) {
      std::memcpy(row + x0, src, static_cast<std::size_t>(x1 - x0) * 4);
    } else {
      // An opaque target keeps alpha 255 whatever alpha the region holds.
      for (int x = 0; x < x1 - x0; ++x) row[x0 + x] = src[x] | 0xFF000000u;
    }
  }
  target.markDirty();
}

}  // namespace runtime::bitmap

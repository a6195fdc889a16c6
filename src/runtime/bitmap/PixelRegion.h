#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geom/Rectangle.h"

namespace runtime::bitmap {

class BitmapData;

// A copy of a rectangle of premultiplied pixels that a filter works on, written back to the
// same place in a target (clipped to the target's bounds).
class PixelRegion {
 public:
  // Pixels of `r` (rounded out to whole pixels) from `source`; outside it they are transparent.
  PixelRegion(const BitmapData& source, const geom::Rectangle& r);

  int x() const { return x_; }
  int y() const { return y_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  std::uint32_t* pixels() { return pixels_.data(); }
  std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }
  int rowBytes() const { return width_ * 4; }
  std::vector<std::uint32_t>& vector() { return pixels_; }

  void writeTo(BitmapData& target) const;

 private:
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace runtime::bitmap

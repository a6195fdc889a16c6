/*
 * Recolours each pixel of a rectangle on its own through a 4 x 5 matrix, and builds such matrices
 * for saturation and contrast. Factories return plain arrays, which concat folds into one, so
 * several adjustments can cost a single run over the pixels. Between adjustments folded this way
 * nothing is rounded or clamped to bytes.
 */
#include "runtime/bitmap/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PixelRegion.h"

namespace runtime::bitmap {

ColorMatrixFilter::ColorMatrixFilter() : matrix(identity()) {}
ColorMatrixFilter::ColorMatrixFilter(const Matrix& m) : matrix(m) {}

ColorMatrixFilter::Matrix ColorMatrixFilter::identity() {
  return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::saturation(double s) {
  // The weights add up to 1, so each colour row does too and a grey pixel keeps its value for
  // every s.
  const double lr = 0.3086, lg = 0.6094, lb = 0.0820, t = 1 - s;
  return {lr * t + s, lg * t,     lb * t,     0, 0,  //
          lr * t,     lg * t + s, lb * t,     0, 0,  //
          lr * t,     lg * t,     lb * t + s, 0, 0,  //
          0,          0,          0,          1, 0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::contrast(double c) {
  // The offset holds 128 fixed: c = 2 gives -128, so 128 stays 128 while 100 becomes 72.
  const double o = 128 * (1 - c);
  return {c, 0, 0, 0, o, 0, c, 0, 0, o, 0, 0, c, 0, o, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::concat(const Matrix& a, const Matrix& b) {
  // Treat each as a 5x5 affine matrix with the row (0 0 0 0 1) appended: result = b * a.
  Matrix r{};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      double v = 0;
      for (int k = 0; k < 4; ++k) v += b[row * 5 + k] * a[k * 5 + col];
      // The appended row passes b's own offset through. If a adds 10 and b doubles and adds 5, the
      // offset is 2 * 10 + 5 = 25.
      if (col == 4) v += b[row * 5 + 4];
      r[row * 5 + col] = v;
    }
  }
  return r;
}

void ColorMatrixFilter::apply(const BitmapData& source, const geom::Rectangle& sourceRect, BitmapData& target) const {
  PixelRegion region(source, sourceRect);
  if (region.empty()) return;
  const std::size_t n = static_cast<std::size_t>(region.width()) * region.height();
  std::uint32_t* px = region.pixels();
  const Matrix& m = matrix;
  auto b = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
  for (std::size_t i = 0; i < n; ++i) {
    // The matrix works on straight colour, so the stored premultiplied pixel is converted first
    // and converted back below with the new alpha.
    const std::uint32_t p = BitmapData::unpremultiply(px[i]);
    const double a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
    const std::uint32_t nr = b(m[0] * r + m[1] * g + m[2] * bl + m[3] * a + m[4]);
    const std::uint32_t ng = b(m[5] * r + m[6] * g + m[7] * bl + m[8] * a + m[9]);
    const std::uint32_t nb = b(m[10] * r + m[11] * g + m[12] * bl + m[13] * a + m[14]);
    const std::uint32_t na = b(m[15] * r + m[16] * g + m[17] * bl + m[18] * a + m[19]);
    px[i] = BitmapData::premultiply((na << 24) | (nr << 16) | (ng << 8) | nb);
  }
  region.writeTo(target);
}

std::shared_ptr<BitmapFilter> ColorMatrixFilter::clone() const { return std::make_shared<ColorMatrixFilter>(*this); }

}  // namespace runtime::bitmap

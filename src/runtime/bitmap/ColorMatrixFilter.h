#pragma once

#include <array>

#include "runtime/bitmap/BitmapFilter.h"

namespace runtime::bitmap {

// A 4 x 5 matrix over unpremultiplied channels, rows red, green, blue, alpha:
// R' = m[0]*R + m[1]*G + m[2]*B + m[3]*A + m[4] (offsets in 0..255 units), and so on.
class ColorMatrixFilter : public BitmapFilter {
 public:
  using Matrix = std::array<double, 20>;
  ColorMatrixFilter();
  explicit ColorMatrixFilter(const Matrix& matrix);

  Matrix matrix;

  static Matrix identity();
  // Saturation 0 is grey (luminance weights), 1 leaves the colours alone.
  static Matrix saturation(double s);
  // Contrast about mid-grey: 1 leaves the colours alone, above 1 raises contrast.
  static Matrix contrast(double c);
  // a then b.
  static Matrix concat(const Matrix& a, const Matrix& b);

  void apply(const BitmapData& source, const geom::Rectangle& sourceRect, BitmapData& target) const override;
  std::shared_ptr<BitmapFilter> clone() const override;
};

}  // namespace runtime::bitmap

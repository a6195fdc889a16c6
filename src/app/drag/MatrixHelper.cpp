/*
 * Turns finger positions before and after a move into the matrix that carries the one set onto the
 * other.
 */
#include "app/drag/MatrixHelper.h"

#include <cmath>

namespace vesk::drag {

using runtime::geom::Matrix;
using runtime::geom::Point;

Matrix MatrixHelper::slideMatrix(const Point& a, const Point& b) { return Matrix(1, 0, 0, 1, b.x - a.x, b.y - a.y); }

std::optional<Matrix> MatrixHelper::matrixFromBaseLine(const Point& a, const Point& b, bool, double factor) {
  Point v(b.x - a.x, b.y - a.y);
  const double length = v.length();
  if (length == 0) return std::nullopt;
  if (factor != 0) {
    // For v = (3, 4) and factor 2 the wanted length is 10, so v becomes (6, 8).
    const double wanted = std::floor(length) * factor;
    v = Point(v.x / length * wanted, v.y / length * wanted);
  }
  return Matrix(v.x, v.y, -v.y, v.x, a.x, a.y);
}

std::optional<Matrix> MatrixHelper::deltaMatrixArray(const std::array<OptionalPoint, 4>& points) {
  const auto& [start0, start1, now0, now1] = points;
  if (!start0 || !now0) return std::nullopt;
  if (start1 && now1) {
    auto m1 = matrixFromBaseLine(*start0, *start1);
    auto m2 = matrixFromBaseLine(*now0, *now1);
    if (!m1 || !m2) return std::nullopt;
    // Undoing the start line and then applying the present one takes start0 to now0 and start1 to
    // now1, with turn, even scale and shift in one matrix.
    Matrix delta = *m1;
    if (!delta.invert()) return std::nullopt;
    delta.concat(*m2);
    return delta;
  }
  return slideMatrix(*start0, *now0);
}

}  // namespace vesk::drag

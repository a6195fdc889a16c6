#pragma once

#include <array>
#include <optional>

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"

namespace vesk::drag {

// The arithmetic of one- and two-finger gestures.
class MatrixHelper {
 public:
  using OptionalPoint = std::optional<runtime::geom::Point>;
  MatrixHelper() = delete;

  // points = [start0, start1, now0, now1]: the two-baseline delta when both finger-1 points
  // are present, else the slide of finger 0. None when a baseline has zero length.
  static std::optional<runtime::geom::Matrix> deltaMatrixArray(const std::array<OptionalPoint, 4>& points);
  static runtime::geom::Matrix slideMatrix(const runtime::geom::Point& a, const runtime::geom::Point& b);
  // Maps (1, 0) to v = b - a, (0, 1) to (-v.y, v.x) and the origin to a; with a non-zero
  // factor v is first rescaled to floor(|v|) x factor. None when v has zero length.
  static std::optional<runtime::geom::Matrix> matrixFromBaseLine(const runtime::geom::Point& a,
                                                                 const runtime::geom::Point& b, bool flag = false,
                                                                 double factor = 0);
};

}  // namespace vesk::drag

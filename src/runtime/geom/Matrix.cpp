/*
 * Composes, inverts and applies affine transforms. scale and rotate build a small matrix and hand
 * it to concat, so they act after whatever the matrix already does, translation included.
 */
#include "runtime/geom/Matrix.h"

#include <algorithm>
#include <cmath>

namespace runtime::geom {

void Matrix::concat(const Matrix& m) {
  // The result is built aside because each line still reads the old fields; this also lets a
  // matrix be concatenated with itself.
  Matrix r;
  r.a = a * m.a + b * m.c;
  r.b = a * m.b + b * m.d;
  r.c = c * m.a + d * m.c;
  r.d = c * m.b + d * m.d;
  r.tx = tx * m.a + ty * m.c + m.tx;
  r.ty = tx * m.b + ty * m.d + m.ty;
  *this = r;
}

void Matrix::scale(double sx, double sy) { concat(Matrix(sx, 0, 0, sy, 0, 0)); }

void Matrix::rotate(double radians) {
  double cs = std::cos(radians), sn = std::sin(radians);
  concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::createBox(double sx, double sy, double radians, double dx, double dy) {
  double cs = std::cos(radians), sn = std::sin(radians);
  a = sx * cs;
  b = sx * sn;
  c = -sy * sn;
  d = sy * cs;
  tx = dx;
  ty = dy;
}

bool Matrix::invert() {
  double det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) return false;
  Matrix r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  *this = r;
  return true;
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
  // All four corners are needed, since rotation can make any of them extreme: a 10 by 20 rectangle
  // at the origin, turned a quarter by rotate, spans x -20 to 0 and y 0 to 10.
  Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (const auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rr = std::max(rr, q.x);
    bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

}  // namespace runtime::geom

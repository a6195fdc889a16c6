#pragma once

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::geom {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Matrix() = default;
  Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
      : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

  void identity() { *this = Matrix(); }
  // Appends: the result applies this matrix first, then m.
  void concat(const Matrix& m);
  void translate(double dx, double dy) { tx += dx; ty += dy; }
  void scale(double sx, double sy);
  void rotate(double radians);
  // Scale, then rotate, then translate.
  void createBox(double sx, double sy, double radians = 0, double dx = 0, double dy = 0);
  // Returns false (and leaves the matrix unchanged) when it is singular.
  bool invert();
  Matrix inverted() const { Matrix m = *this; m.invert(); return m; }

  Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // The axis-aligned bounds of a transformed rectangle.
  Rectangle transformRect(const Rectangle& r) const;

  bool operator==(const Matrix&) const = default;
};

}  // namespace runtime::geom

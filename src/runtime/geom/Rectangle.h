/*
 * Describes an axis-aligned rectangle by its corner and size, derives the far edges on demand and
 * combines rectangles as values. Whether an operand is empty decides how a union comes out.
 */
#pragma once

#include <algorithm>

#include "runtime/geom/Point.h"

namespace runtime::geom {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Rectangle() = default;
  Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // The near edges belong to the rectangle and the far edges do not: x = 0 with width 10 holds 0
  // but not 10.
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  bool containsPoint(const Point& p) const { return contains(p.x, p.y); }

  Rectangle intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that only share an edge count as disjoint, and the result is then all zeros
    // wherever they lie.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }
  Rectangle unite(const Rectangle& o) const {
    // An empty operand is ignored, so its position cannot stretch the union.
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  bool operator==(const Rectangle&) const = default;
};

}  // namespace runtime::geom

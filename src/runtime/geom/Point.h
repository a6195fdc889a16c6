/*
 * Provides a plain 2D value in doubles whose operations return new points and leave their operands
 * unchanged; equality is exact, with no tolerance.
 */
#pragma once

#include <cmath>

namespace runtime::geom {

struct Point {
  double x = 0;
  double y = 0;

  Point() = default;
  Point(double px, double py) : x(px), y(py) {}

  double length() const { return std::hypot(x, y); }
  Point add(const Point& o) const { return {x + o.x, y + o.y}; }
  Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
  static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // The weight belongs to a: between b = 0 and a = 10, f = 0.25 gives 2.5. f is not clamped.
  static Point interpolate(const Point& a, const Point& b, double f) {
    // f = 1 gives a, f = 0 gives b.
    return {b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f};
  }
  static Point polar(double len, double angle) { return {len * std::cos(angle), len * std::sin(angle)}; }
  bool operator==(const Point&) const = default;
};

}  // namespace runtime::geom

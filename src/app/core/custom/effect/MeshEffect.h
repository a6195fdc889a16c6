#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/core/custom/effect/AbstructEffect.h"
#include "runtime/display/Shape.h"

namespace vesk::core::custom::effect {

// Turns a layer into flat triangles: fixed outline points and spaced random points,
// triangulated by incremental Delaunay insertion with edge flips inside one huge triangle,
// each triangle filled with the source colour under its centroid, slightly jittered.
class MeshEffect : public AbstructEffect {
 public:
  static constexpr int DIVISION = 10;
  static constexpr int MAX_WALK_STEPS = 1000;
  static constexpr std::size_t MAX_STACK = 100;
  // A triangulation may fail on unlucky points; past this many tries the layer stays as it is.
  static constexpr int MAX_ATTEMPTS = 100;
  // Rejected random draws allowed per point before the scatter stops with what it has.
  static constexpr int MAX_REJECTS_PER_POINT = 50;
  static constexpr double FAR = 2147483647.0;

  struct Point {
    double x;
    double y;
  };
  // Why attempts of the last computation were given up, counted.
  struct Failures {
    int walkSteps = 0;
    int stack = 0;
    int missingTriangle = 0;
  };

  // Uniform in [0, 1); replaceable so that a run can be repeated.
  static std::function<double()> random;

  MeshEffect();

  static int pointCount(double value) { return static_cast<int>(50 + (1 - value) * 550); }

  std::shared_ptr<impl::IEffector> clone() const override;
  void dispose() override;

  // What the last computation did, for checks: the points of the successful attempt (empty
  // when none succeeded), the attempts made and the triangles filled.
  const std::vector<Point>& points() const { return _points; }
  int attempts() const { return _attempts; }
  int fills() const { return _fills; }
  const Failures& failures() const { return _failures; }
  // Whether the last computation fell back to copying the source.
  bool copiedSource() const { return _copied; }
  // Entry [a][b] of the last attempt's table: the third vertex of the triangle on a→b, or −1.
  int triangleAt(int a, int b) const { return _table[static_cast<std::size_t>(a) * _stride + b]; }

  // One triangulation of the given points (the enclosing triangle is added after them);
  // false when a limit was passed or the walk met a missing triangle.
  bool triangulate(std::vector<Point> points);

 protected:
  void $update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) override;

 private:
  void scatter(int w, int h, int count);
  int& at(int a, int b) { return _table[static_cast<std::size_t>(a) * _stride + b]; }
  int ccw(int p1, int p2, int p3) const;
  bool incircle(int a, int b, int c, int p) const;
  void makeTriangle(int a, int b, int c);
  void removeEdge(int a, int b);
  bool legal(int a, int b) const;
  void colour(const runtime::bitmap::BitmapData& source);

  std::shared_ptr<runtime::display::Shape> _shape;
  std::vector<Point> _points;
  std::vector<int> _table;
  std::size_t _stride = 0;
  std::vector<std::pair<int, int>> _stack;
  std::vector<std::uint8_t> _marks;
  int _attempts = 0;
  int _fills = 0;
  Failures _failures;
  bool _copied = false;
};

}  // namespace vesk::core::custom::effect

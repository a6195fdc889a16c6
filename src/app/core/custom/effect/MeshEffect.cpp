/*
 * Redraws a bitmap as flat-coloured triangles between random points. $update() runs scatter(),
 * triangulate() and colour() in that order; they share _points and _table, whose entry for a
 * directed edge (a, b) is the third corner of the triangle on that side, or -1. The entry for (b,
 * a) leads to the neighbouring triangle. A failed triangulation is retried with new points, and
 * after MAX_ATTEMPTS failures the source is copied instead.
 */
#include "app/core/custom/effect/MeshEffect.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/framework/utils/Error.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/core/Log.h"

namespace vesk::core::custom::effect {

std::function<double()> MeshEffect::random = [] {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
};

namespace {

double cross(double ax, double ay, double bx, double by) { return ax * by - bx * ay; }

}  // namespace

MeshEffect::MeshEffect() : _shape(std::make_shared<runtime::display::Shape>()) {}

std::shared_ptr<impl::IEffector> MeshEffect::clone() const {
  auto copy = std::make_shared<MeshEffect>();
  copy->setValue(value());
  return copy;
}

void MeshEffect::dispose() {
  if (_shape) _shape->graphics().clear();
  _shape.reset();
}

void MeshEffect::$update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) {
  _attempts = 0;
  _fills = 0;
  _failures = {};
  _copied = false;
  const double v = value();
  if (v < MIN_VALUE) {
    copySource(source, result);
    return;
  }
  if (!source.transparent()) throw framework::utils::Error();
  const int w = source.width(), h = source.height();
  const int n = pointCount(v);
  if (!_shape) _shape = std::make_shared<runtime::display::Shape>();
  _shape->graphics().clear();
  // One table for every attempt of this computation.
  _table.reserve(static_cast<std::size_t>(n + 3) * (n + 3));
  bool done = false;
  while (!done && _attempts < MAX_ATTEMPTS) {
    ++_attempts;
    scatter(w, h, n);
    // triangulate() puts the points back into _points without its helper corners, whether it
    // succeeds or fails.
    done = triangulate(std::move(_points));
  }
  if (!done) {
    _points.clear();
    _copied = true;
    runtime::core::Log::warn("mesh: no triangulation found, layer left unchanged");
    copySource(source, result);
    return;
  }
  colour(source);
  runtime::bitmap::DrawOptions options;
  options.smoothing = true;
  result.draw(*_shape, options);
}

void MeshEffect::scatter(int w, int h, int count) {
  _points.clear();
  _points.push_back({0, 0});
  _points.push_back({static_cast<double>(w), 0});
  _points.push_back({static_cast<double>(w), static_cast<double>(h)});
  _points.push_back({0, static_cast<double>(h)});
  const double dx = static_cast<double>(w) / DIVISION, dy = static_cast<double>(h) / DIVISION;
  // With the four corners this makes 4 * DIVISION border points, the number taken off count below.
  for (int i = 1; i < DIVISION; ++i) {
    _points.push_back({dx * i, 0});
    _points.push_back({dx * i, static_cast<double>(h)});
    _points.push_back({static_cast<double>(w), dy * i});
    _points.push_back({0, dy * i});
  }
  const long long cells = static_cast<long long>(w) * h;
  _marks.assign(static_cast<std::size_t>(std::max(0LL, cells)), 0);
  const auto mark = [&](long long k) {
    if (k >= 0 && k < cells) _marks[static_cast<std::size_t>(k)] = 1;
  };
  const int inside = count - 4 * DIVISION;
  long long rejects = 0;
  // One limit for all points together, so a bitmap too small for count ends up with fewer points
  // instead of looping on.
  const long long maxRejects = static_cast<long long>(MAX_REJECTS_PER_POINT) * count;
  int added = 0;
  while (added < inside && rejects <= maxRejects) {
    const double x = w * random();
    const double y = h * random();
    const long long k = static_cast<long long>(std::floor(x)) + static_cast<long long>(std::floor(y)) * w;
    if (k >= 0 && k < cells && _marks[static_cast<std::size_t>(k)]) {
      ++rejects;
      continue;
    }
    // Blocks the point's pixel and those around it, so later points keep apart: with w = 100, the
    // point (3.7, 2.2) has k = 203 and blocks 102 to 104, 202 to 204 and 302 to 304.
    for (long long d : {0LL, 1LL, -1LL, static_cast<long long>(-w), static_cast<long long>(w),
                        static_cast<long long>(w) + 1, static_cast<long long>(w) - 1, 1LL - w, -1LL - w})
      mark(k + d);
    _points.push_back({x, y});
    ++added;
  }
}

// Tells where p3 lies relative to the segment from p1 to p2: 1 or -1 for its two sides and, on the
// same line, 2 before p1, -2 beyond p2 and 0 on the segment. From (0, 0) to (2, 0), the point (1,
// 1) gives 1, (-1, 0) gives 2, (3, 0) gives -2 and (1, 0) gives 0. A negative index also gives 0.
int MeshEffect::ccw(int p1, int p2, int p3) const {
  if (p1 < 0 || p2 < 0 || p3 < 0) return 0;
  const Point& a = _points[p1];
  const double bx = _points[p2].x - a.x, by = _points[p2].y - a.y;
  const double cx = _points[p3].x - a.x, cy = _points[p3].y - a.y;
  const double c = cross(bx, by, cx, cy);
  if (c > 0) return 1;
  if (c < 0) return -1;
  if (bx * cx + by * cy < 0) return 2;
  if (bx * bx + by * by < cx * cx + cy * cy) return -2;
  return 0;
}

// Needs a, b, c in the order for which ccw() gives 1, as the other order flips the sign. A point
// exactly on the circle counts as inside, so legal() turns down the shared edge of four such
// points.
bool MeshEffect::incircle(int a, int b, int c, int p) const {
  const Point& q = _points[p];
  const double ax = _points[a].x - q.x, ay = _points[a].y - q.y;
  const double bx = _points[b].x - q.x, by = _points[b].y - q.y;
  const double cx = _points[c].x - q.x, cy = _points[c].y - q.y;
  return (ax * ax + ay * ay) * cross(bx, by, cx, cy) + (bx * bx + by * by) * cross(cx, cy, ax, ay) +
             (cx * cx + cy * cy) * cross(ax, ay, bx, by) >=
         0;
}

void MeshEffect::makeTriangle(int a, int b, int c) {
  at(a, b) = c;
  at(b, c) = a;
  at(c, a) = b;
  // During insertion c is the new point, so the edge pushed is the one facing it, which may now
  // need flipping.
  _stack.emplace_back(a, b);
}

void MeshEffect::removeEdge(int a, int b) {
  at(a, b) = -1;
  at(b, a) = -1;
}

bool MeshEffect::legal(int a, int b) const {
  const int ab = triangleAt(a, b), ba = triangleAt(b, a);
  // An edge with a triangle on one side only can't be flipped, so it counts as legal.
  if (ab < 0 || ba < 0) return true;
  return !incircle(a, b, ab, ba);
}

bool MeshEffect::triangulate(std::vector<Point> points) {
  _points = std::move(points);
  const int n = static_cast<int>(_points.size());
  // These corners must enclose all points, so that each walk has a triangle to start from. Their
  // order gives ccw() 1, the orientation the later triangles keep.
  _points.push_back({-FAR, -FAR});
  _points.push_back({FAR, -FAR});
  _points.push_back({0, FAR});
  _stride = static_cast<std::size_t>(n + 3);
  _table.assign(_stride * _stride, -1);
  _stack.clear();
  makeTriangle(n, n + 1, n + 2);
  const auto fail = [&] {
    _points.resize(static_cast<std::size_t>(n));
    return false;
  };
  for (int p = 0; p < n; ++p) {
    int a = n, b = n + 1, c = -1;
    for (int steps = 1;; ++steps) {
      if (steps > MAX_WALK_STEPS) {
        ++_failures.walkSteps;
        return fail();
      }
      c = at(a, b);
      // A missing triangle ends the walk: the attempt is not usable.
      if (c < 0) {
        ++_failures.missingTriangle;
        return fail();
      }
      // Here p lies across the edge a-c, so the walk moves to the neighbour there; the next test
      // does the same for b-c. It stops when neither edge separates p from the triangle.
      if (ccw(a, c, p) == 1) {
        b = c;
      } else if (ccw(b, c, p) != -1) {
        break;
      } else {
        a = c;
      }
    }
    // p on an edge splits the triangle on both sides of it.
    const auto splitOnEdge = [&](int e0, int e1, int e2) {
      const int d = at(e1, e0);
      if (d < 0) return false;
      removeEdge(e1, e0);
      makeTriangle(e0, d, p);
      makeTriangle(d, e1, p);
      makeTriangle(e1, e2, p);
      makeTriangle(e2, e0, p);
      return true;
    };
    bool ok = true;
    // The walk has ruled out that p is outside, so a result other than 1 means p lies on this
    // edge.
    if (ccw(a, b, p) != 1) ok = splitOnEdge(a, b, c);
    else if (ccw(b, c, p) != 1) ok = splitOnEdge(b, c, a);
    else if (ccw(c, a, p) != 1) ok = splitOnEdge(c, a, b);
    else {
      makeTriangle(a, b, p);
      makeTriangle(b, c, p);
      makeTriangle(c, a, p);
    }
    if (!ok) {
      ++_failures.missingTriangle;
      return fail();
    }
    while (!_stack.empty()) {
      if (_stack.size() > MAX_STACK) {
        ++_failures.stack;
        return fail();
      }
      const auto [x, y] = _stack.back();
      _stack.pop_back();
      if (!legal(x, y)) {
        // Replaces the edge x-y with d-p. Both new triangles contain p, and their far edges go on
        // the stack to be checked in turn.
        const int d = at(y, x);
        removeEdge(x, y);
        makeTriangle(x, d, p);
        makeTriangle(d, y, p);
      }
    }
  }
  // The table still holds the helper corners' indices n to n + 2, which is why colour() skips k >=
  // n.
  _points.resize(static_cast<std::size_t>(n));
  return true;
}

void MeshEffect::colour(const runtime::bitmap::BitmapData& source) {
  auto& g = _shape->graphics();
  const int n = static_cast<int>(_points.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const int k = at(i, j);
      if (k < 0 || k >= n) continue;
      const Point &pi = _points[i], &pj = _points[j], &pk = _points[k];
      const double cx = (pi.x + pj.x + pk.x) / 3, cy = (pi.y + pj.y + pk.y) / 3;
      const std::uint32_t argb = source.getPixel32(static_cast<int>(cx), static_cast<int>(cy));
      // One offset for all three channels shifts the brightness: random() at 0.25 gives -5, so 200
      // becomes 195 and 3 is clamped to 0. The alpha sampled at the triangle's centre stays as it
      // is.
      const double jitter = random() * 20 - 10;
      const auto channel = [jitter](std::uint32_t c) {
        return static_cast<std::uint32_t>(std::clamp(static_cast<double>(c) + jitter, 0.0, 255.0));
      };
      const std::uint32_t rgb = channel((argb >> 16) & 0xFF) << 16 | channel((argb >> 8) & 0xFF) << 8 |
                                channel(argb & 0xFF);
      g.beginFill(rgb, static_cast<double>(argb >> 24) / 255.0);
      g.moveTo(pi.x, pi.y);
      g.lineTo(pj.x, pj.y);
      g.lineTo(pk.x, pk.y);
      g.lineTo(pi.x, pi.y);
      g.endFill();
      ++_fills;
    }
  }
}

}  // namespace vesk::core::custom::effect

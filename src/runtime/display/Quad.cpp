/*
 * Draws and hit-tests a solid-coloured shape with four movable corners. While the corners form an
 * upright rectangle, hit testing uses the base class and painting first tries a banded fill;
 * otherwise both work on the actual corners. Each corner change takes a new geometry stamp, which
 * contentStamp() mixes with the colour.
 */
#include "runtime/display/Quad.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/core/Stamp.h"
#include "runtime/display/BandedPaint.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/RenderContext.h"

namespace runtime::display {

Quad::Quad(double width, double height, std::uint32_t rgb) : color_(rgb & 0xFFFFFF) { resetVertices(width, height); }

void Quad::resetVertices(double w, double h) {
  vertices_ = {geom::Point{0, 0}, {w, 0}, {0, h}, {w, h}};
  geometryVersion_ = core::Stamp::next();
}

geom::Point Quad::vertexPosition(int i) const {
  if (i < 0 || i > 3) throw std::out_of_range("Quad::vertexPosition: vertex index " + std::to_string(i) + " out of 0..3");
  return vertices_[i];
}

void Quad::setVertexPosition(int i, double x, double y) {
  if (i < 0 || i > 3) throw std::out_of_range("Quad::setVertexPosition: vertex index " + std::to_string(i) + " out of 0..3");
  vertices_[i] = {x, y};
  geometryVersion_ = core::Stamp::next();
}

std::uint64_t Quad::contentStamp() const { return DamageTracker::mix(geometryVersion_, std::uint64_t{color_}); }

bool Quad::isRectangular() const {
  const auto& v = vertices_;
  // Compared exactly, with no tolerance. A mirrored rectangle, with its left corners right of its
  // right ones, passes as well, which is why localBoundsSelf() takes minima and maxima.
  return v[0].x == v[2].x && v[1].x == v[3].x && v[0].y == v[1].y && v[2].y == v[3].y;
}

geom::Rectangle Quad::localBoundsSelf() const {
  double l = vertices_[0].x, r = l, t = vertices_[0].y, b = t;
  for (const auto& p : vertices_) {
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    t = std::min(t, p.y);
    b = std::max(b, p.y);
  }
  return {l, t, r - l, b - t};
}

namespace {
double cross(const geom::Point& o, const geom::Point& a, const geom::Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
bool inTriangle(const geom::Point& p, const geom::Point& a, const geom::Point& b, const geom::Point& c) {
  // Each value tells which side of an edge p lies on. Mixed signs mean outside; zero counts as
  // neither, so edge points are inside and winding does not matter. For (0,0), (4,0), (0,4), the
  // point (1,1) gives 4, 8, 4 and is inside; (5,5) gives 20, -24, 20 and is outside.
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}
}  // namespace

bool Quad::hitTestSelf(const geom::Point& p) const {
  if (isRectangular()) return DisplayObject::hitTestSelf(p);
  const auto& v = vertices_;
  return inTriangle(p, v[0], v[1], v[2]) || inTriangle(p, v[1], v[3], v[2]);
}

void Quad::quadPath(cairo_t* cr) const {
  const auto& v = vertices_;
  cairo_new_path(cr);
  cairo_move_to(cr, v[0].x, v[0].y);
  cairo_line_to(cr, v[1].x, v[1].y);
  // Corner 3 comes before 2 because the corners are stored row by row; taken in index order the
  // outline would cross itself.
  cairo_line_to(cr, v[3].x, v[3].y);
  cairo_line_to(cr, v[2].x, v[2].y);
  cairo_close_path(cr);
}

void Quad::render(RenderContext& ctx) const {
  const double r = ((color_ >> 16) & 0xFF) / 255.0, g = ((color_ >> 8) & 0xFF) / 255.0, b = (color_ & 0xFF) / 255.0;
  if (isRectangular()) {
    const geom::Rectangle box = localBoundsSelf();
    // A large one (a dim over the screen) is filled in bands.
    if (BandedPaint::fillRect(ctx.cr, box.x, box.y, box.width, box.height, r, g, b, ctx.alpha)) return;
  }
  // Reached by distorted quads and by rectangles that fillRect declined with false.
  quadPath(ctx.cr);
  cairo_set_source_rgba(ctx.cr, r, g, b, ctx.alpha);
  cairo_fill(ctx.cr);
}

}  // namespace runtime::display

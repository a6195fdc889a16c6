/*
 * Records drawing calls as a list of commands and replays them later as cairo paths, both to paint
 * and to test hits. Fills, line styles and triangle sets live in side lists that commands point
 * into by index. When painting, Fill and EndFill split the commands into groups, and each group is
 * filled, then gets its triangles, then its strokes. Recording also widens the bounds and renews
 * the version stamp, which tells the image cache that the content changed. Painting goes through
 * that cache only for shapes that worthCaching accepts.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Stamp.h"
#include "runtime/display/BandedPaint.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/RenderContext.h"

namespace runtime::display {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0xFF8000 gives 1, about 0.502 and 0.
void rgbParts(std::uint32_t rgb, double& r, double& g, double& b) {
  r = ((rgb >> 16) & 0xFF) / 255.0;
  g = ((rgb >> 8) & 0xFF) / 255.0;
  b = (rgb & 0xFF) / 255.0;
}

// One shared context for hit tests. Cairo's fill and stroke queries ignore the surface size, so a
// single pixel is enough. Callers must leave its state and path as they found them.
cairo_t* scratchContext() {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(surface);
  return cr;
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double ew, double eh) {
  // ew and eh are full corner diameters, so they are halved, and then held to half the side: w 10
  // with ew 30 gives a radius of 5.
  double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
  // A zero radius would make the scale below singular, which puts a cairo context into an error
  // state.
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  // Without this, cairo would draw a line from the previous point to the first arc.
  cairo_new_sub_path(cr);
  // Adds a unit arc under a matrix stretched to the corner's radii. The matrix is put back at
  // once, so later coordinates and line widths are not stretched. The straight sides come from
  // cairo_arc itself, which joins the current point to the start of the arc.
  auto corner = [&](double cx, double cy, double a0, double a1) {
    cairo_matrix_t m = saved;
    cairo_matrix_translate(&m, cx, cy);
    cairo_matrix_scale(&m, rx, ry);
    cairo_set_matrix(cr, &m);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_set_matrix(cr, &saved);
  };
  corner(x + w - rx, y + ry, -M_PI / 2, 0);
  corner(x + w - rx, y + h - ry, 0, M_PI / 2);
  corner(x + rx, y + h - ry, M_PI / 2, M_PI);
  corner(x + rx, y + ry, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
  // A flat ellipse adds nothing to the path, as scaling by zero would put the context into an
  // error state.
  if (w == 0 || h == 0) return;
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  cairo_new_sub_path(cr);
  cairo_matrix_t m = saved;
  cairo_matrix_translate(&m, x + w / 2, y + h / 2);
  cairo_matrix_scale(&m, w / 2, h / 2);
  cairo_set_matrix(cr, &m);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_matrix(cr, &saved);
  cairo_close_path(cr);
}

}  // namespace

Graphics::~Graphics() { clear(); }

void Graphics::clear() {
  // The patterns are raw cairo references owned by this object, so they must be released before
  // the list is emptied.
  for (auto& f : fills_)
    if (f.pattern) cairo_pattern_destroy(f.pattern);
  commands_.clear();
  fills_.clear();
  lineStyles_.clear();
  triangles_.clear();
  currentFill_ = currentLine_ = -1;
  pen_ = {};
  // Inside-out infinite limits stand for "nothing drawn": the first grow() replaces all four, and
  // bounds() returns an empty rectangle until then.
  minX_ = minY_ = INFINITY;
  maxX_ = maxY_ = -INFINITY;
  version_ = core::Stamp::next();
}

// Takes at most six values, the size of the command's array; unused ones stay zero. Every recorded
// command renews the version.
void Graphics::add(Op op, std::initializer_list<double> values, int index) {
  Command c{op, {0, 0, 0, 0, 0, 0}, index};
  std::copy(values.begin(), values.end(), c.v);
  commands_.push_back(c);
  version_ = core::Stamp::next();
}

// Takes in a point with a margin: x 10 with pad 2 covers 8 to 12. A NaN coordinate loses each
// comparison and leaves the limits as they were.
void Graphics::grow(double x, double y, double pad) const {
  minX_ = std::min(minX_, x - pad);
  minY_ = std::min(minY_, y - pad);
  maxX_ = std::max(maxX_, x + pad);
  maxY_ = std::max(maxY_, y + pad);
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
  FillStyle f;
  rgbParts(rgb, f.r, f.g, f.b);
  f.a = std::clamp(alpha, 0.0, 1.0);
  fills_.push_back(std::move(f));
  currentFill_ = static_cast<int>(fills_.size()) - 1;
  add(Op::Fill, {}, currentFill_);
}

void Graphics::beginBitmapFill(std::shared_ptr<bitmap::BitmapData> bitmap, std::optional<geom::Matrix> matrix,
                               bool repeat, bool smooth) {
  if (!bitmap) throw std::invalid_argument("Graphics::beginBitmapFill: bitmap is null");
  FillStyle f;
  f.bitmap = true;
  f.bitmapData = std::move(bitmap);
  f.matrix = matrix.value_or(geom::Matrix());
  // The pattern reads the bitmap's surface, and the shared pointer in the fill keeps the bitmap
  // alive alongside it.
  f.pattern = cairo_pattern_create_for_surface(f.bitmapData->surface());
  cairo_pattern_set_extend(f.pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(f.pattern, smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  // Cairo wants the map from drawing to pattern, the reverse of the fill matrix. With a fill
  // scaled by 2, local x 10 must read pixel 5. A matrix with no inverse leaves the pattern at
  // identity.
  geom::Matrix inv = f.matrix;
  if (inv.invert()) {
    cairo_matrix_t cm = toCairo(inv);
    cairo_pattern_set_matrix(f.pattern, &cm);
  }
  fills_.push_back(std::move(f));
  currentFill_ = static_cast<int>(fills_.size()) - 1;
  add(Op::Fill, {}, currentFill_);
}

void Graphics::endFill() {
  currentFill_ = -1;
  add(Op::EndFill, {});
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha, bool, LineScaleMode scaleMode,
                         CapsStyle caps, JointStyle joints, double miterLimit) {
  LineStyleData l;
  // NaN switches the line off, while 0 stays on and is drawn as a line one pixel wide. The unnamed
  // bool parameter has no effect.
  l.on = !std::isnan(thickness);
  l.thickness = l.on ? std::clamp(thickness, 0.0, 255.0) : 0;
  rgbParts(rgb, l.r, l.g, l.b);
  l.a = std::clamp(alpha, 0.0, 1.0);
  l.scaleMode = scaleMode;
  l.caps = caps;
  l.joints = joints;
  l.miterLimit = miterLimit;
  lineStyles_.push_back(l);
  currentLine_ = static_cast<int>(lineStyles_.size()) - 1;
  add(Op::LineStyle, {}, currentLine_);
}

// Half the current line's thickness, but at least 0.5 while a line is on: 6 gives 3, 0 gives 0.5,
// and no line gives 0.
#define VESK_PAD (currentLine_ >= 0 && lineStyles_[currentLine_].on ? std::max(0.5, lineStyles_[currentLine_].thickness / 2) : 0.0)

// Does not widen the bounds, since a move draws nothing; the next line or curve adds the pen
// position itself.
void Graphics::moveTo(double x, double y) {
  add(Op::Move, {x, y});
  pen_ = {x, y};
}

void Graphics::lineTo(double x, double y) {
  double pad = VESK_PAD;
  grow(pen_.x, pen_.y, pad);
  grow(x, y, pad);
  add(Op::Line, {x, y});
  pen_ = {x, y};
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
  double pad = VESK_PAD;
  grow(pen_.x, pen_.y, pad);
  // A curve stays within the hull of its end and control points, so taking in the control point
  // covers it, if sometimes with room to spare.
  grow(cx, cy, pad);
  grow(ax, ay, pad);
  add(Op::Curve, {cx, cy, ax, ay});
  pen_ = {ax, ay};
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
  double pad = VESK_PAD;
  grow(pen_.x, pen_.y, pad);
  grow(c1x, c1y, pad);
  grow(c2x, c2y, pad);
  grow(ax, ay, pad);
  add(Op::Cubic, {c1x, c1y, c2x, c2y, ax, ay});
  pen_ = {ax, ay};
}

void Graphics::drawRect(double x, double y, double w, double h) {
  double pad = VESK_PAD;
  grow(x, y, pad);
  // Growing by two opposite corners also works for a negative width or height.
  grow(x + w, y + h, pad);
  add(Op::Rect, {x, y, w, h});
  pen_ = {x, y};
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  double pad = VESK_PAD;
  grow(x, y, pad);
  grow(x + w, y + h, pad);
  // A NaN height for the corner ellipse means the same as its width.
  add(Op::RoundRect, {x, y, w, h, ew, std::isnan(eh) ? ew : eh});
  pen_ = {x, y};
}

void Graphics::drawCircle(double x, double y, double radius) { drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
  double pad = VESK_PAD;
  grow(x, y, pad);
  grow(x + w, y + h, pad);
  add(Op::Ellipse, {x, y, w, h});
  // The pen ends at the middle of the right edge, where the arc starts: an ellipse at 0, 0 sized
  // 10 by 6 leaves it at 10, 3. replayPath and renderDirect work out the same point and must
  // change together with this.
  pen_ = {x + w, y + h / 2};
}

void Graphics::drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices,
                             const std::vector<double>& uvs, const std::vector<double>& triangleAlphas) {
  // All checks come before the first change to the object, so a throw leaves the recorded drawing
  // as it was.
  if (vertices.size() % 2 != 0) throw std::invalid_argument("Graphics::drawTriangles: odd number of vertex coordinates");
  std::size_t n = vertices.size() / 2;
  Triangles t{vertices, indices, uvs, triangleAlphas};
  // Without indices the vertices are taken in threes: 7 vertices give 0-1-2 and 3-4-5, and the
  // last is left out.
  if (t.indices.empty())
    for (std::size_t i = 0; i + 2 < n; i += 3) t.indices.insert(t.indices.end(), {int(i), int(i + 1), int(i + 2)});
  if (t.indices.size() % 3 != 0) throw std::invalid_argument("Graphics::drawTriangles: indices are not in threes");
  for (int i : t.indices)
    if (i < 0 || static_cast<std::size_t>(i) >= n) throw std::out_of_range("Graphics::drawTriangles: index out of range");
  // There is either one uv pair for each vertex or none at all.
  if (!t.uvs.empty() && t.uvs.size() != vertices.size())
    throw std::invalid_argument("Graphics::drawTriangles: uvs do not match the vertices");
  for (std::size_t i = 0; i < n; ++i) grow(vertices[2 * i], vertices[2 * i + 1]);
  triangles_.push_back(std::move(t));
  add(Op::Triangles, {}, static_cast<int>(triangles_.size()) - 1);
}

geom::Rectangle Graphics::bounds() const {
  // Only an untouched axis has its minimum above its maximum. A straight vertical line passes and
  // yields a width of 0.
  if (minX_ > maxX_ || minY_ > maxY_) return {};
  return {minX_, minY_, maxX_ - minX_, maxY_ - minY_};
}

// Adds the commands from begin up to, but not including, end to the current path. The pen goes in
// as the starting position and comes out as the final one, since cairo forgets its current point
// when a path is cleared.
void Graphics::replayPath(cairo_t* cr, std::size_t begin, std::size_t end, geom::Point& pen) const {
  for (std::size_t i = begin; i < end; ++i) {
    const Command& c = commands_[i];
    switch (c.op) {
      case Op::Move:
        cairo_move_to(cr, c.v[0], c.v[1]);
        pen = {c.v[0], c.v[1]};
        break;
      case Op::Line:
        // On an empty path cairo would treat the line as a mere move, so the path is first started
        // at the pen.
        if (!cairo_has_current_point(cr)) cairo_move_to(cr, pen.x, pen.y);
        cairo_line_to(cr, c.v[0], c.v[1]);
        pen = {c.v[0], c.v[1]};
        break;
      case Op::Curve: {
        if (!cairo_has_current_point(cr)) cairo_move_to(cr, pen.x, pen.y);
        double x0 = pen.x, y0 = pen.y, cx = c.v[0], cy = c.v[1], ax = c.v[2], ay = c.v[3];
        // Raises the quadratic curve to a cubic one, with control points two thirds of the way
        // from each end to the old one: start 0, control 3 and end 6 give 2 and 4.
        cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), ax + 2.0 / 3 * (cx - ax),
                       ay + 2.0 / 3 * (cy - ay), ax, ay);
        pen = {ax, ay};
        break;
      }
      case Op::Cubic:
        if (!cairo_has_current_point(cr)) cairo_move_to(cr, pen.x, pen.y);
        cairo_curve_to(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        pen = {c.v[4], c.v[5]};
        break;
      case Op::Rect:
        cairo_rectangle(cr, c.v[0], c.v[1], c.v[2], c.v[3]);
        pen = {c.v[0], c.v[1]};
        break;
      case Op::RoundRect:
        roundRectPath(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        // Closing the outline leaves cairo at the start of the first arc, so it is moved to the
        // recorded pen for whatever line follows.
        cairo_move_to(cr, c.v[0], c.v[1]);
        pen = {c.v[0], c.v[1]};
        break;
      case Op::Ellipse:
        ellipsePath(cr, c.v[0], c.v[1], c.v[2], c.v[3]);
        pen = {c.v[0] + c.v[2], c.v[1] + c.v[3] / 2};
        cairo_move_to(cr, pen.x, pen.y);
        break;
      // Fill, style and triangle commands add nothing to the path.
      default:
        break;
    }
  }
}

void Graphics::strokeRange(cairo_t* cr, std::size_t begin, std::size_t end, int lineStyle, geom::Point pen,
                           double alpha) const {
  auto stroke = [&](int style) {
    if (style < 0 || !lineStyles_[style].on) {
      // Even when nothing is drawn the path must go, or it would be stroked along with the next
      // run.
      cairo_new_path(cr);
      return;
    }
    const LineStyleData& l = lineStyles_[style];
    cairo_set_source_rgba(cr, l.r, l.g, l.b, l.a * alpha);
    cairo_set_line_cap(cr, l.caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                           : l.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                         : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, l.joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                            : l.joints == JointStyle::Miter ? CAIRO_LINE_JOIN_MITER
                                                            : CAIRO_LINE_JOIN_ROUND);
    cairo_set_miter_limit(cr, l.miterLimit);
    // Cairo has already transformed the path, so resetting the matrix now affects only the line
    // width. That keeps it at a fixed number of device pixels at any scale; thickness 0 becomes 1
    // pixel.
    if (l.scaleMode == LineScaleMode::None || l.thickness == 0) {
      cairo_matrix_t saved;
      cairo_get_matrix(cr, &saved);
      cairo_identity_matrix(cr);
      cairo_set_line_width(cr, l.thickness == 0 ? 1 : l.thickness);
      cairo_stroke(cr);
      cairo_set_matrix(cr, &saved);
    } else {
      cairo_set_line_width(cr, l.thickness);
      cairo_stroke(cr);
    }
  };
  cairo_new_path(cr);
  int style = lineStyle;
  std::size_t runStart = begin;
  for (std::size_t i = begin; i < end; ++i) {
    // Each style change closes a run, which is stroked in the style that held before it.
    if (commands_[i].op != Op::LineStyle) continue;
    replayPath(cr, runStart, i, pen);
    stroke(style);
    style = commands_[i].index;
    runStart = i + 1;
    // The stroke cleared the path, so the next run picks up where this one ended.
    cairo_move_to(cr, pen.x, pen.y);
  }
  replayPath(cr, runStart, end, pen);
  stroke(style);
}

void Graphics::renderTriangles(cairo_t* cr, const Triangles& t, const FillStyle* fill, double alpha) const {
  if (!fill) return;
  const std::vector<double>& v = t.vertices;
  // A bitmap fill without uvs keeps the fill's own matrix, so the triangles act as windows onto
  // one continuous picture.
  bool textured = fill->bitmap && !t.uvs.empty();
  for (std::size_t k = 0; k + 2 < t.indices.size(); k += 3) {
    // Triangles beyond the end of the alpha list count as fully opaque.
    double ta = alpha * (k / 3 < t.alphas.size() ? t.alphas[k / 3] : 1.0);
    if (ta <= 0) continue;
    int i0 = t.indices[k], i1 = t.indices[k + 1], i2 = t.indices[k + 2];
    cairo_new_path(cr);
    cairo_move_to(cr, v[2 * i0], v[2 * i0 + 1]);
    cairo_line_to(cr, v[2 * i1], v[2 * i1 + 1]);
    cairo_line_to(cr, v[2 * i2], v[2 * i2 + 1]);
    cairo_close_path(cr);
    if (!fill->bitmap) {
      cairo_set_source_rgba(cr, fill->r, fill->g, fill->b, fill->a * ta);
      cairo_fill(cr);
      continue;
    }
    if (textured) {
      double w = fill->bitmapData->width(), h = fill->bitmapData->height();
      double u0 = t.uvs[2 * i0] * w, v0 = t.uvs[2 * i0 + 1] * h, u1 = t.uvs[2 * i1] * w, v1 = t.uvs[2 * i1 + 1] * h,
             u2 = t.uvs[2 * i2] * w, v2 = t.uvs[2 * i2 + 1] * h;
      // The affine map from bitmap pixels to the triangle.
      geom::Matrix uv(u1 - u0, v1 - v0, u2 - u0, v2 - v0, u0, v0);
      // Both matrices send (0,0), (1,0) and (0,1) to the three corners, one in bitmap pixels and
      // one in local space. Undoing the first and applying the second therefore carries pixels to
      // the triangle.
      geom::Matrix xy(v[2 * i1] - v[2 * i0], v[2 * i1 + 1] - v[2 * i0 + 1], v[2 * i2] - v[2 * i0],
                      v[2 * i2 + 1] - v[2 * i0 + 1], v[2 * i0], v[2 * i0 + 1]);
      // Corners that lie on one line in the bitmap give no inverse, so the triangle is skipped.
      if (!uv.invert()) continue;
      uv.concat(xy);  // bitmap -> unit triangle -> local
      geom::Matrix inv = uv;
      if (!inv.invert()) continue;
      cairo_matrix_t cm = toCairo(inv);
      cairo_pattern_set_matrix(fill->pattern, &cm);
    }
    // cairo_fill takes no alpha for a pattern, so the triangle becomes a clip and the pattern is
    // painted through it. The restore lifts the clip again.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source(cr, fill->pattern);
    cairo_paint_with_alpha(cr, ta);
    cairo_restore(cr);
    // The pattern belongs to the whole fill, so its own matrix is put back for later uses.
    if (textured) {
      geom::Matrix inv = fill->matrix;
      if (inv.invert()) {
        cairo_matrix_t cm = toCairo(inv);
        cairo_pattern_set_matrix(fill->pattern, &cm);
      }
    }
  }
}

std::uint64_t Graphics::contentStamp() const {
  std::uint64_t h = version_;
  for (const auto& f : fills_) {
    if (!f.bitmap || !f.bitmapData) continue;
    // A bitmap can change without any new drawing call, so its identity and version are mixed in
    // with version_. A disposed one gets a fixed mark in place of its version.
    h = DamageTracker::mix(h, f.bitmapData.get());
    h = DamageTracker::mix(h, f.bitmapData->disposed() ? ~std::uint64_t{0} : f.bitmapData->version());
  }
  return h;
}

bool Graphics::worthCaching() const {
  // Checked first, as a bitmap rules out caching whatever else is drawn: render() keys the cache
  // on version_, which does not follow changes to the pixels.
  for (const auto& f : fills_)
    if (f.bitmap) return false;
  // Lines and curved shapes are worth keeping as an image; plain filled rectangles, straight-edged
  // shapes and triangles are drawn directly.
  for (const auto& l : lineStyles_)
    if (l.on) return true;
  for (const auto& c : commands_)
    if (c.op == Op::Curve || c.op == Op::Cubic || c.op == Op::RoundRect || c.op == Op::Ellipse) return true;
  return false;
}

// Only raises the two values, so what the caller passes in is the minimum.
void Graphics::paintPads(double& localPad, double& devicePad) const {
  for (const auto& l : lineStyles_) {
    if (!l.on) continue;
    // Allows for pointed joints: thickness 4 with a miter limit of 3 reaches 12. Lines of fixed
    // pixel width count towards the device margin, as they do not scale with the object.
    double reach = std::max(1.0, l.thickness) * std::max(1.0, l.miterLimit);
    if (l.scaleMode == LineScaleMode::None || l.thickness == 0) devicePad = std::max(devicePad, reach + 2);
    else localPad = std::max(localPad, reach);
  }
}

geom::Rectangle Graphics::paintBoundsIn(const geom::Matrix& m) const {
  if (commands_.empty()) return {};
  geom::Rectangle b = bounds();
  if (b.width < 0 || b.height < 0) return {};
  double localPad = 0, devicePad = 2;
  paintPads(localPad, devicePad);
  // The local margin is added before the transform so that it scales along, and the device margin
  // after it so that it does not.
  b = m.transformRect({b.x - localPad, b.y - localPad, b.width + 2 * localPad, b.height + 2 * localPad});
  // One more pixel than the image cache keeps, for its rounding.
  devicePad += 1;
  return {b.x - devicePad, b.y - devicePad, b.width + 2 * devicePad, b.height + 2 * devicePad};
}

void Graphics::render(const RenderContext& ctx) const {
  if (commands_.empty()) return;
  if (!worthCaching()) {
    renderDirect(ctx.cr, ctx);
    return;
  }
  double localPad = 0, devicePad = 2;
  paintPads(localPad, devicePad);
  geom::Rectangle b = bounds();
  b = {b.x - localPad, b.y - localPad, b.width + 2 * localPad, b.height + 2 * localPad};
  // The callback draws to the context it is handed, which need not be ctx.cr.
  cache_.paint(ctx, b, devicePad, version_, 0,
               [this](cairo_t* cr, const RenderContext& c) { renderDirect(cr, c); });
}

void Graphics::renderDirect(cairo_t* cr, const RenderContext& ctx) const {
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // fill and line follow the commands as they are read, while groupLine and the group pen hold the
  // state at the group's start. strokeRange needs the latter because it replays the style changes
  // within the group itself.
  int fill = -1, line = -1, groupLine = -1;
  std::size_t groupStart = 0;
  geom::Point pen, groupPen;
  auto flush = [&](std::size_t end) {
    if (end <= groupStart) return;
    const FillStyle* f = fill >= 0 ? &fills_[fill] : nullptr;
    if (f) {
      cairo_new_path(cr);
      // A copy, because the strokes must set out from the same point as the fill.
      geom::Point p = groupPen;
      replayPath(cr, groupStart, end, p);
      if (f->bitmap) {
        cairo_pattern_set_filter(f->pattern, ctx.forceSmoothing ? CAIRO_FILTER_BILINEAR
                                                                : cairo_pattern_get_filter(f->pattern));
        if (ctx.alpha >= 1) {
          cairo_set_source(cr, f->pattern);
          cairo_fill(cr);
        } else {
          cairo_save(cr);
          cairo_clip(cr);
          cairo_set_source(cr, f->pattern);
          cairo_paint_with_alpha(cr, ctx.alpha);
          cairo_restore(cr);
        }
      } else {
        // Only a group made of a single rectangle can go to the banded painter. If that returns
        // false the normal fill runs; if it returns true the path is still pending and must be
        // cleared.
        const Command& c = commands_[groupStart];
        // A large plain rectangle (a dim over the screen) is filled in bands.
        if (end != groupStart + 1 || c.op != Op::Rect ||
            !BandedPaint::fillRect(cr, c.v[0], c.v[1], c.v[2], c.v[3], f->r, f->g, f->b, f->a * ctx.alpha)) {
          cairo_set_source_rgba(cr, f->r, f->g, f->b, f->a * ctx.alpha);
          cairo_fill(cr);
        } else {
          cairo_new_path(cr);
        }
      }
    }
    // Triangles go over the group's filled path and under its strokes.
    for (std::size_t i = groupStart; i < end; ++i)
      if (commands_[i].op == Op::Triangles) renderTriangles(cr, triangles_[commands_[i].index], f, ctx.alpha);
    strokeRange(cr, groupStart, end, groupLine, groupPen, ctx.alpha);
  };
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.op == Op::Fill || c.op == Op::EndFill) {
      flush(i);
      fill = c.op == Op::Fill ? c.index : -1;
      groupStart = i + 1;
      groupPen = pen;
      groupLine = line;
      continue;
    }
    if (c.op == Op::LineStyle) line = c.index;
    // Track the pen for the next group.
    switch (c.op) {
      // These end points must match those in replayPath, or the next group would start in the
      // wrong place.
      case Op::Move: case Op::Line: pen = {c.v[0], c.v[1]}; break;
      case Op::Curve: pen = {c.v[2], c.v[3]}; break;
      case Op::Cubic: pen = {c.v[4], c.v[5]}; break;
      case Op::Rect: case Op::RoundRect: pen = {c.v[0], c.v[1]}; break;
      case Op::Ellipse: pen = {c.v[0] + c.v[2], c.v[1] + c.v[3] / 2}; break;
      default: break;
    }
  }
  // No command closes the last group, so it is painted here.
  flush(commands_.size());
  cairo_restore(cr);
}

bool Graphics::hitTest(const geom::Point& local) const {
  if (commands_.empty() || !bounds().containsPoint(local)) {
    // Points exactly on the right or bottom edge still count.
    geom::Rectangle b = bounds();
    if (commands_.empty() || local.x < b.x || local.y < b.y || local.x > b.right() || local.y > b.bottom())
      return false;
  }
  cairo_t* cr = scratchContext();
  // The context is shared between calls, so its settings are saved here and put back at the end.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  bool hit = false;
  int fill = -1, line = -1;
  std::size_t groupStart = 0;
  geom::Point pen;
  // Tests one run of commands. Runs also end at a line style, unlike the groups in renderDirect,
  // so a single style applies to each.
  auto test = [&](std::size_t end) {
    if (hit || end <= groupStart) return;
    cairo_new_path(cr);
    geom::Point p = pen;
    replayPath(cr, groupStart, end, p);
    if (fill >= 0 && cairo_in_fill(cr, local.x, local.y)) hit = true;
    if (!hit && line >= 0 && lineStyles_[line].on) {
      // A line counts as at least one local unit wide, which keeps hairlines within reach.
      cairo_set_line_width(cr, std::max(1.0, lineStyles_[line].thickness));
      if (cairo_in_stroke(cr, local.x, local.y)) hit = true;
    }
    for (std::size_t i = groupStart; i < end && !hit && fill >= 0; ++i) {
      if (commands_[i].op != Op::Triangles) continue;
      const Triangles& t = triangles_[commands_[i].index];
      for (std::size_t k = 0; k + 2 < t.indices.size() && !hit; k += 3) {
        // Each triangle gets a path of its own, since under the even-odd rule overlapping ones
        // would cancel out.
        cairo_new_path(cr);
        // The first cairo_line_to on an empty path acts as a move, so no separate start is needed.
        for (int j = 0; j < 3; ++j) cairo_line_to(cr, t.vertices[2 * t.indices[k + j]], t.vertices[2 * t.indices[k + j] + 1]);
        cairo_close_path(cr);
        hit = cairo_in_fill(cr, local.x, local.y);
      }
    }
    // Hands the end position on, because the next run begins with an empty path.
    pen = p;
  };
  for (std::size_t i = 0; i < commands_.size() && !hit; ++i) {
    const Command& c = commands_[i];
    if (c.op == Op::Fill || c.op == Op::EndFill || c.op == Op::LineStyle) {
      test(i);
      if (c.op == Op::LineStyle) line = c.index;
      else fill = c.op == Op::Fill ? c.index : -1;
      groupStart = i + 1;
    }
  }
  test(commands_.size());
  // cairo_restore does not bring back the path, so it is cleared by hand for the next user of the
  // context.
  cairo_new_path(cr);
  cairo_restore(cr);
  return hit;
}

}  // namespace runtime::display

/*
 * Cuts large paints and fills on an ARGB32 Cairo image into bands of rows that run on the shared
 * worker pool. Both entry points first test whether banding applies, and return false before any
 * pixel is touched, so the caller can still paint the usual way. Once they go ahead, the order is
 * fixed: flush the target, take its raw pixels, let each band draw through its own surface and
 * context, then mark the target dirty. blendRows does the work of a single band for a caller that
 * runs the threads and marks the target itself.
 */
#include "runtime/display/BandedPaint.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/WorkerPool.h"

namespace runtime::display {

namespace {

// frexp gives a fraction in [0.5, 1), and exactly 0.5 only for a power of two: 4 is 0.5 * 2^3 and
// passes, 3 is 0.75 * 2^2 and fails. Zero, negatives and NaN fail at v > 0.
bool powerOfTwo(double v) {
  int e;
  return v > 0 && std::isfinite(v) && std::frexp(v, &e) == 0.5;
}

// Whether `cr` is clipped nowhere inside its w x h target.
bool unclipped(cairo_t* cr, int w, int h) {
  cairo_save(cr);
  // The clip list comes back in user space, so the identity matrix is needed to compare it with
  // pixel sizes.
  cairo_identity_matrix(cr);
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  cairo_restore(cr);
  // A clip that is not made of whole rectangles gives an error status, and counts as clipped.
  const bool whole = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1 &&
                     list->rectangles[0].x <= 0 && list->rectangles[0].y <= 0 &&
                     list->rectangles[0].x + list->rectangles[0].width >= w &&
                     list->rectangles[0].y + list->rectangles[0].height >= h;
  cairo_rectangle_list_destroy(list);
  return whole;
}

// Whether `cr` draws straight onto a whole ARGB image, with the default operator and antialias.
bool plainTarget(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_target(cr);
  // Inside a pushed group the group target differs from the surface, and pixels written to the
  // surface would bypass the group.
  if (cairo_get_group_target(cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
      cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT)
    return false;
  // A device offset or scale would break the match between device rows and the image rows that the
  // bands are cut from.
  double ox, oy, sx, sy;
  cairo_surface_get_device_offset(target, &ox, &oy);
  cairo_surface_get_device_scale(target, &sx, &sy);
  return ox == 0 && oy == 0 && sx == 1 && sy == 1;
}

// Wraps rows [y0, y1) without copying, so the pixels must outlive the surface. The cast keeps the
// byte offset from overflowing int on large images.
cairo_surface_t* rowsOf(const BandedPaint::Pixels& p, int y0, int y1) {
  return cairo_image_surface_create_for_data(p.data + static_cast<std::size_t>(y0) * p.stride, CAIRO_FORMAT_ARGB32,
                                             p.width, y1 - y0, p.stride);
}

}  // namespace

BandedPaint::Pixels BandedPaint::Pixels::of(const bitmap::BitmapData& bitmap) {
  return {bitmap.data(), bitmap.width(), bitmap.height(), bitmap.stride()};
}

bool BandedPaint::paintBitmap(cairo_t* cr, const bitmap::BitmapData& source, const cairo_matrix_t& m,
                              cairo_filter_t filter, double alpha) {
  if (!plainTarget(cr)) return false;
  cairo_surface_t* target = cairo_get_target(cr);
  // Onto an image Cairo has cleared, its first paint is a copy; with these filters a blend onto
  // the cleared pixels of a band gives the same bytes.
  if (filter != CAIRO_FILTER_BILINEAR && filter != CAIRO_FILTER_GOOD) return false;
  if (m.xy != 0 || m.yx != 0 || !powerOfTwo(m.xx) || !powerOfTwo(m.yy) || !std::isfinite(m.x0) ||
      !std::isfinite(m.y0))
    return false;
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  // The rows and columns the source reaches, with a pixel of room for the filter.
  const double top = m.y0, bottom = m.y0 + m.yy * source.height();
  const double left = m.x0, right = m.x0 + m.xx * source.width();
  // Clamped as doubles, since casting an out of range double to int is undefined. A source 100
  // rows high, scaled by 2 from y 10.5, spans 10.5 to 210.5 and gives rows 9 to 212, cut to the
  // target height.
  const int y0 = static_cast<int>(std::clamp(std::floor(top) - 1, 0.0, double(h)));
  const int y1 = static_cast<int>(std::clamp(std::ceil(bottom) + 1, 0.0, double(h)));
  const double x0 = std::clamp(std::floor(left) - 1, 0.0, double(w)), x1 = std::clamp(std::ceil(right) + 1, 0.0, double(w));
  if ((x1 - x0) * (y1 - y0) < kBandPixels) return false;
  core::WorkerPool& pool = core::WorkerPool::shared();
  // Keeps an average of at least 16 rows to a band: 40 rows give at most 2 bands, and 20 rows give
  // 1, which is refused below.
  const int bands = std::min(pool.concurrency() * 2, (y1 - y0) / 16);
  if (bands < 2 || !unclipped(cr, w, h)) return false;

  // Finishes pending drawing before the pixels are reached directly.
  cairo_surface_flush(target);
  const Pixels to{cairo_image_surface_get_data(target), w, h, cairo_image_surface_get_stride(target)};
  const Pixels from = Pixels::of(source);
  // The bands use locals by reference and the target is marked dirty straight after, so this
  // relies on runRows returning only when all bands are done.
  pool.runRows(y0, y1, bands, [&](int b0, int b1) {
    cairo_surface_t* band = rowsOf(to, b0, b1);
    cairo_surface_t* image = rowsOf(from, 0, from.height);
    cairo_t* c = cairo_create(band);
    // The matrix applies first and this shift last: with b0 at 300, target row 310 lands on row 10
    // of the band.
    cairo_translate(c, 0, -b0);
    cairo_transform(c, &m);
    cairo_set_source_surface(c, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c), filter);
    cairo_rectangle(c, 0, 0, from.width, from.height);
    cairo_clip(c);
    cairo_paint_with_alpha(c, alpha);
    cairo_destroy(c);
    cairo_surface_destroy(image);
    cairo_surface_destroy(band);
  });
  cairo_surface_mark_dirty(target);
  return true;
}

bool BandedPaint::fillRect(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b,
                           double a) {
  if (!plainTarget(cr)) return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xy != 0 || m.yx != 0) return false;
  double l = x, t = y, rt = x + w, bt = y + h;
  cairo_user_to_device(cr, &l, &t);
  cairo_user_to_device(cr, &rt, &bt);
  // A negative scale swaps the corners: x 10 and width 20 under a scale of -1 give -10 and -30.
  if (l > rt) std::swap(l, rt);
  if (t > bt) std::swap(t, bt);
  // On whole pixels each pixel is filled alone, so a band fills it as the whole fill would.
  for (double v : {l, t, rt, bt})
    if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1 << 24) return false;
  cairo_surface_t* target = cairo_get_target(cr);
  const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
  auto within = [](double v, int side) { return static_cast<int>(std::clamp(v, 0.0, double(side))); };
  const int x0 = within(l, tw), x1 = within(rt, tw), y0 = within(t, th), y1 = within(bt, th);
  if (double(x1 - x0) * (y1 - y0) < kBandPixels) return false;
  core::WorkerPool& pool = core::WorkerPool::shared();
  const int bands = std::min(pool.concurrency(), (y1 - y0) / 16);
  if (bands < 2 || !unclipped(cr, tw, th)) return false;

  cairo_surface_flush(target);
  const Pixels to{cairo_image_surface_get_data(target), tw, th, cairo_image_surface_get_stride(target)};
  pool.runRows(y0, y1, bands, [&](int b0, int b1) {
    cairo_surface_t* band = rowsOf(to, b0, b1);
    cairo_t* c = cairo_create(band);
    cairo_set_source_rgba(c, r, g, b, a);
    // The context has no matrix, so these are device pixels. Row 0 is the band's first row, and
    // the bands already lie within y0 to y1.
    cairo_rectangle(c, x0, 0, x1 - x0, b1 - b0);
    cairo_fill(c);
    cairo_destroy(c);
    cairo_surface_destroy(band);
  });
  cairo_surface_mark_dirty(target);
  return true;
}

void BandedPaint::blendRows(const Pixels& target, int x0, int y0, int x1, int y1, const Pixels& layer, int x, int y,
                            double alpha) {
  // Cuts the area to the layer and the target: columns 0 to 100, with a layer 50 wide at x -20,
  // leave 0 to 30.
  x0 = std::max({x0, x, 0}), x1 = std::min({x1, x + layer.width, target.width});
  y0 = std::max({y0, y, 0}), y1 = std::min({y1, y + layer.height, target.height});
  // Must come before rowsOf, which needs rows inside the target.
  if (x1 <= x0 || y1 <= y0) return;
  cairo_surface_t* band = rowsOf(target, y0, y1);
  cairo_surface_t* image = rowsOf(layer, 0, layer.height);
  cairo_t* c = cairo_create(band);
  cairo_rectangle(c, x0, 0, x1 - x0, y1 - y0);
  cairo_clip(c);
  // Negative when the layer starts above the band: a layer at y 5 in a band from row 40 is placed
  // at -35.
  cairo_set_source_surface(c, image, x, y - y0);
  cairo_paint_with_alpha(c, std::min(alpha, 1.0));
  cairo_destroy(c);
  cairo_surface_destroy(image);
  cairo_surface_destroy(band);
}

}  // namespace runtime::display

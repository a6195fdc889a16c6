/*
 * Holds a pixel raster in a Cairo surface and does the reading, filling, copying, drawing and
 * colour work on it. Pixels sit premultiplied in memory, so per-channel work unpremultiplies a
 * pixel, computes, and premultiplies the result. The writing methods check that the surface still
 * exists, limit themselves to the bitmap's area, change pixels through Cairo or directly in the
 * rows, and finish with markDirty, which informs Cairo and moves the version on. lock and unlock
 * hold that version back over a run of writes. Where source and destination are the same bitmap,
 * copying, drawing and thresholding read from a snapshot.
 */
#include "runtime/bitmap/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/mman.h>

#include "runtime/bitmap/BoxDownscale.h"
#include "runtime/core/Stamp.h"

namespace runtime::bitmap {

namespace {

// A pixel rectangle [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

// Floors both edges instead of rounding the width, so rectangles that share an edge neither
// overlap nor leave a gap: x = 1.6 with width 2 covers columns 1 and 2. A rectangle outside the
// bitmap comes out inverted, which is why callers test empty() before using the size.
PixelRect pixelRect(const geom::Rectangle& r, int w, int h) {
  PixelRect p;
  p.x0 = std::max(0, static_cast<int>(std::floor(r.x)));
  p.y0 = std::max(0, static_cast<int>(std::floor(r.y)));
  p.x1 = std::min(w, static_cast<int>(std::floor(r.x + r.width)));
  p.y1 = std::min(h, static_cast<int>(std::floor(r.y + r.height)));
  return p;
}

inline std::uint32_t* rowOf(unsigned char* base, int stride, int y) {
  return reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
}

// Lays premultiplied s over premultiplied d: each channel is s + d * (255 - alpha of s) / 255.
// Half-transparent red 0x80800000 over white gives k = 127, so 127 of the white remains and the
// result is 0xFFFF7F7F.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
  std::uint32_t sa = s >> 24;
  if (sa == 255) return s;
  if (sa == 0) return d;
  std::uint32_t k = 255 - sa;
  auto ch = [&](int shift) {
    std::uint32_t v = ((d >> shift) & 0xFF) * k + 127;
    v = (v + (v >> 8)) >> 8;  // divide by 255
    // The cap keeps a sum above 255 from carrying into the neighbouring channel.
    return std::min<std::uint32_t>(255, ((s >> shift) & 0xFF) + v) << shift;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}

cairo_operator_t cairoOperator(BlendMode mode) {
  switch (mode) {
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Add: return CAIRO_OPERATOR_ADD;
    // DEST_OUT takes away destination in proportion to the source's alpha; the source's colour
    // plays no part.
    case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Normal:
    case BlendMode::Layer: break;
  }
  return CAIRO_OPERATOR_OVER;
}

// True when the transform amounts to a plain fade, which drawBitmap can hand to Cairo as a paint
// alpha instead of cloning and recolouring the source. The multiplier must lie in 0..1 because a
// paint alpha cannot brighten.
bool onlyAlpha(const geom::ColorTransform& t) {
  return t.redMultiplier == 1 && t.greenMultiplier == 1 && t.blueMultiplier == 1 && t.redOffset == 0 &&
         t.greenOffset == 0 && t.blueOffset == 0 && t.alphaOffset == 0 && t.alphaMultiplier >= 0 &&
         t.alphaMultiplier <= 1;
}

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Cairo tells user data apart by the address of the key, so its contents do not matter.
const cairo_user_data_key_t kOwnPixels{};

// Large bitmaps get memory of their own, on huge pages where the system gives them: a paint
// that reads or writes a narrow column over many rows then misses far fewer address
// translations. Smaller ones are left to Cairo.
cairo_surface_t* createSurface(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  // The limit is 4 MiB: 1024 x 1024 pixels reach it exactly and get their own memory, 1000 x 1000
  // stay with Cairo. The stride test comes first because Cairo reports an unusable width as -1,
  // which would turn into a huge byte count.
  if (stride <= 0 || bytes < 2 * kHugePage) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // aligned_alloc wants a size that is a multiple of the alignment, so 5 MiB is rounded up to 6
  // MiB.
  const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* pixels = std::aligned_alloc(kHugePage, size);
  if (!pixels) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
#if defined(MADV_HUGEPAGE)
  // This is a hint, so the result is ignored: if the system refuses, the memory still works on
  // ordinary pages.
  madvise(pixels, size, MADV_HUGEPAGE);
#endif
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride);
  // Attaching the pixels as user data makes Cairo free them along with the surface's last
  // reference. If that fails the surface does not own them, so they are freed by hand, after the
  // surface that points at them is gone.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &kOwnPixels, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    std::free(pixels);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  }
  return surface;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent), surface_(nullptr) {
  // At the upper limit a row takes 65536 bytes and the whole bitmap 1 GiB.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + "x" +
                                std::to_string(height));
  }
  surface_ = createSurface(width, height);
  // Cairo reports failure through a surface in an error state, not a null pointer. It is released
  // here because the destructor does not run when a constructor throws.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    throw std::runtime_error("BitmapData: cannot allocate surface");
  }
  // The fill is needed even for colour 0, as memory from aligned_alloc is uninitialised. It also
  // gives the bitmap its first version stamp.
  fillRect(rect(), fillColor);
}

// The version stays 0 until the first markDirty, so the writer must call it once the pixels are in
// place. For an opaque bitmap the writer must also store alpha 0xFF itself, since nothing here
// sets it.
std::unique_ptr<BitmapData> BitmapData::unfilled(int width, int height, bool transparent) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + "x" + std::to_string(height));
  }
  cairo_surface_t* surface = createSurface(width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error("BitmapData: cannot allocate surface");
  }
  return std::make_unique<BitmapData>(surface, transparent);
}

BitmapData::BitmapData(cairo_surface_t* adopted, bool transparent)
    : width_(cairo_image_surface_get_width(adopted)),
      height_(cairo_image_surface_get_height(adopted)),
      transparent_(transparent),
      surface_(adopted) {
  // Ownership passes even on failure: the surface is released before the throw, so the caller must
  // not destroy it again.
  if (cairo_image_surface_get_format(adopted) != CAIRO_FORMAT_ARGB32) {
    cairo_surface_destroy(adopted);
    surface_ = nullptr;
    throw std::invalid_argument("BitmapData: surface is not ARGB32");
  }
}

BitmapData::~BitmapData() { dispose(); }

// The width and height outlive the surface, while later pixel access throws in checkLive. A
// repeated call, such as the destructor's after an explicit dispose, returns at once and takes no
// new stamp.
void BitmapData::dispose() {
  if (!surface_) return;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  // Whoever shows it sees the change.
  core::Stamp::next();
}

void BitmapData::checkLive(const char* what) const {
  if (!surface_) throw std::logic_error(std::string("BitmapData::") + what + ": bitmap was disposed");
}

cairo_surface_t* BitmapData::surface() const {
  checkLive("surface");
  return surface_;
}

unsigned char* BitmapData::data() const {
  checkLive("data");
  // Cairo may still hold back drawing; the flush brings it into memory before the pixels are
  // touched directly.
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int BitmapData::stride() const {
  checkLive("stride");
  return cairo_image_surface_get_stride(surface_);
}

// Cairo hears of the change at once, even under a lock; just the version waits for unlock.
void BitmapData::markDirty() {
  checkLive("markDirty");
  cairo_surface_mark_dirty(surface_);
  if (lockDepth_ > 0) {
    changedWhileLocked_ = true;
  } else {
    version_ = core::Stamp::next();
  }
}

void BitmapData::lock() { ++lockDepth_; }

// Locks nest: after two lock calls the first unlock changes nothing and the second publishes one
// new version, provided something was written. An unlock without a lock is ignored, so the depth
// cannot go negative.
void BitmapData::unlock() {
  if (lockDepth_ == 0) return;
  if (--lockDepth_ == 0 && changedWhileLocked_) {
    changedWhileLocked_ = false;
    version_ = core::Stamp::next();
  }
}

// Scales the colours by alpha with rounding: 0x80FF0000 gives (255 * 128 + 127) / 255 = 128 for
// red, so 0x80800000. At alpha 0 the colour is lost.
std::uint32_t BitmapData::premultiply(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (m((argb >> 16) & 0xFF) << 16) | (m((argb >> 8) & 0xFF) << 8) | m(argb & 0xFF);
}

// Reverses premultiply as far as 8 bits allow: 0x80800000 returns to 0x80FF0000, but 0x01646464
// was stored as 0x01000000 and comes back black.
std::uint32_t BitmapData::unpremultiply(std::uint32_t p) {
  std::uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto u = [a](std::uint32_t c) {
    std::uint32_t v = (c * 255 + a / 2) / a;
    // A colour greater than its alpha is not valid premultiplied data and would exceed 255, so it
    // is capped.
    return v > 255 ? 255u : v;
  };
  return (a << 24) | (u((p >> 16) & 0xFF) << 16) | (u((p >> 8) & 0xFF) << 8) | u(p & 0xFF);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  checkLive("getPixel32");
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const unsigned char* row = data() + static_cast<std::size_t>(y) * stride();
  std::uint32_t p;
  std::memcpy(&p, row + x * 4, 4);
  return unpremultiply(p);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  checkLive("setPixel32");
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Alpha must be forced before premultiplying. Otherwise 0x00FF0000 on an opaque bitmap would
  // lose its red and end up black.
  if (!transparent_) argb |= 0xFF000000u;
  unsigned char* row = data() + static_cast<std::size_t>(y) * stride();
  std::uint32_t p = premultiply(argb);
  std::memcpy(row + x * 4, &p, 4);
  // Outside a lock each pixel written takes a new version stamp, so long runs belong between lock
  // and unlock.
  markDirty();
}

void BitmapData::fillRect(const geom::Rectangle& r, std::uint32_t argb) {
  checkLive("fillRect");
  if (!transparent_) argb |= 0xFF000000u;
  PixelRect pr = pixelRect(r, width_, height_);
  // Nothing was written, so the version stays as it is.
  if (pr.empty()) return;
  std::uint32_t p = premultiply(argb);
  unsigned char* base = data();
  int s = stride();
  for (int y = pr.y0; y < pr.y1; ++y) std::fill(rowOf(base, s, y) + pr.x0, rowOf(base, s, y) + pr.x1, p);
  markDirty();
}

void BitmapData::copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect,
                            const geom::Point& destPoint, bool mergeAlpha) {
  checkLive("copyPixels");
  source.checkLive("copyPixels");
  // Whole pixels: the source rectangle's origin maps onto destPoint.
  const int sx = static_cast<int>(std::floor(sourceRect.x)), sy = static_cast<int>(std::floor(sourceRect.y));
  const int dx = static_cast<int>(std::floor(destPoint.x)), dy = static_cast<int>(std::floor(destPoint.y));
  // The clip to the source leaves sx and sy alone, so a rectangle starting at -3 still puts source
  // column 0 three columns right of destPoint.
  PixelRect src = pixelRect(sourceRect, source.width_, source.height_);
  // Clip against this bitmap, in source coordinates.
  src.x0 = std::max(src.x0, sx - dx);
  src.y0 = std::max(src.y0, sy - dy);
  // Source column x lands on x - sx + dx. With width 100, dx = 90 and sx = 10 the end is 20,
  // because column 20 would land on 100, just past the edge.
  src.x1 = std::min(src.x1, width_ - dx + sx);
  src.y1 = std::min(src.y1, height_ - dy + sy);
  if (src.empty()) return;
  const int w = src.width();
  const unsigned char* sbase = source.data();
  const int sstride = source.stride();
  std::vector<std::uint32_t> snapshot;
  // Copying within one bitmap can overlap: moving rows down by one would read rows already
  // overwritten and repeat the first. The clipped source area is therefore saved first.
  if (&source == this) {
    snapshot.assign(static_cast<std::size_t>(w) * src.height(), 0);
    for (int y = src.y0; y < src.y1; ++y)
      std::memcpy(&snapshot[static_cast<std::size_t>(y - src.y0) * w], sbase + static_cast<std::size_t>(y) * sstride + src.x0 * 4,
                  static_cast<std::size_t>(w) * 4);
  }
  unsigned char* dbase = data();
  const int dstride = stride();
  for (int y = src.y0; y < src.y1; ++y) {
    const std::uint32_t* s = snapshot.empty()
                                 ? reinterpret_cast<const std::uint32_t*>(sbase + static_cast<std::size_t>(y) * sstride) + src.x0
                                 : &snapshot[static_cast<std::size_t>(y - src.y0) * w];
    std::uint32_t* d = rowOf(dbase, dstride, y - sy + dy) + (src.x0 - sx + dx);
    // An opaque destination needs no extra step here: over() leaves a destination alpha of 255 at
    // 255.
    if (mergeAlpha) {
      for (int x = 0; x < w; ++x) d[x] = over(s[x], d[x]);
    } else if (transparent_) {
      std::memcpy(d, s, static_cast<std::size_t>(w) * 4);
    } else {
      // An opaque destination takes the full colour and drops the source's alpha: 0x80800000
      // becomes 0xFFFF0000, and a fully transparent pixel becomes black.
      for (int x = 0; x < w; ++x) d[x] = unpremultiply(s[x]) | 0xFF000000u;
    }
  }
  markDirty();
}

void BitmapData::draw(const IBitmapDrawable& source, const DrawOptions& options) {
  checkLive("draw");
  source.drawInto(*this, options);
}

void BitmapData::draw(const IBitmapDrawable& source, const geom::Matrix& matrix, bool smoothing) {
  DrawOptions options;
  options.matrix = matrix;
  options.smoothing = smoothing;
  draw(source, options);
}

// Second half of a double dispatch: draw() asks the source to draw itself, and a bitmap source
// comes back to the target's drawBitmap.
void BitmapData::drawInto(BitmapData& target, const DrawOptions& options) const {
  target.drawBitmap(*this, options);
}

void BitmapData::drawBitmap(const BitmapData& source, const DrawOptions& o) {
  checkLive("draw");
  source.checkLive("draw");
  const geom::Matrix& m = o.matrix;
  const double det = m.a * m.d - m.b * m.c;
  // A matrix without an inverse flattens the source to a line or point, and would put the Cairo
  // context into an error state.
  if (det == 0 || !std::isfinite(det)) return;
  const BitmapData* src = &source;
  std::unique_ptr<BitmapData> copy;
  double alpha = 1;
  if (!o.colorTransform.isIdentity()) {
    if (onlyAlpha(o.colorTransform)) {
      alpha = o.colorTransform.alphaMultiplier;
    } else {
      // The recolouring is done on a clone so that the caller's source stays unchanged.
      copy = source.clone();
      copy->colorTransform(copy->rect(), o.colorTransform);
      src = copy.get();
    }
  }
  // Cairo should not read from the surface it is painting. A source already cloned for its colours
  // differs from this bitmap and is not copied again.
  if (src == this) {
    copy = clone();
    src = copy.get();
  }
  // Leaving before cairo_create means there is no context to release.
  if (alpha <= 0) return;
  cairo_t* cr = cairo_create(surface_);
  if (o.hasClip) {
    // The clip is set before the matrix is applied, so it is measured in this bitmap's pixels, not
    // in the source's space.
    cairo_rectangle(cr, o.clip.x, o.clip.y, o.clip.width, o.clip.height);
    cairo_clip(cr);
  }
  if (o.smoothing && BoxDownscale::handles(m)) {
    // A smooth shrink: averaged into an image of the target pixels it reaches, then laid on.
    geom::Rectangle area = m.transformRect(src->rect()).intersection(rect());
    if (o.hasClip) area = area.intersection(o.clip);
    const double l = std::floor(area.x), t = std::floor(area.y);
    // Rounds outward to whole pixels: a span from 2.3 to 7.1 becomes 2 to 8. The Cairo clip above
    // still trims at a fractional clip edge.
    area = {l, t, std::ceil(area.right()) - l, std::ceil(area.bottom()) - t};
    if (auto shrunk = area.isEmpty() ? nullptr : BoxDownscale::resample(*src, m, area)) {
      // The shrunk image starts at its own (0, 0), so it is placed at the area's corner. The
      // matrix is already worked into its pixels and must not be applied again.
      cairo_set_source_surface(cr, shrunk->surface(), area.x, area.y);
      cairo_set_operator(cr, cairoOperator(o.blendMode));
      if (alpha < 1) cairo_paint_with_alpha(cr, alpha);
      else cairo_paint(cr);
    }
    cairo_destroy(cr);
    if (!transparent_) forceOpaque();
    markDirty();
    return;
  }
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_transform(cr, &cm);
  cairo_set_source_surface(cr, src->surface_, 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the source. NEAREST keeps
  // enlarged pixels hard-edged.
  cairo_pattern_set_filter(cairo_get_source(cr), o.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_set_operator(cr, cairoOperator(o.blendMode));
  if (alpha < 1) {
    cairo_paint_with_alpha(cr, alpha);
  } else {
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  // Blending, above all Erase, can lower the alpha of an opaque bitmap.
  if (!transparent_) forceOpaque();
  markDirty();
}

// Raises alpha without rescaling the colours, which looks like the result laid on black: white
// half erased to 0x80808080 becomes grey 0xFF808080. It leaves markDirty to its callers.
void BitmapData::forceOpaque() {
  unsigned char* base = data();
  const int s = stride();
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* row = rowOf(base, s, y);
    for (int x = 0; x < width_; ++x) row[x] |= 0xFF000000u;
  }
}

BitmapData::Histogram BitmapData::histogram() const { return histogram(rect()); }

BitmapData::Histogram BitmapData::histogram(const geom::Rectangle& r) const {
  checkLive("histogram");
  Histogram h{};
  PixelRect pr = pixelRect(r, width_, height_);
  if (pr.empty()) return h;
  const unsigned char* base = data();
  const int s = stride();
  for (int y = pr.y0; y < pr.y1; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * s);
    for (int x = pr.x0; x < pr.x1; ++x) {
      // A fully transparent pixel reads as 0, so it counts as value 0 in all four channels.
      std::uint32_t p = unpremultiply(row[x]);
      ++h[0][(p >> 16) & 0xFF];
      ++h[1][(p >> 8) & 0xFF];
      ++h[2][p & 0xFF];
      ++h[3][p >> 24];
    }
  }
  return h;
}

geom::Rectangle BitmapData::getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor) const {
  checkLive("getColorBoundsRect");
  const unsigned char* base = data();
  const int s = stride();
  const std::uint32_t want = color & mask;
  // The box starts inside out, so the first hit sets all four edges; x1 still at -1 afterwards
  // means there was no hit.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * s);
    for (int x = 0; x < width_; ++x) {
      bool match = (unpremultiply(row[x]) & mask) == want;
      if (match != findColor) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  // Both edges are inclusive, hence the + 1: hits in columns 3 to 5 give width 3.
  return {static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0 + 1),
          static_cast<double>(y1 - y0 + 1)};
}

std::uint32_t BitmapData::threshold(const BitmapData& source, const geom::Rectangle& sourceRect,
                                    const geom::Point& destPoint, std::string_view operation,
                                    std::uint32_t thresholdValue, std::uint32_t color, std::uint32_t mask,
                                    bool copySource) {
  checkLive("threshold");
  source.checkLive("threshold");
  enum class Op { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual } op;
  // The operation is settled before any pixel is written, so an unknown one throws with the bitmap
  // unchanged.
  if (operation == "<") op = Op::Less;
  else if (operation == "<=") op = Op::LessEqual;
  else if (operation == ">") op = Op::Greater;
  else if (operation == ">=") op = Op::GreaterEqual;
  else if (operation == "==") op = Op::Equal;
  else if (operation == "!=") op = Op::NotEqual;
  else throw std::invalid_argument("BitmapData::threshold: unknown operation \"" + std::string(operation) + "\"");
  // Masked values are compared as whole unsigned numbers, so the highest masked channel decides
  // first. Mask 0xFF000000 with "<" and 0x80000000 picks pixels whose alpha is below 0x80.
  const std::uint32_t limit = thresholdValue & mask;
  auto passes = [&](std::uint32_t v) {
    switch (op) {
      case Op::Less: return v < limit;
      case Op::LessEqual: return v <= limit;
      case Op::Greater: return v > limit;
      case Op::GreaterEqual: return v >= limit;
      case Op::Equal: return v == limit;
      case Op::NotEqual: return v != limit;
    }
    return false;
  };
  std::unique_ptr<BitmapData> snapshot;
  const BitmapData* src = &source;
  // With a shifted destPoint, writing in place would make later tests read pixels this call had
  // already replaced.
  if (src == this) {
    snapshot = clone();
    src = snapshot.get();
  }
  const int sx = static_cast<int>(std::floor(sourceRect.x)), sy = static_cast<int>(std::floor(sourceRect.y));
  const int dx = static_cast<int>(std::floor(destPoint.x)), dy = static_cast<int>(std::floor(destPoint.y));
  PixelRect pr = pixelRect(sourceRect, src->width_, src->height_);
  pr.x0 = std::max(pr.x0, sx - dx);
  pr.y0 = std::max(pr.y0, sy - dy);
  pr.x1 = std::min(pr.x1, width_ - dx + sx);
  pr.y1 = std::min(pr.y1, height_ - dy + sy);
  if (pr.empty()) return 0;
  if (!transparent_) color |= 0xFF000000u;
  // One premultiplied value serves all passing pixels, so it is worked out once, after alpha has
  // been forced for an opaque bitmap.
  const std::uint32_t fill = premultiply(color);
  const unsigned char* sbase = src->data();
  const int sstride = src->stride();
  unsigned char* dbase = data();
  const int dstride = stride();
  std::uint32_t count = 0;
  for (int y = pr.y0; y < pr.y1; ++y) {
    const auto* s = reinterpret_cast<const std::uint32_t*>(sbase + static_cast<std::size_t>(y) * sstride);
    std::uint32_t* d = rowOf(dbase, dstride, y - sy + dy);
    for (int x = pr.x0; x < pr.x1; ++x) {
      std::uint32_t& out = d[x - sx + dx];
      if (passes(unpremultiply(s[x]) & mask)) {
        out = fill;
        ++count;
      } else if (copySource) {
        out = transparent_ ? s[x] : (unpremultiply(s[x]) | 0xFF000000u);
      }
    }
  }
  markDirty();
  return count;
}

void BitmapData::colorTransform(const geom::Rectangle& r, const geom::ColorTransform& t) {
  checkLive("colorTransform");
  PixelRect pr = pixelRect(r, width_, height_);
  if (pr.empty() || t.isIdentity()) return;
  // The transform works per channel, so one table per channel covers every value.
  std::array<std::array<std::uint8_t, 256>, 4> lut;
  for (std::uint32_t v = 0; v < 256; ++v) {
    // Feeding v into all four channels at once fills one entry of each table, so the transform
    // runs 256 times whatever the size of the area.
    std::uint32_t p = t.apply((v << 24) | (v << 16) | (v << 8) | v);
    lut[0][v] = (p >> 16) & 0xFF;
    lut[1][v] = (p >> 8) & 0xFF;
    lut[2][v] = p & 0xFF;
    // An opaque bitmap ignores the transform's alpha and keeps 0xFF.
    lut[3][v] = transparent_ ? (p >> 24) : 0xFF;
  }
  unsigned char* base = data();
  const int s = stride();
  for (int y = pr.y0; y < pr.y1; ++y) {
    std::uint32_t* row = rowOf(base, s, y);
    for (int x = pr.x0; x < pr.x1; ++x) {
      // The tables are indexed by unpremultiplied values, so the pixel is converted before the
      // lookup and back after it.
      std::uint32_t p = unpremultiply(row[x]);
      std::uint32_t q = (static_cast<std::uint32_t>(lut[3][p >> 24]) << 24) |
                        (static_cast<std::uint32_t>(lut[0][(p >> 16) & 0xFF]) << 16) |
                        (static_cast<std::uint32_t>(lut[1][(p >> 8) & 0xFF]) << 8) | lut[2][p & 0xFF];
      row[x] = premultiply(q);
    }
  }
  markDirty();
}

void BitmapData::applyFilter(const BitmapData& source, const geom::Rectangle& sourceRect,
                             const geom::Point& destPoint, const BitmapFilter& filter) {
  checkLive("applyFilter");
  source.checkLive("applyFilter");
  PixelRect pr = pixelRect(sourceRect, source.width_, source.height_);
  if (pr.empty()) return;
  const geom::Rectangle clipped(pr.x0, pr.y0, pr.width(), pr.height());
  // A filter writes its result at the place it read from, so it can work directly into this bitmap
  // just when destPoint is the corner of the clipped source area.
  if (std::floor(destPoint.x) == pr.x0 && std::floor(destPoint.y) == pr.y0) {
    filter.apply(source, clipped, *this);
    return;
  }
  // For another destination the area is copied to a scratch bitmap, filtered there in place and
  // then moved. The scratch is as large as the clipped area, so what a filter spreads beyond it is
  // cut off.
  BitmapData scratch(pr.width(), pr.height(), true, 0);
  scratch.copyPixels(source, clipped, {0, 0});
  filter.apply(scratch, scratch.rect(), scratch);
  copyPixels(scratch, scratch.rect(), destPoint);
}

std::unique_ptr<BitmapData> BitmapData::clone() const {
  checkLive("clone");
  auto copy = std::make_unique<BitmapData>(width_, height_, transparent_, 0);
  std::memcpy(copy->data(), data(), static_cast<std::size_t>(stride()) * height_);
  // memcpy bypasses Cairo, so the copy must be marked. It has a version of its own and starts
  // unlocked even if this bitmap is locked.
  copy->markDirty();
  return copy;
}

}  // namespace runtime::bitmap

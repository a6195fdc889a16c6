/*
 * Shrinks one detailed picture with BitmapData's smoothed draw and with Cairo's good filter, using
 * the same matrix on white targets, and compares the two channel by channel. Cairo serves as the
 * reference, so the test needs no stored images.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/bitmap/BitmapData.h"

using runtime::bitmap::BitmapData;
using runtime::geom::Matrix;

namespace {

// Strokes, fine stripes, a soft gradient and see-through parts: what shrinking blurs or aliases.
std::unique_ptr<BitmapData> detailed(int w, int h) {
  auto out = std::make_unique<BitmapData>(w, h, true, 0);
  BitmapData& b = *out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The half-transparent bands are applied second and override the holes: pixel (0, 0) lies in
      // a hole block but ends up with alpha 0x80.
      std::uint32_t a = (x / 37 + y / 23) % 5 == 0 ? 0 : 0xFF;
      if ((x + y) % 97 < 30) a = 0x80;
      const std::uint32_t r = (x * 255) / w, g = (x / 3 + y) % 2 ? 0xF0 : 0x10, bl = (y * 255) / h;
      b.setPixel32(x, y, (a << 24) | (r << 16) | (g << 8) | bl);
    }
  return out;
}

// The shrink as Cairo's good filter draws it.
void cairoGood(BitmapData& target, const BitmapData& source, const Matrix& m) {
  cairo_t* cr = cairo_create(target.surface());
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_transform(cr, &cm);
  cairo_set_source_surface(cr, source.surface(), 0, 0);
  // The filter belongs to the source pattern, so it can only be set once the surface has been made
  // the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Cairo drew on the surface directly, without going through BitmapData's own drawing calls.
  target.markDirty();
}

}  // namespace

TEST(BoxDownscale, ShrinksLikeCairosGoodFilter) {
  const auto sourcePtr = detailed(1573, 312);
  const BitmapData& source = *sourcePtr;
  struct Case {
    const char* what;
    Matrix m;
  };
  const double s = 1002.0 / 1573;
  const Case cases[] = {
      {"print placement", Matrix(s, 0, 0, s, 14.3, 30.6)},
      {"mirrored", Matrix(-s, 0, 0, s, 1016.2, 46.5)},
      {"half", Matrix(0.5, 0, 0, 0.5, 3.5, 7.25)},
      {"narrow and flat", Matrix(0.3, 0, 0, 0.7, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BitmapData ours(1024, 400, false, 0xFFFFFFFF), cairos(1024, 400, false, 0xFFFFFFFF);
    ours.draw(source, c.m, true);
    cairoGood(cairos, source, c.m);
    // Counting non-white pixels keeps the comparison honest: two blank targets would agree
    // perfectly. The mean also covers the untouched background, so the worst difference is the
    // tighter check on the drawn part.
    int worst = 0, drawn = 0;
    double total = 0;
    long n = 0;
    for (int y = 0; y < ours.height(); ++y)
      for (int x = 0; x < ours.width(); ++x) {
        const std::uint32_t a = ours.getPixel32(x, y), b = cairos.getPixel32(x, y);
        if (a != 0xFFFFFFFF) ++drawn;
        for (int shift : {16, 8, 0}) {
          const int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
          worst = std::max(worst, d);
          total += d;
          ++n;
        }
      }
    // Within rounding of the same kernel.
    EXPECT_GT(drawn, 40000);
    EXPECT_LE(worst, 4);
    EXPECT_LE(total / n, 0.1);
  }
}

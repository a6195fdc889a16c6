/*
 * Draws the same scene twice, once with plain Cairo calls and once through BandedPaint, and
 * demands that both images hold identical bytes. The BandedPaint calls return whether they took
 * the work; a refusal must leave the target untouched, so the caller can paint it in the usual
 * way. Each comparison therefore comes with a check of that return value, since a silent refusal
 * would prove nothing. Two further tests collect cases that must be refused, and one drives
 * blendRows directly, strip by strip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "runtime/display/BandedPaint.h"

using runtime::bitmap::BitmapData;
using runtime::display::BandedPaint;

namespace {

// Premultiplied noise with clear, opaque and partly clear pixels.
std::shared_ptr<BitmapData> noise(int w, int h, unsigned seed) {
  // The seed fixes the whole sequence, so a failing comparison fails again on the same pixels.
  auto b = std::make_shared<BitmapData>(w, h, true, 0);
  std::mt19937 rng(seed);
  unsigned char* d = b->data();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = d + y * b->stride() + x * 4;
      const unsigned kind = rng() % 4;
      // Kinds 2 and 3 both draw a free alpha, so about half the pixels are partly clear and a
      // quarter each are clear and opaque.
      const unsigned a = kind == 0 ? 0 : kind == 1 ? 255 : rng() % 256;
      // A premultiplied channel may not exceed its alpha: with a = 128 the values run from 0 to
      // 128.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(a ? rng() % (a + 1) : 0);
      p[3] = static_cast<unsigned char>(a);
    }
  // The pixels were written straight into memory, and Cairo has to be told before it next reads
  // the surface.
  b->markDirty();
  return b;
}

// A target as a layer starts (cleared by Cairo) or with a screen under it.
std::unique_ptr<BitmapData> target(int w, int h, bool cleared) {
  auto t = std::make_unique<BitmapData>(w, h, true, 0xFF336699);
  cairo_t* cr = cairo_create(t->surface());
  if (cleared) {
    // Clearing with Cairo's own operator, not by writing zeros, lets Cairo know that the surface
    // is clear, which can change how it carries out the first paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  return t;
}

bool sameBytes(const BitmapData& a, const BitmapData& b) {
  // The length comes from a alone, so b must have the same size and stride. One unit in one
  // channel is enough to fail.
  return std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.stride()) * a.height()) == 0;
}

// The bitmap's corner lands at scale * ox + tx. In the first row of the table below that is 2 *
// -236.25 + 411.37 = -61.13, so the piece begins left of the target and between two pixels.
struct Placement {
  double scale, tx, ty;  // the piece's placement on the target
  double ox, oy;         // the bitmap's corner in the piece's units
  cairo_filter_t filter;
  double alpha;
};

// Paints as an artwork piece does: the placement, then the bitmap's corner and its scale.
void paintPiece(BitmapData& to, const BitmapData& piece, const Placement& p, bool banded, bool* tookBands = nullptr) {
  cairo_t* cr = cairo_create(to.surface());
  cairo_matrix_t base;
  cairo_matrix_init(&base, p.scale, 0, 0, p.scale, p.tx, p.ty);
  cairo_set_matrix(cr, &base);
  // A refused banded paint falls through to the plain one, so the picture comes out right either
  // way and tookBands is the only sign of which path ran.
  if (banded) {
    cairo_matrix_t placed = base;
    cairo_matrix_translate(&placed, p.ox, p.oy);
    // Cancels the scale in base, so one bitmap pixel covers one target pixel whatever p.scale is;
    // the offset before it is still scaled.
    cairo_matrix_scale(&placed, 1 / p.scale, 1 / p.scale);
    const bool took = BandedPaint::paintBitmap(cr, piece, placed, p.filter, p.alpha);
    if (tookBands) *tookBands = took;
    if (took) {
      cairo_destroy(cr);
      return;
    }
  }
  {
    cairo_translate(cr, p.ox, p.oy);
    cairo_scale(cr, 1 / p.scale, 1 / p.scale);
    cairo_set_source_surface(cr, piece.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), p.filter);
    // The clip cuts off the soft fringe that a bilinear filter would spread past the bitmap's
    // edges.
    cairo_rectangle(cr, 0, 0, piece.width(), piece.height());
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, p.alpha);
  }
  cairo_destroy(cr);
}

}  // namespace

TEST(BandedPaintTest, BandsGiveTheBytesOfOnePaint) {
  const auto first = noise(700, 640, 1), second = noise(600, 560, 2);
  const Placement table[] = {
      {2, 411.37, 902.61, -236.25, -239.5, CAIRO_FILTER_BILINEAR, 0.73},
      {2, 410, 900, -236, -240, CAIRO_FILTER_BILINEAR, 1},
      {1, 13.5, -40.125, 0.3, 0.7, CAIRO_FILTER_BILINEAR, 1},
      {1, 0, 0, 0, 0, CAIRO_FILTER_GOOD, 0.5},
      {0.5, 120.77, 301.09, -8.5, 3.25, CAIRO_FILTER_GOOD, 0.2},
      {0.5, 500.3, 400.6, -1, -1, CAIRO_FILTER_BILINEAR, 0.999},  // partly off the target
      {2, -90.45, 510.2, 1.5, -2.75, CAIRO_FILTER_GOOD, 0.61},
  };
  for (const Placement& p : table) {
    for (bool cleared : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "scale " << p.scale << " at " << p.tx << "," << p.ty << " filter "
                                        << p.filter << " alpha " << p.alpha << (cleared ? " cleared" : " on a screen"));
      auto once = target(1000, 1100, cleared), cut = target(1000, 1100, cleared);
      bool took = false;
      // A piece over another, as a card's face and its ring.
      paintPiece(*once, *first, p, false);
      paintPiece(*cut, *first, p, true, &took);
      EXPECT_TRUE(took);
      Placement ring = p;
      // The shift has fractions of its own, so even the rows on whole pixels also test a piece
      // that lies between pixels.
      ring.tx -= 37.3, ring.ty += 21.9;
      paintPiece(*once, *second, ring, false);
      paintPiece(*cut, *second, ring, true, &took);
      EXPECT_TRUE(took);
      EXPECT_TRUE(sameBytes(*once, *cut));
    }
  }
}

TEST(BandedPaintTest, LeavesPaintsItCannotCutToTheCaller) {
  const auto piece = noise(600, 600, 3);
  auto to = target(800, 800, true);
  const auto before = target(800, 800, true);
  auto refused = [&](cairo_t* cr, double xx, double yy, double xy) {
    // Cairo takes xx, yx, xy, yy, while the lambda takes xx, yy, xy. The offset is the same in
    // each call, so the refusals differ only in what is passed or set on cr.
    cairo_matrix_t m;
    cairo_matrix_init(&m, xx, 0, xy, yy, 10.5, 20.25);
    return !BandedPaint::paintBitmap(cr, *piece, m, CAIRO_FILTER_BILINEAR, 1);
  };
  cairo_t* cr = cairo_create(to->surface());
  EXPECT_TRUE(refused(cr, 1.37, 1.37, 0));   // sample steps not exact in a band
  EXPECT_TRUE(refused(cr, 1, 1, 0.2));       // a turn
  // 600 pixels at 0.125 cover just 75 x 75 target pixels.
  EXPECT_TRUE(refused(cr, 0.125, 0.125, 0)); // too small to be worth the workers
  cairo_matrix_t m;
  cairo_matrix_init(&m, 1, 0, 0, 1, 10.5, 20.25);
  // The nearest filter blends onto a cleared image otherwise than Cairo's copy onto it.
  EXPECT_FALSE(BandedPaint::paintBitmap(cr, *piece, m, CAIRO_FILTER_NEAREST, 1));
  // Save and restore confine the clip to this one check; otherwise it would also explain the
  // refusals that follow.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 400, 800);
  cairo_clip(cr);
  EXPECT_TRUE(refused(cr, 1, 1, 0));  // a clip
  cairo_restore(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  EXPECT_TRUE(refused(cr, 1, 1, 0));  // another operator
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_push_group(cr);
  EXPECT_TRUE(refused(cr, 1, 1, 0));  // a group
  // Popping hands over a pattern that the caller must destroy. It is never painted, so the group
  // cannot change the target.
  cairo_pattern_destroy(cairo_pop_group(cr));
  cairo_destroy(cr);
  // Both images began cleared in the same way, so equality shows that no refused call painted a
  // part first.
  EXPECT_TRUE(sameBytes(*to, *before));
}

// The three layers each hang over an edge of the 400 x 300 frame: the first spans rows 50 to 310,
// the second starts at column -30, the third at row -20. In the second case the first strips lie
// wholly above the layer.
TEST(BandedPaintTest, BlendingRowsByRowsIsOnePaintOfTheLayer) {
  const auto layer = noise(300, 260, 4);
  struct Case {
    int x, y;
    double alpha;
  };
  for (const Case c : {Case{40, 50, 1}, Case{-30, 170, 0.42}, Case{250, -20, 0.999}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " alpha " << c.alpha);
    auto once = target(400, 300, false), rows = target(400, 300, false);
    cairo_t* cr = cairo_create(once->surface());
    cairo_rectangle(cr, 10, 0, 380, 300);  // the area blended: the whole frame but its edges
    cairo_clip(cr);
    cairo_set_source_surface(cr, layer->surface(), c.x, c.y);
    cairo_paint_with_alpha(cr, c.alpha);
    cairo_destroy(cr);
    const BandedPaint::Pixels to = BandedPaint::Pixels::of(*rows), from = BandedPaint::Pixels::of(*layer);
    // The end row is exclusive, so strips meet without blending a row twice. The last one runs
    // from 296 to 300, and min keeps it inside the frame.
    for (int y0 = 0; y0 < 300; y0 += 37) BandedPaint::blendRows(to, 10, y0, 390, std::min(y0 + 37, 300), from, c.x, c.y, c.alpha);
    rows->markDirty();
    EXPECT_TRUE(sameBytes(*once, *rows));
  }
}

TEST(BandedPaintTest, FillingARectangleInBandsGivesTheBytesOfOneFill) {
  // The third row maps to columns 10 + 2 * 5 = 20 to 820 and rows -20 + 2 * 10 = 0 to 1200, beyond
  // the bottom at 1000. The zero-alpha row must still count as taken.
  struct Case {
    double scale, tx, ty;    // the user space on the target
    double x, y, w, h;       // the rectangle in it
    double r, g, b, a;
  };
  const Case table[] = {
      {1, 0, 0, 0, 0, 900, 1000, 0, 0, 0, 0.7 * 0.43},             // a dim fading in
      {1, 0, 0, 0, 66, 900, 934, 0, 0, 0, 0.7},                    // under a status bar
      {2, 10, -20, 5, 10, 400, 600, 0.2, 0.6, 0.9, 1},             // opaque, scaled
      {1, 300, 200, 0, 0, 900, 1000, 1, 0.5, 0.25, 0.999},         // partly off the target
      {1, 0, 0, 800, 900, -700, -800, 0.9, 0.1, 0.4, 0.5},         // drawn from its far corner
      {1, 0, 0, 0, 0, 900, 1000, 0.3, 0.3, 0.3, 0},                // nothing seen
  };
  const auto screen = noise(900, 1000, 5);
  for (const Case& c : table) {
    for (bool cleared : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " scale " << c.scale
                                        << " alpha " << c.a << (cleared ? " cleared" : " on a screen"));
      auto once = target(900, 1000, cleared), cut = target(900, 1000, cleared);
      if (!cleared)
        for (BitmapData* t : {once.get(), cut.get()}) {
          // Both targets get the same noise, so the fill is blended over clear, partly clear and
          // opaque pixels. The copy relies on equal sizes and strides.
          std::memcpy(t->data(), screen->data(), static_cast<std::size_t>(t->stride()) * t->height());
          t->markDirty();
        }
      for (BitmapData* t : {once.get(), cut.get()}) {
        cairo_t* cr = cairo_create(t->surface());
        // Translating before scaling keeps tx and ty in target pixels.
        cairo_translate(cr, c.tx, c.ty);
        cairo_scale(cr, c.scale, c.scale);
        if (t == cut.get()) {
          EXPECT_TRUE(BandedPaint::fillRect(cr, c.x, c.y, c.w, c.h, c.r, c.g, c.b, c.a));
        } else {
          cairo_rectangle(cr, c.x, c.y, c.w, c.h);
          cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
          cairo_fill(cr);
        }
        cairo_destroy(cr);
        // Finishes any pending Cairo drawing before the bytes are read directly.
        cairo_surface_flush(t->surface());
      }
      EXPECT_TRUE(sameBytes(*once, *cut));
    }
  }
}

TEST(BandedPaintTest, LeavesFillsItCannotCutToTheCaller) {
  auto to = target(800, 800, true);
  const auto before = target(800, 800, true);
  cairo_t* cr = cairo_create(to->surface());
  // The colour and the alpha stay fixed, so a refusal can only come from the rectangle or from the
  // state of cr, which is captured by reference.
  auto refused = [&](double x, double y, double w, double h) {
    return !BandedPaint::fillRect(cr, x, y, w, h, 0, 0, 0, 0.5);
  };
  EXPECT_TRUE(refused(0.5, 0, 700, 700));  // an edge inside a pixel
  EXPECT_TRUE(refused(0, 0, 100, 100));    // too small to be worth the workers
  cairo_save(cr);
  cairo_rotate(cr, 0.1);
  EXPECT_TRUE(refused(0, 0, 700, 700));  // a turn
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 400, 800);
  cairo_clip(cr);
  EXPECT_TRUE(refused(0, 0, 700, 700));  // a clip
  cairo_restore(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  EXPECT_TRUE(refused(0, 0, 700, 700));  // another operator
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_push_group(cr);
  EXPECT_TRUE(refused(0, 0, 700, 700));  // a group
  cairo_pattern_destroy(cairo_pop_group(cr));
  cairo_destroy(cr);
  EXPECT_TRUE(sameBytes(*to, *before));
}

/*
 * Checks the blur, glow and colour matrix filters, mostly through BitmapData::applyFilter, in
 * place and from one bitmap into another. The first tests look at reach, symmetry and colour on
 * simple shapes. The last two hold the blur against slow versions written out here: one in
 * floating point with a small tolerance, one in fixed point that must match byte for byte. If the
 * blur's weights or rounding change, the fixed-point copy has to change with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BlurFilter.h"
#include "runtime/bitmap/ColorMatrixFilter.h"
#include "runtime/bitmap/GlowFilter.h"

using namespace runtime::bitmap;
using runtime::geom::Rectangle;

TEST(BlurFilter, SpreadsEvenlyAndKeepsTotalAlpha) {
  BitmapData b(41, 41, true, 0);
  b.fillRect({18, 18, 5, 5}, 0xFFFFFFFF);
  auto sumAlpha = [](const BitmapData& bd) {
    long s = 0;
    for (int y = 0; y < bd.height(); ++y)
      for (int x = 0; x < bd.width(); ++x) s += bd.getPixel32(x, y) >> 24;
    return s;
  };
  const long before = sumAlpha(b);
  // A 6-wide box reaches 3 pixels to either side, so three passes reach 9 and the block at 18 to
  // 22 spreads over 9 to 31. That stays inside the 41 pixels, so no alpha is lost over the edge
  // and the 2% is left for rounding.
  BlurFilter blur(6, 6, 3);
  b.applyFilter(b, b.rect(), {0, 0}, blur);
  const long after = sumAlpha(b);
  EXPECT_NEAR(double(after), double(before), before * 0.02);
  // Symmetric about the centre, falling off outward, colour stays white.
  EXPECT_EQ(b.getPixel32(20 - 5, 20), b.getPixel32(20 + 5, 20));
  EXPECT_EQ(b.getPixel32(20, 20 - 5), b.getPixel32(20, 20 + 5));
  EXPECT_GT(b.getPixel32(20, 20) >> 24, b.getPixel32(25, 20) >> 24);
  EXPECT_GT(b.getPixel32(25, 20) >> 24, 0u);
  EXPECT_EQ(b.getPixel32(20 + 12, 20), 0u);  // beyond 3 passes of a 6-wide box
  EXPECT_NEAR(int(b.getPixel(25, 20) & 0xFF), 255, 2);
  // The reach it reports covers what it touched.
  const Rectangle out = blur.outset({18, 18, 5, 5});
  EXPECT_LE(out.x, 18 - 9);

  BitmapData same(10, 10, true, 0xFF336699);
  // With no passes the filter must hand the pixels through unchanged.
  BlurFilter none(4, 4, 0);
  same.applyFilter(same, same.rect(), {0, 0}, none);
  EXPECT_EQ(same.getPixel32(0, 0), 0xFF336699u);
}

TEST(BlurFilter, OnlyTheGivenAxisAndRegion) {
  BitmapData b(20, 20, true, 0);
  b.fillRect({10, 10, 1, 1}, 0xFF000000);
  // The box is 5 across and 1 down, so the pixel at column 10 spreads over columns 8 to 12 of its
  // own row and row 9 stays empty.
  b.applyFilter(b, {0, 0, 20, 15}, {0, 0}, BlurFilter(5, 1, 1));
  EXPECT_GT(b.getPixel32(8, 10) >> 24, 0u);
  EXPECT_EQ(b.getPixel32(10, 9), 0u);

  // Filtered elsewhere: the result lands at destPoint.
  BitmapData src(5, 5, true, 0xFFFF0000), dst(20, 20, true, 0);
  dst.applyFilter(src, src.rect(), {10, 10}, ColorMatrixFilter(ColorMatrixFilter::saturation(0)));
  const std::uint32_t grey = dst.getPixel32(12, 12);
  EXPECT_EQ(grey >> 24, 0xFFu);
  EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);
  EXPECT_EQ(dst.getPixel32(9, 12), 0u);
}

TEST(GlowFilter, OuterGlowSurroundsAndKnockoutRemovesTheShape) {
  BitmapData b(30, 30, true, 0);
  b.fillRect({10, 10, 10, 10}, 0xFF000000);
  // An 8-wide box reaches 4 pixels, so the glow ends at column 6. At column 8 the box holds 2.5 of
  // 8 columns of the shape, about 0.31, which a strength of 128 pushes to full.
  GlowFilter glow(0xFFFFFF, 1, 8, 8, 128, 1);
  b.applyFilter(b, b.rect(), {0, 0}, glow);
  EXPECT_EQ(b.getPixel32(15, 15), 0xFF000000u);  // the shape stays on top
  EXPECT_EQ(b.getPixel32(8, 15), 0xFFFFFFFFu);   // strength 128 saturates the glow
  EXPECT_EQ(b.getPixel32(2, 15), 0u);            // beyond the box

  BitmapData k(30, 30, true, 0);
  k.fillRect({10, 10, 10, 10}, 0xFF000000);
  k.applyFilter(k, k.rect(), {0, 0}, GlowFilter(0xFF0000, 1, 8, 8, 2, 1, false, true));
  EXPECT_EQ(k.getPixel32(15, 15), 0u);
  // getPixel leaves alpha out, so this checks the glow's colour without fixing its strength.
  EXPECT_EQ(k.getPixel(9, 15), 0xFF0000u);

  BitmapData in(30, 30, true, 0);
  in.fillRect({10, 10, 10, 10}, 0xFF000000);
  // The 4-wide box reaches 2 pixels inward from the edge, so column 10 is tinted and the centre, 5
  // pixels in, is not.
  in.applyFilter(in, in.rect(), {0, 0}, GlowFilter(0xFF0000, 1, 4, 4, 2, 1, true));
  EXPECT_EQ(in.getPixel32(9, 15), 0u);             // nothing outside
  EXPECT_GT((in.getPixel(10, 15) >> 16) & 0xFF, 0u);  // red inside the edge
  EXPECT_EQ(in.getPixel32(15, 15), 0xFF000000u);   // the middle untouched
}

TEST(ColorMatrixFilter, DesaturateAndContrast) {
  BitmapData b(1, 1, true, 0x80FF0000);
  ColorMatrixFilter grey(ColorMatrixFilter::saturation(0));
  b.applyFilter(b, b.rect(), {0, 0}, grey);
  std::uint32_t p = b.getPixel32(0, 0);
  EXPECT_EQ(p >> 24, 0x80u);
  // Pure red turns into a grey of 79, a weight of about 0.31 for red, while the half alpha is left
  // alone.
  EXPECT_NEAR(int((p >> 16) & 0xFF), 79, 1);
  EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF);

  BitmapData c(2, 1, true, 0);
  c.setPixel32(0, 0, 0xFF606060);
  c.setPixel32(1, 0, 0xFFA0A0A0);
  const auto m = ColorMatrixFilter::concat(ColorMatrixFilter::saturation(0), ColorMatrixFilter::contrast(2.55));
  c.applyFilter(c, c.rect(), {0, 0}, ColorMatrixFilter(m));
  // The numbers fit a stretch by 2.55 about 128: (96 - 128) * 2.55 + 128 = 46.4, stored as 0x2E,
  // and 160 goes to 209.6, stored as 0xD2.
  EXPECT_EQ(c.getPixel32(0, 0), 0xFF2E2E2Eu);
  EXPECT_EQ(c.getPixel32(1, 0), 0xFFD2D2D2u);
  auto clone = ColorMatrixFilter(m).clone();
  // The copy must keep its concrete type when it is held through the base class.
  EXPECT_NE(dynamic_cast<ColorMatrixFilter*>(clone.get()), nullptr);
}

namespace {

// A plain box blur in floating point, premultiplied channels, zero outside the region: what
// the fast one must match.
std::vector<double> referenceBlur(const BitmapData& b, int x0, int y0, int w, int h, double box, int passes) {
  std::vector<double> px(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = BitmapData::premultiply(b.getPixel32(x0 + x, y0 + y));
      for (int c = 0; c < 4; ++c) px[(static_cast<std::size_t>(y) * w + x) * 4 + c] = (p >> (24 - 8 * c)) & 0xFF;
    }
  // r whole pixels on either side lie fully inside the box, and f is the share of the next one. A
  // box of 7.5 gives r = 3 and f = 0.25, since 7 + 2 * 0.25 = 7.5; a box of 5 gives f = 0.
  const int r = static_cast<int>(std::floor((box - 1) / 2));
  const double f = (box - (2 * r + 1)) / 2;
  auto pass = [&](bool horizontal) {
    // Results go to a second buffer so that the pass reads only values from before it began.
    std::vector<double> out(px.size(), 0);
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l)
      for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) {
          auto at = [&](int k) -> double {
            // The limit is the region's edge, not the bitmap's: pixels just outside the region
            // count as empty even where the bitmap has colour.
            if (k < 0 || k >= n) return 0;
            const int x = horizontal ? k : l, y = horizontal ? l : k;
            return px[(static_cast<std::size_t>(y) * w + x) * 4 + c];
          };
          double v = f * (at(i - r - 1) + at(i + r + 1));
          for (int k = i - r; k <= i + r; ++k) v += at(k);
          const int x = horizontal ? i : l, y = horizontal ? l : i;
          out[(static_cast<std::size_t>(y) * w + x) * 4 + c] = v / box;
        }
    px.swap(out);
  };
  for (int p = 0; p < passes; ++p) pass(true);
  for (int p = 0; p < passes; ++p) pass(false);
  return px;
}

}  // namespace

TEST(BlurFilter, MatchesAPlainBoxBlurInPlaceAndFromACopy) {
  // Odd sizes and a region off the bitmap's origin, in place and into another bitmap.
  BitmapData b(53, 41, true, 0);
  // The factors keep the channels within a byte: x * 4 ends at 208 and y * 6 at 240.
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 53; ++x)
      if ((x * 7 + y * 3) % 11 < 4) b.setPixel32(x, y, 0xFF000000u | (x * 4) << 16 | (y * 6) << 8 | 0x40);
  b.fillRect({20, 10, 9, 13}, 0x80FF8000);
  for (double box : {2.0, 5.0, 7.5, 8.0}) {
    for (int passes : {1, 2, 3}) {
      SCOPED_TRACE(box);
      SCOPED_TRACE(passes);
      const auto expected = referenceBlur(b, 3, 5, 37, 23, box, passes);
      auto inPlace = b.clone();
      inPlace->applyFilter(*inPlace, {3, 5, 37, 23}, {3, 5}, BlurFilter(box, box, passes));
      BitmapData copy(53, 41, true, 0);
      copy.applyFilter(b, {3, 5, 37, 23}, {3, 5}, BlurFilter(box, box, passes));
      int worst = 0;
      for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
          for (const BitmapData* got : {static_cast<const BitmapData*>(inPlace.get()), static_cast<const BitmapData*>(&copy)}) {
            const std::uint32_t p = BitmapData::premultiply(got->getPixel32(3 + x, 5 + y));
            for (int c = 0; c < 4; ++c) {
              const double e = expected[(static_cast<std::size_t>(y) * 37 + x) * 4 + c];
              // Adding 0.5 before the cast rounds the difference to nearest.
              worst = std::max(worst, static_cast<int>(std::abs(double((p >> (24 - 8 * c)) & 0xFF) - e) + 0.5));
            }
          }
      // The reference never rounds between passes while the filter works in bytes, so small errors
      // add up over as many as six passes.
      EXPECT_LE(worst, 3);
      EXPECT_EQ(inPlace->getPixel32(1, 1), b.getPixel32(1, 1));  // outside the region: untouched
    }
  }
}

// The blur's rounding is fixed: a layer blurred in parts must equal one blurred whole. Each pass
// weighs the 2r + 1 pixels of the box by round(65536 / box) and the two beyond it by the
// fraction left over, rounds to a byte and clamps; all horizontal passes run before the
// vertical ones. Power-of-two boxes run on 16-bit words and must give the same bytes.
TEST(BlurFilter, RoundsEveryPassExactlyTheSameWay) {
  const int w = 45, h = 29;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  std::uint32_t seed = 12345;
  for (auto& v : pixels) {
    // The seed is fixed, so the bytes are the same on each run. The top byte is taken because the
    // low bits of such a generator repeat after short cycles. Colour may exceed alpha here, which
    // does no harm as the channels are blurred separately.
    seed = seed * 1664525u + 1013904223u;
    v = static_cast<std::uint8_t>(seed >> 24);
  }
  auto pass = [&](std::vector<std::uint8_t>& px, double box, bool horizontal) {
    const int r = static_cast<int>(std::floor((box - 1) / 2));
    // For a box of 7.5, whole is 8738 and edge 2185: 7 * 8738 + 2 * 2185 = 65536, so the weights
    // add up to one. For a box of 5, whole is 13107 and edge 0, which falls one short at 65535.
    const auto whole = static_cast<std::uint32_t>(std::lround(65536.0 / box));
    const auto edge = static_cast<std::uint32_t>(std::lround(65536.0 * (box - (2.0 * r + 1)) / 2 / box));
    std::vector<std::uint8_t> out(px.size());
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l)
      for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) {
          auto at = [&](int k) -> std::uint32_t {
            if (k < 0 || k >= n) return 0;
            return px[(static_cast<std::size_t>(horizontal ? l : k) * w + (horizontal ? k : l)) * 4 + c];
          };
          std::uint32_t sum = 0;
          for (int k = i - r; k <= i + r; ++k) sum += at(k);
          // The weights add up to about 65536, so the total stays near 255 * 65536 and fits in 32
          // bits. Adding 32768 before the shift rounds to nearest.
          const std::uint32_t v = sum * whole + edge * (at(i - r - 1) + at(i + r + 1));
          out[(static_cast<std::size_t>(horizontal ? l : i) * w + (horizontal ? i : l)) * 4 + c] =
              static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v + 32768) >> 16));
        }
    px.swap(out);
  };
  // The mixed pairs matter: {8, 1} blurs across only, and {5, 16} joins an odd box with a power of
  // two. A box of 32 is taller than the 29 rows, so in the middle rows it hangs over both edges at
  // once.
  const std::pair<double, double> boxes[] = {{4, 4}, {8, 8}, {16, 16}, {32, 32}, {5, 5}, {7.5, 7.5}, {8, 1}, {5, 16}};
  for (const auto& [boxX, boxY] : boxes) {
    for (int passes : {1, 2, 3}) {
      SCOPED_TRACE(boxX);
      SCOPED_TRACE(boxY);
      SCOPED_TRACE(passes);
      std::vector<std::uint8_t> expected = pixels, got = pixels;
      for (int p = 0; p < passes; ++p) pass(expected, boxX, true);
      if (boxY > 1)
        for (int p = 0; p < passes; ++p) pass(expected, boxY, false);
      // Works in place on raw bytes; the stride of w * 4 means the rows follow one another without
      // padding.
      BlurFilter(boxX, boxY, passes).blurPixels(got.data(), w, h, w * 4);
      EXPECT_EQ(got, expected);
    }
  }
}

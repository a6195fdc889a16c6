/*
 * Runs BitmapData through fills, copies, draws, counts, searches and disposal on bitmaps built
 * inside the tests, so no test depends on another. Colours go in and come out as straight-alpha
 * 0xAARRGGBB words while the storage is premultiplied, which is why some channels are compared to
 * within one step and others exactly. Where a block has an edge, the checks tend to sit on the
 * last pixel inside it and the first one outside.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/bitmap/BitmapData.h"

using runtime::bitmap::BitmapData;
using runtime::bitmap::BlendMode;
using runtime::bitmap::DrawOptions;
using runtime::geom::ColorTransform;
using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;

namespace {

// Columns [x0, x1) of row y whose alpha is non-zero, as (first, last + 1); (-1, -1) when none.
std::pair<int, int> opaqueSpan(const BitmapData& b, int y) {
  // Only the outermost hits are kept, so a gap between them goes unnoticed; a single opaque pixel
  // at column 4 gives (4, 5).
  int first = -1, last = -1;
  for (int x = 0; x < b.width(); ++x) {
    if (b.getPixel32(x, y) >> 24) {
      if (first < 0) first = x;
      last = x + 1;
    }
  }
  return {first, last};
}

}  // namespace

TEST(BitmapData, FillRectIsPixelExactAndClipped) {
  BitmapData b(20, 10, true, 0);
  b.fillRect({2, 3, 5, 4}, 0xFF112233);
  // Rows -5 to 1 and columns 15 to 114 are asked for; what exists of that is columns 15 to 19 of
  // rows 0 and 1.
  b.fillRect({15, -5, 100, 7}, 0x80FF0000);  // reaches outside: clipped
  EXPECT_EQ(b.getPixel32(1, 3), 0u);
  EXPECT_EQ(b.getPixel32(2, 3), 0xFF112233u);
  EXPECT_EQ(b.getPixel32(6, 6), 0xFF112233u);
  // Column 7 is the first past 2 + 5 and row 7 the first past 3 + 4, so an off-by-one in the fill
  // shows up here.
  EXPECT_EQ(b.getPixel32(7, 6), 0u);
  EXPECT_EQ(b.getPixel32(6, 7), 0u);
  EXPECT_EQ(b.getPixel32(19, 1) >> 24, 0x80u);
  EXPECT_EQ(b.getPixel32(19, 2), 0u);
  EXPECT_EQ(b.getPixel32(14, 0), 0u);

  BitmapData opaque(4, 4, false, 0x00FF0000);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFF0000u);  // an opaque bitmap keeps alpha 0xFF
  // The alpha passed in is dropped too: transparent black is stored as opaque black.
  opaque.setPixel32(1, 1, 0x00000000);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF000000u);
}

TEST(BitmapData, HalfTransparentPixelsReadBackUnpremultiplied) {
  BitmapData b(4, 1, true, 0);
  // At alpha 0x80 the channel 0x33 premultiplies to 51 * 128 / 255 = 25.6, which no byte can hold,
  // so the way back may be one step off.
  const std::uint32_t colours[] = {0x80FF0000, 0x80336699, 0x40FFFFFF, 0xFF010203};
  for (int i = 0; i < 4; ++i) b.setPixel32(i, 0, colours[i]);
  // Premultiplied storage loses a little precision at low alpha; at half alpha it is exact
  // to within one step.
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t got = b.getPixel32(i, 0), want = colours[i];
    EXPECT_EQ(got >> 24, want >> 24) << i;
    for (int shift : {16, 8, 0}) EXPECT_NEAR(int((got >> shift) & 0xFF), int((want >> shift) & 0xFF), 1) << i;
  }
  EXPECT_EQ(b.getPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(b.getPixel(0, 0), 0xFF0000u);
  // In memory the colour is premultiplied.
  std::uint32_t raw;
  // Read as a native 32-bit word, so the expected value has alpha on top whatever the byte order;
  // red is 0xFF * 0x80 / 0xFF = 0x80.
  std::memcpy(&raw, b.data(), 4);
  EXPECT_EQ(raw, 0x80800000u);
}

TEST(BitmapData, CopyPixelsReplacesOrMergesAlpha) {
  BitmapData src(10, 10, true, 0);
  src.fillRect({0, 0, 5, 10}, 0x800000FF);
  src.fillRect({5, 0, 5, 10}, 0xFF00FF00);
  BitmapData dst(10, 10, true, 0xFFFF0000);
  // Source columns 3 to 6 straddle the colour change at column 5: they land on columns 0 to 3, so
  // 0 and 1 turn half blue and 2 and 3 green.
  dst.copyPixels(src, {3, 0, 4, 2}, {0, 5});
  EXPECT_EQ(dst.getPixel32(0, 5), 0x800000FFu);  // replaced, alpha included
  EXPECT_EQ(dst.getPixel32(2, 6), 0xFF00FF00u);
  EXPECT_EQ(dst.getPixel32(4, 5), 0xFFFF0000u);  // outside the copied 4x2 block
  EXPECT_EQ(dst.getPixel32(0, 7), 0xFFFF0000u);

  BitmapData merged(10, 10, true, 0xFFFF0000);
  // With merging on, half-transparent blue goes over opaque red: blue adds 128, red keeps 255 * (1
  // - 128 / 255) = 127, and alpha stays full.
  merged.copyPixels(src, {0, 0, 2, 2}, {8, 8}, true);
  const std::uint32_t p = merged.getPixel32(8, 8);
  EXPECT_EQ(p >> 24, 0xFFu);
  EXPECT_NEAR(int((p >> 16) & 0xFF), 127, 1);
  EXPECT_NEAR(int(p & 0xFF), 128, 1);
  // Off the edge: clipped, no crash.
  // Off the edges: clipped on both bitmaps; only pixels that exist in the source are copied.
  merged.copyPixels(src, {-5, -5, 30, 30}, {-3, -3});
  // The two corners differ by 2, so a source pixel (x, y) lands at (x + 2, y + 2). Clipping must
  // keep that shift: source (0, 0) goes to (2, 2), and (1, 1) has no source pixel and stays red.
  EXPECT_EQ(merged.getPixel32(2, 2), src.getPixel32(0, 0));
  EXPECT_EQ(merged.getPixel32(9, 9), src.getPixel32(7, 7));
  EXPECT_EQ(merged.getPixel32(1, 1), 0xFFFF0000u);

  // Overlapping copy inside one bitmap reads the pixels before they are overwritten.
  BitmapData row(6, 1, true, 0);
  for (int x = 0; x < 6; ++x) row.setPixel32(x, 0, 0xFF000000u | x);
  // Pixels 0 to 3 move to 2 to 5. A plain left-to-right copy would read column 3 after it had been
  // overwritten with 1, leaving 1 instead of 3 in column 5.
  row.copyPixels(row, {0, 0, 4, 1}, {2, 0});
  EXPECT_EQ(row.getPixel32(5, 0), 0xFF000003u);
  EXPECT_EQ(row.getPixel32(2, 0), 0xFF000000u);
}

TEST(BitmapData, MirroredDrawOfAPrintLandsAtTheMirroredColumns) {
  const int w = 1573, h = 312;
  BitmapData source(w, h, true, 0);
  source.fillRect({100, 50, 10, 20}, 0xFF0000FF);
  BitmapData primary(w, h, true, 0), twin(w, h, true, 0);
  DrawOptions straight;
  straight.smoothing = true;
  primary.draw(source, straight);
  DrawOptions mirrored = straight;
  // The matrix maps x to w - x, so the block's edges 100 and 110 become 1473 and 1463. Edges stay
  // on whole pixels, so smoothing must not soften them and the spans can be compared exactly.
  mirrored.matrix.concat(Matrix(-1, 0, 0, 1, w, 0));
  twin.draw(source, mirrored);
  EXPECT_EQ(opaqueSpan(primary, 60), std::make_pair(100, 110));
  EXPECT_EQ(opaqueSpan(twin, 60), std::make_pair(w - 110, w - 100));
  EXPECT_EQ(twin.getPixel32(w - 110, 60), 0xFF0000FFu);
  EXPECT_EQ(twin.getPixel32(w - 101, 69), 0xFF0000FFu);
  EXPECT_EQ(opaqueSpan(twin, 49), std::make_pair(-1, -1));
  EXPECT_EQ(opaqueSpan(twin, 70), std::make_pair(-1, -1));
}

TEST(BitmapData, DrawHonoursScaleClipColourTransformAndBlendModes) {
  BitmapData src(2, 2, true, 0xFF808080);
  BitmapData dst(10, 10, true, 0);
  DrawOptions o;
  // The 2 x 2 source grows to 8 x 8 and the clip cuts it at column 6. The transform keeps red,
  // clears green and blue and halves alpha, 255 * 0.5 rounding to 0x80.
  o.matrix.scale(4, 4);
  o.hasClip = true;
  o.clip = {0, 0, 6, 10};
  o.colorTransform = ColorTransform(1, 0, 0, 0.5);
  dst.draw(src, o);
  EXPECT_EQ(dst.getPixel32(5, 7), 0x80800000u);
  EXPECT_EQ(dst.getPixel32(6, 7), 0u);  // clipped
  EXPECT_EQ(dst.getPixel32(5, 8), 0u);  // beyond the scaled source

  BitmapData base(1, 1, true, 0xFF808080);
  BitmapData white(1, 1, true, 0xFFFFFFFF), black(1, 1, true, 0xFF000000), half(1, 1, true, 0xFF404040);
  DrawOptions multiply;
  multiply.blendMode = BlendMode::Multiply;
  // The draws below build on one another's result, so their order matters. Multiply gives 0x80 *
  // 0x40 / 0xFF = 0x20, screening with black leaves that alone, adding white saturates it, and
  // erasing with an opaque source clears alpha as well.
  base.draw(half, multiply);
  EXPECT_NEAR(int(base.getPixel(0, 0) & 0xFF), 0x20, 1);
  DrawOptions screen;
  screen.blendMode = BlendMode::Screen;
  base.draw(black, screen);
  EXPECT_NEAR(int(base.getPixel(0, 0) & 0xFF), 0x20, 1);
  DrawOptions add;
  add.blendMode = BlendMode::Add;
  base.draw(white, add);
  EXPECT_EQ(base.getPixel32(0, 0), 0xFFFFFFFFu);
  DrawOptions erase;
  erase.blendMode = BlendMode::Erase;
  base.draw(white, erase);
  EXPECT_EQ(base.getPixel32(0, 0), 0u);

  // Drawing a bitmap into itself reads a snapshot.
  BitmapData self(4, 1, true, 0);
  self.setPixel32(0, 0, 0xFFFF0000);
  self.draw(self, Matrix(1, 0, 0, 1, 1, 0));
  EXPECT_EQ(self.getPixel32(1, 0), 0xFFFF0000u);
  // Column 2 would turn red if the draw read back the column it had just written.
  EXPECT_EQ(self.getPixel32(2, 0), 0u);
}

TEST(BitmapData, HistogramCountsUnpremultipliedChannels) {
  BitmapData b(10, 5, true, 0);
  b.fillRect({0, 0, 3, 5}, 0xFFFF0000);
  b.fillRect({3, 0, 2, 5}, 0x80FFFFFF);
  // The first index is the channel (0 red, 1 green, 2 blue, 3 alpha), the second its value. The 50
  // pixels are 15 red, 10 half-transparent white and 25 untouched, so blue is 0 in 15 + 25 = 40 of
  // them.
  const auto h = b.histogram();
  EXPECT_EQ(h[3][0], 25u);     // alpha 0: the untouched half
  EXPECT_EQ(h[3][255], 15u);
  EXPECT_EQ(h[3][0x80], 10u);
  EXPECT_EQ(h[0][255], 25u);   // red 255: the red block and the white half-transparent one
  EXPECT_EQ(h[1][255], 10u);
  EXPECT_EQ(h[2][0], 40u);
  std::uint32_t total = 0;
  for (auto c : h[0]) total += c;
  EXPECT_EQ(total, 50u);
  // Columns 2 and 3 of row 0: the last red pixel and the first white one.
  const auto part = b.histogram(Rectangle(2, 0, 2, 1));
  EXPECT_EQ(part[3][255], 1u);
  EXPECT_EQ(part[3][0x80], 1u);
}

TEST(BitmapData, ColorBoundsRect) {
  BitmapData b(50, 40, true, 0);
  EXPECT_TRUE(b.getColorBoundsRect(0xFF000000, 0, false).isEmpty());
  b.setPixel32(7, 30, 0xFF00FF00);
  b.fillRect({20, 4, 3, 2}, 0x40000000);
  // With false the search takes pixels that differ from the colour under the mask. The box spans
  // columns 7 to 22 and rows 4 to 30, hence 16 x 27.
  EXPECT_EQ(b.getColorBoundsRect(0xFF000000, 0, false), Rectangle(7, 4, 16, 27));
  EXPECT_EQ(b.getColorBoundsRect(0xFFFFFFFF, 0xFF00FF00, true), Rectangle(7, 30, 1, 1));
  EXPECT_EQ(b.getColorBoundsRect(0xFF000000, 0x40000000, true), Rectangle(20, 4, 3, 2));
  EXPECT_EQ(b.getColorBoundsRect(0xFF000000, 0, true), Rectangle(0, 0, 50, 40));
}

TEST(BitmapData, ThresholdAndColourTransform) {
  BitmapData src(4, 1, true, 0);
  src.setPixel32(0, 0, 0xFF101010);
  src.setPixel32(1, 0, 0xFF808080);
  src.setPixel32(2, 0, 0xFFF0F0F0);
  src.setPixel32(3, 0, 0x00000000);
  BitmapData dst(4, 1, true, 0xFF0000FF);
  // The mask leaves only red to compare, with 0x80 as the limit: 0x10 and 0x00 pass, 0x80 is not
  // below itself and 0xF0 is above. The returned count covers the pixels that passed.
  const auto n = dst.threshold(src, src.rect(), {0, 0}, "<", 0x00800000, 0xFFFF0000, 0x00FF0000, true);
  EXPECT_EQ(n, 2u);  // 0x10 and the transparent pixel
  EXPECT_EQ(dst.getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(dst.getPixel32(1, 0), 0xFF808080u);  // failed: copied from the source
  EXPECT_EQ(dst.getPixel32(2, 0), 0xFFF0F0F0u);
  EXPECT_EQ(dst.getPixel32(3, 0), 0xFFFF0000u);
  EXPECT_THROW(dst.threshold(src, src.rect(), {0, 0}, "=<", 0, 0), std::invalid_argument);

  BitmapData c(2, 1, true, 0xFF204060);
  // Four multipliers come first, then four offsets: red 0x20 * 0 + 10 = 10, green stays 0x40, blue
  // 0x60 * 2 = 0xC0. The rectangle starts at column 1, so column 0 keeps its colour.
  c.colorTransform({1, 0, 1, 1}, ColorTransform(0, 1, 2, 0.5, 10, 0, 0, 0));
  EXPECT_EQ(c.getPixel32(0, 0), 0xFF204060u);
  const std::uint32_t p = c.getPixel32(1, 0);
  EXPECT_EQ(p >> 24, 0x80u);
  EXPECT_NEAR(int((p >> 16) & 0xFF), 10, 1);
  EXPECT_NEAR(int((p >> 8) & 0xFF), 0x40, 1);
  EXPECT_NEAR(int(p & 0xFF), 0xC0, 1);
}

TEST(BitmapData, LockHoldsBackTheChangeCount) {
  BitmapData b(4, 4, true, 0);
  const auto v0 = b.version();
  b.lock();
  b.setPixel32(0, 0, 0xFFFFFFFF);
  b.fillRect(b.rect(), 0xFF000000);
  EXPECT_EQ(b.version(), v0);
  // Two changes were made under the lock, yet unlocking counts them as one; after that a write
  // counts at once.
  b.unlock();
  EXPECT_EQ(b.version(), v0 + 1);
  b.setPixel32(1, 1, 0);
  EXPECT_EQ(b.version(), v0 + 2);
}

TEST(BitmapData, DisposedBitmapIsAProgrammingError) {
  BitmapData b(2, 2);
  auto copy = b.clone();
  b.dispose();
  EXPECT_TRUE(b.disposed());
  EXPECT_THROW(b.getPixel32(0, 0), std::logic_error);
  // The live copy is the target here, so a disposed bitmap has to be noticed as a source too.
  EXPECT_THROW(copy->draw(b), std::logic_error);
  // std::invalid_argument derives from std::logic_error, so this asks for the narrower type.
  EXPECT_THROW(BitmapData(0, 5), std::invalid_argument);
}

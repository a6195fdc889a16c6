// What a customer sees, looked at on the frames a headless run writes: the side chooser's zone
// labels on the red panel, the finished-design preview's bar labels and the step indicator's part
// label stand out from what lies behind them; the share chooser leaves the 3D frame in view; the
// part index fills a screen taller than 16:9, with its 3D frame inside the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "SeenTutorials.h"

using vesk::main::Launcher;

namespace {

// WCAG 2.x relative luminance of an 0xRRGGBB colour, and the contrast ratio of two colours.
double luminance(std::uint32_t rgb) {
  const auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ink of a label inside a box: the pixels that stand out from the box's commonest colour
// (what lies behind the label) by a contrast of 4.5 or more, their count and the height they span.
struct Ink {
  std::uint32_t ground = 0;
  int pixels = 0;
  int height = 0;
};

Ink inkIn(const runtime::bitmap::BitmapData& frame, int x0, int y0, int x1, int y1) {
  std::map<std::uint32_t, int> counts;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++counts[frame.getPixel(x, y) & 0xFFFFFF];
  Ink ink;
  ink.ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  int top = y1, bottom = y0 - 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (contrast(frame.getPixel(x, y) & 0xFFFFFF, ink.ground) >= 4.5) {
        ++ink.pixels;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ink.height = bottom >= top ? bottom - top + 1 : 0;
  return ink;
}

TEST(LookEndToEnd, LabelsStandOutFromWhatLiesBehindThemAndTheShareChooserLeavesTheFrameInView) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "menu_type"});
  // Device pixels of a 540 x 960 window (content scale 0.5).
  const auto script = vesk::testing::writeScript(dir.path(), "labels.txt",
                                                 "wait 150\ntap 270 880\nwait 90\n"  // terms
                                                 "tap 270 250\nwait 210\n"           // mode
                                                 "tap 270 200\nwait 300\n"           // a frame
                                                 "tap 270 550\nwait 60\nshot outer\n"
                                                 "tap 270 715\nwait 60\nshot inner\n"
                                                 "tap 340 715\nwait 200\nshot type\n"  // inner, left
                                                 "tap 45 40\nwait 120\n"               // back
                                                 "tap 270 880\nwait 240\nshot preview\n"  // fix
                                                 "tap 416 710\nwait 150\nshot share\n");  // share
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);

  // Again after that start: the gallery's first entry in its 3D preview, over the bar of like and share.
  const auto gallery = vesk::testing::writeScript(dir.path(), "gallery.txt",
                                                  "wait 150\ntap 490 40\nwait 60\ntap 200 330\nwait 120\nshot list\n"
                                                  "tap 270 300\nwait 240\nshot gallery\n");
  ASSERT_EQ(Launcher::run({"--script", gallery.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);

  struct Case {
    const char* frame;
    const char* what;
    int x0, y0, x1, y1;
    int minHeight;  // 0: only the contrast is checked
  };
  // The words under the chooser's symbols; the preview bar's three labels under their icons;
  // the step indicator's part label under the step numbers; the gallery preview bar's two labels;
  // the gallery list's author name beside its icon.
  const Case cases[] = {
      {"outer", "両側 on the outer panel", 95, 572, 175, 602, 0},
      {"outer", "左 on the outer panel", 315, 572, 360, 602, 0},
      {"outer", "右 on the outer panel", 450, 572, 495, 602, 0},
      {"inner", "両側 on the inner panel", 95, 733, 175, 763, 0},
      {"inner", "左 on the inner panel", 315, 733, 360, 763, 0},
      {"inner", "右 on the inner panel", 450, 733, 495, 763, 0},
      {"preview", "リセット", 73, 738, 183, 775, 11},
      {"preview", "保存", 218, 738, 328, 775, 11},
      {"preview", "シェア", 361, 738, 471, 775, 11},
      {"type", "内側・左", 200, 38, 340, 68, 11},
      {"gallery", "いいね", 165, 905, 225, 930, 11},
      {"gallery", "シェア", 315, 905, 375, 930, 11},
      {"list", "the first gallery row's author name", 105, 118, 200, 150, 11},
  };
  for (const auto& c : cases) {
    auto frame = runtime::bitmap::PngCodec::readFile(out / (std::string(c.frame) + ".png"));
    ASSERT_TRUE(frame) << c.frame;
    const Ink ink = inkIn(*frame, c.x0, c.y0, c.x1, c.y1);
    EXPECT_GT(ink.pixels, 40) << c.what << ": too little of it reaches a contrast of 4.5 against 0x" << std::hex
                              << ink.ground;
    if (c.minHeight) {
      EXPECT_GE(ink.height, c.minHeight) << c.what;
    }
  }
  // The grounds are the ones the labels are drawn on.
  auto outer = runtime::bitmap::PngCodec::readFile(out / "outer.png");
  EXPECT_TRUE(vesk::testing::near(inkIn(*outer, 95, 572, 175, 602).ground, 0xDA0024));
  auto preview = runtime::bitmap::PngCodec::readFile(out / "preview.png");
  EXPECT_TRUE(vesk::testing::near(inkIn(*preview, 73, 738, 183, 775).ground, 0x262626));

  // The chooser is open over the preview (its Twitter button red below the frame), and the
  // frame's green still shows, dimmed, above it.
  auto share = runtime::bitmap::PngCodec::readFile(out / "share.png");
  ASSERT_TRUE(share);
  EXPECT_GT(vesk::testing::redPixels(*share, 100, 670, 440, 705), 2000) << "the chooser is open";
  EXPECT_GT(vesk::testing::pixelsNear(*share, 0x134A2C, 0, 150, 540, 480, 24), 200) << "the frame behind it";
}

TEST(LookEndToEnd, OnAScreenTallerThanSixteenByNineThePartIndexReachesTheBottom) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2"});
  // Device pixels of a 480 x 1040 window (content scale 4/9, the stage 2340 high).
  const auto script = vesk::testing::writeScript(dir.path(), "tall.txt",
                                                 "wait 150\ntap 240 975\nwait 90\n"  // terms
                                                 "tap 240 222\nwait 210\n"           // mode
                                                 "tap 240 178\nwait 300\nshot index\n");
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "480x1040"}),
            0);
  auto index = runtime::bitmap::PngCodec::readFile(out / "index.png");
  ASSERT_TRUE(index);
  // The fix button (328 units, 146 px) ends on the last row of pixels.
  for (int y : {900, 1000, 1039}) EXPECT_TRUE(vesk::testing::near(index->getPixel(20, y), 0xDA0024)) << "y " << y;
  // Both rows stay where the list starts.
  EXPECT_GT(vesk::testing::redPixels(*index, 280, 470, 360, 510), 50) << "外側";
  EXPECT_GT(vesk::testing::redPixels(*index, 280, 614, 360, 654), 50) << "内側";
  // The 3D frame spans the screen's width as it does at 9:16: its green front and the dark
  // edges of its temples keep clear of both sides, under the colour button too.
  const auto darkIn = [&](int x0, int x1) {
    int n = 0;
    for (int y = 160; y < 400; ++y)
      for (int x = x0; x < x1; ++x)
        if ((index->getPixel(x, y) & 0xFF) < 0x60) ++n;
    return n;
  };
  EXPECT_EQ(vesk::testing::pixelsNear(*index, 0x134A2C, 0, 160, 48, 400, 24), 0) << "the front at the left side";
  EXPECT_EQ(darkIn(440, 480), 0) << "a temple at the right side";
  EXPECT_GT(vesk::testing::pixelsNear(*index, 0x134A2C, 48, 160, 432, 400, 24), 2000) << "the frame";
}

}  // namespace

// A fresh start run headless through the paint tool into the effect menu: a bold stroke, OK,
// the mesh, the strength dial turned to its right end, OK, and the part index.
#include <gtest/gtest.h>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "SeenTutorials.h"

using vesk::main::Launcher;

namespace {

using vesk::testing::near;

// Pixels of the print (device pixels 40..500 x 485..548) that are not the empty white face.
int painted(const runtime::bitmap::BitmapData& frame) {
  int n = 0;
  for (int y = 487; y < 546; ++y)
    for (int x = 42; x < 498; ++x)
      if (!near(frame.getPixel(x, y), 0xFFFFFF, 24)) ++n;
  return n;
}

// Print pixels that differ between two frames.
int changed(const runtime::bitmap::BitmapData& a, const runtime::bitmap::BitmapData& b) {
  int n = 0;
  for (int y = 487; y < 546; ++y)
    for (int x = 42; x < 498; ++x)
      if (!near(a.getPixel(x, y), b.getPixel(x, y), 24)) ++n;
  return n;
}

TEST(EffectsEndToEnd, StrokeOkMeshDialToTheRightOkAndThePartIndex) {
  vesk::testing::TempDir dir;
  // Every tutorial on this road was seen before.
  vesk::testing::markTutorialsSeen(dir.path() / "storage", {"title", "part", "part2", "menu_type", "custom_paint",
                                                            "custom_zoom", "menu_filter", "custom_effect"});
  // Device pixels of a 540 x 960 window (content scale 0.5): the effect menu's mesh block from
  // y 42 to 252, the dial's hub at (270, 885).
  const auto script = vesk::testing::writeScript(dir.path(), "effects.txt",
                                                 "wait 150\ntap 270 880\nwait 90\n"                  // terms
                                                 "tap 270 250\nwait 210\n"                           // mode
                                                 "tap 270 200\nwait 300\n"                           // a frame
                                                 "tap 270 550\nwait 60\ntap 340 550\nwait 200\n"     // outer, left
                                                 "tap 270 190\nwait 200\n"                           // paint
                                                 "tap 70 922\nwait 40\ntap 270 699\nwait 60\n"       // pen: bold
                                                 "drag 60 495 480 535 30\nwait 10\n"
                                                 "drag 60 535 480 495 30\nwait 10\nshot line\n"
                                                 "tap 470 42\nwait 120\nshot filter\n"               // OK
                                                 "tap 270 200\nwait 150\nshot shake\n"               // mesh
                                                 "press 0 270 885\nwait 5\nmove 0 330 880\nmove 0 430 885\nwait 5\n"
                                                 "release 0 430 885\nwait 10\nshot released\nwait 20\nshot effect\n"
                                                 "tap 470 42\nwait 200\nshot index\n");             // OK
  const auto out = dir.path() / "frames";
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", (dir.path() / "storage").string(), "--out",
                           out.string(), "--size", "540x960"}),
            0);
  const auto read = [&](const char* name) { return runtime::bitmap::PngCodec::readFile(out / (std::string(name) + ".png")); };

  auto line = read("line");
  const int stroke = painted(*line);
  EXPECT_GT(stroke, 2000);

  auto filter = read("filter");
  EXPECT_GT(vesk::testing::redPixels(*filter, 420, 20, 530, 64), 100) << "the header's skip";
  EXPECT_EQ(painted(*filter), 0) << "no canvas under the effect menu";

  auto shake = read("shake");
  EXPECT_NEAR(painted(*shake), stroke, stroke / 20) << "value 0 shows the layer unchanged";
  EXPECT_GT(vesk::testing::redPixels(*shake, 240, 855, 300, 915), 500) << "the dial's hub";

  // The strength is applied 250 ms after the release.
  auto released = read("released");
  EXPECT_NEAR(painted(*released), stroke, stroke / 20);
  EXPECT_GT(vesk::testing::redPixels(*released, 380, 760, 420, 880), 500) << "the gauge at its right end";
  auto effect = read("effect");
  const int differs = changed(*released, *effect);
  EXPECT_GT(differs, stroke / 4) << "the meshed print differs from the layer";

  auto index = read("index");
  EXPECT_TRUE(near(index->getPixel(20, 930), 0xDA0024)) << "the part index's fix button";
}

}  // namespace

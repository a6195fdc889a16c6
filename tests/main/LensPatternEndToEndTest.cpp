// A fresh start run headless into the lens pattern tool. No control of the app leads there:
// the script reaches it as a page's link would, from the terms page over the part index of a
// sunglass design. With no collaboration set in work the tool shows the lens print and its bar
// only, and finish returns to the part index.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "SeenTutorials.h"

using vesk::main::Launcher;

namespace {

using vesk::testing::near;
using vesk::testing::pixelsNear;

TEST(LensPatternEndToEnd, ThePageLinkOpensTheToolWithItsBarAndFinishReturnsToThePartIndex) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "custom_zoom"});
  // Device pixels of a 540 x 960 window: the side menu at (470, 28), its footer's terms at
  // (135, 857), the header's finish at (462, 42), the tool bar at y 890.
  const auto script = vesk::testing::writeScript(dir.path(), "pattern.txt",
                                                 "wait 150\ntap 270 880\nwait 90\n"   // terms
                                                 "tap 270 700\nwait 170\n"           // sunglasses
                                                 "tap 270 200\nwait 400\n"           // a frame: the lens menu
                                                 "tap 462 42\nwait 240\n"            // finish: the part index
                                                 "tap 470 28\nwait 60\n"             // the side menu
                                                 "tap 135 857\nwait 120\n"           // the terms page
                                                 "page {\"data\":{\"href\":\"sunglass_custom/pattern\"}}\n"
                                                 "wait 200\nshot pattern\n"
                                                 "tap 462 42\nwait 240\nshot part\n");  // finish
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);
  const auto read = [&](const char* name) { return runtime::bitmap::PngCodec::readFile(out / (std::string(name) + ".png")); };

  auto pattern = read("pattern");
  EXPECT_GT(pixelsNear(*pattern, 0x333333, 160, 850, 480, 935, 30), 300) << "reset, reflect and close";
  EXPECT_GT(pixelsNear(*pattern, 0xDDDDDD, 60, 850, 150, 935, 20), 50) << "the empty picker's disc";
  EXPECT_TRUE(near(pattern->getPixel(137, 513), 0xFFFFFF)) << "an empty lens print, no pattern";
  EXPECT_TRUE(near(pattern->getPixel(462, 42), 0xDA0024, 20)) << "the header's finish";

  auto part = read("part");
  EXPECT_TRUE(near(part->getPixel(20, 930), 0xDA0024)) << "the part index's fix button";
}

}  // namespace

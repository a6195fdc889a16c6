// A fresh start run headless into the paint tool through the tool-type menu: fill, a colour
// from the sheet in fill mode, the eraser, clear all, a bold pen line, OK to the effect menu,
// its skip to the part index, and the next visit with the committed line as backdrop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "SeenTutorials.h"

using vesk::main::Launcher;

namespace {

using vesk::testing::near;
using vesk::testing::pixelsNear;

constexpr std::uint32_t BROWN = 0x7F6B4E;  // swatch 6 of the colour sheet

TEST(PaintEndToEnd, FillSheetColourEraserClearPenOkSkipAndTheNextVisit) {
  vesk::testing::TempDir dir;
  // Every tutorial on this road was seen before.
  const auto storage = dir.path() / "storage";
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "menu_type", "custom_paint", "custom_zoom",
                                             "menu_filter"});
  // Device pixels of a 540 x 960 window (content scale 0.5): the tool bar at y 922, the
  // print from y 485 to 548.
  const auto script = vesk::testing::writeScript(dir.path(), "paint.txt",
                                                 "wait 150\ntap 270 880\nwait 90\n"                  // terms
                                                 "tap 270 250\nwait 210\n"                           // mode
                                                 "tap 270 200\nwait 300\n"                           // a frame
                                                 "tap 270 550\nwait 60\ntap 340 550\nwait 200\n"     // outer, left
                                                 "tap 270 190\nwait 200\nshot paint\n"               // paint
                                                 "tap 170 922\nwait 30\nshot fill\n"                 // fill
                                                 "tap 470 922\nwait 40\ntap 162 807\nwait 30\nshot sheet\n"
                                                 "tap 270 300\nwait 40\n"                            // outside
                                                 "tap 270 922\nwait 20\ndrag 100 515 440 515 20\nwait 10\nshot erase\n"
                                                 "tap 370 922\nwait 20\nshot clear\n"                // clear all
                                                 "tap 70 922\nwait 40\ntap 270 699\nwait 60\n"       // pen: bold
                                                 "drag 80 500 460 530 30\nwait 10\nshot line\n"
                                                 "tap 470 42\nwait 120\nshot filter\n"               // OK
                                                 "tap 470 42\nwait 200\nshot index\n"                // skip
                                                 "tap 270 550\nwait 60\ntap 340 550\nwait 200\n"
                                                 "tap 270 190\nwait 200\nshot again\n");
  const auto out = dir.path() / "frames";
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out",
                           out.string(), "--size", "540x960"}),
            0);
  const auto read = [&](const char* name) { return runtime::bitmap::PngCodec::readFile(out / (std::string(name) + ".png")); };

  auto paint = read("paint");
  EXPECT_TRUE(near(paint->getPixel(270, 515), 0xFFFFFF)) << "an empty face";
  EXPECT_GT(vesk::testing::redPixels(*paint, 50, 900, 90, 945), 50) << "the pen's selection mark";

  auto fill = read("fill");
  EXPECT_TRUE(near(fill->getPixel(270, 530), 0x6BBDB8));
  auto sheet = read("sheet");
  EXPECT_TRUE(near(sheet->getPixel(270, 500), BROWN)) << "fill mode refills with the sheet's colour";
  EXPECT_TRUE(near(sheet->getPixel(20, 700), 0x000000, 30)) << "the sheet is open";

  auto erase = read("erase");
  EXPECT_TRUE(near(erase->getPixel(270, 515), 0xFFFFFF)) << "erased down to the empty face";
  EXPECT_TRUE(near(erase->getPixel(270, 540), BROWN));

  auto clear = read("clear");
  EXPECT_EQ(pixelsNear(*clear, BROWN, 40, 485, 500, 548, 12), 0);

  auto line = read("line");
  EXPECT_GT(pixelsNear(*line, BROWN, 40, 485, 500, 548, 30), 2000);

  auto filter = read("filter");
  EXPECT_EQ(pixelsNear(*filter, BROWN, 0, 100, 540, 960, 12), 0) << "no canvas on the effect menu";

  auto index = read("index");
  EXPECT_TRUE(near(index->getPixel(20, 930), 0xDA0024)) << "the part index's fix button";

  auto again = read("again");
  EXPECT_GT(pixelsNear(*again, BROWN, 40, 485, 500, 548, 30), 2000) << "the committed line as backdrop";
}

}  // namespace

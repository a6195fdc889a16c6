// A fresh start run headless into the lens editor through the mode and sunglass title: a
// two-tone photo picked, turned black and white and closed into the print; "VESK" typed and
// closed; a pen line on the left lens copied onto the right and closed; finish, the fix
// button and the cart, which saves the design with its lens print.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "main/Launcher.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "SeenTutorials.h"

using vesk::main::Launcher;
namespace fs = std::filesystem;

namespace {

using vesk::testing::near;
using vesk::testing::pixelsNear;

// 300 x 200: the left half light (blue 0xD0, white once picked), the right half dark (blue
// 0x30, black), a quarter of it half transparent.
void writeTwoTone(const fs::path& file) {
  runtime::bitmap::BitmapData photo(300, 200, true, 0);
  photo.fillRect({0, 0, 150, 200}, 0xFFF0E0D0);
  photo.fillRect({150, 0, 150, 200}, 0xFF102030);
  photo.fillRect({150, 0, 150, 50}, 0x80102030);
  runtime::bitmap::PngCodec::writeFile(photo, file);
}

TEST(LensEndToEnd, PhotoTextPenCopyCloseFinishAndTheSavedLensPrint) {
  vesk::testing::TempDir dir;
  writeTwoTone(dir.path() / "two.png");
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  // Every tutorial on this road was seen before.
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "custom_text", "custom_photo", "custom_paint",
                                             "custom_zoom"});
  // Device pixels of a 540 x 960 window (content scale 0.5): tool bars at y 922, the lens
  // print from x 27 and y 439, 486 x 157; the sheets' buttons at y 710.
  const auto script = vesk::testing::writeScript(dir.path(), "lens.txt",
                                                 "wait 150\ntap 270 880\nwait 90\n"              // terms
                                                 "tap 270 700\nwait 170\n"                    // sunglasses
                                                 "tap 270 200\nwait 400\nshot menu\n"            // a frame
                                                 "tap 435 922\nwait 200\nshot photo\n"           // photo tool
                                                 "tap 105 922\nwait 5\npick two.png\nwait 30\nshot picked\n"
                                                 "tap 435 922\nwait 100\n"                       // close
                                                 "tap 325 922\nwait 200\ntype VESK\nwait 10\nshot typed\n"  // text
                                                 "tap 435 922\nwait 100\n"                       // close
                                                 "tap 105 922\nwait 200\n"                       // pen
                                                 "drag 60 480 200 480 20\nwait 10\nshot line\n"
                                                 "tap 325 922\nwait 60\nshot panel\n"            // copy panel
                                                 "tap 82 710\nwait 60\nshot copied\n"            // copy to right
                                                 "tap 435 922\nwait 100\nshot back\n"            // close
                                                 "tap 462 42\nwait 240\nshot part\n"             // finish
                                                 "tap 270 880\nwait 240\n"                       // fix
                                                 "tap 270 880\nwait 400\n");                     // cart: saves
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);
  const auto read = [&](const char* name) { return runtime::bitmap::PngCodec::readFile(out / (std::string(name) + ".png")); };

  auto menu = read("menu");
  EXPECT_TRUE(near(menu->getPixel(137, 513), 0xFFFFFF)) << "an empty lens print";
  EXPECT_GT(pixelsNear(*menu, 0x111111, 0, 880, 540, 960, 30), 300) << "the four tool buttons";

  auto picked = read("picked");
  EXPECT_TRUE(near(picked->getPixel(137, 513), 0xFFFFFF)) << "the light half turned white";
  EXPECT_TRUE(near(picked->getPixel(402, 513), 0x000000)) << "the dark half turned black";
  EXPECT_TRUE(near(picked->getPixel(402, 380), 0x000000)) << "the photo overhangs the print (3:2 from y -167)";

  auto typed = read("typed");
  EXPECT_GT(pixelsNear(*typed, 0x000000, 40, 470, 200, 520, 40), 150) << "VESK on the left lens";

  auto line = read("line");
  EXPECT_TRUE(near(line->getPixel(130, 480), 0x000000, 30)) << "the pen line over the pale print";
  EXPECT_TRUE(near(line->getPixel(130, 520), 0xFFFFFF, 10));
  auto panel = read("panel");
  EXPECT_GT(pixelsNear(*panel, 0xF4F4F4, 0, 640, 540, 760, 4), 5000) << "the copy panel's buttons";
  auto copied = read("copied");
  EXPECT_LT(pixelsNear(*copied, 0xF4F4F4, 0, 640, 540, 760, 4), 1000) << "the panel closed";
  auto part = read("part");
  EXPECT_TRUE(near(part->getPixel(20, 930), 0xDA0024)) << "the part index's fix button";

  fs::path lens;
  for (auto& e : fs::recursive_directory_iterator(storage / "application_storage" / "projects"))
    if (e.path().filename() == "sunglass_lens.png") lens = e.path();
  ASSERT_FALSE(lens.empty()) << "the design was saved with its lens print";
  auto print = runtime::bitmap::PngCodec::readFile(lens);
  ASSERT_EQ(print->width(), 1558);
  ASSERT_EQ(print->height(), 504);
  // The drag's y 480 is print row 132, its x 130 print column 330.
  EXPECT_EQ(print->getPixel32(330, 132), 0xFF000000u) << "the pen line on the left lens";
  EXPECT_EQ(print->getPixel32(330, 300), 0xFFFFFFFFu) << "the photo's white half";
  int text = 0;
  for (int y = 165; y < 235; ++y)
    for (int x = 80; x < 500; ++x) text += print->getPixel32(x, y) == 0xFF000000u;
  EXPECT_GT(text, 500) << "the typed text at its print pixels";
  EXPECT_EQ(print->getPixel32(1200, 300), 0xFF000000u) << "the photo's black half";
  EXPECT_EQ(print->getPixel32(1200, 20), 0xFF000000u) << "half transparent: judged by its straight blue";
}

}  // namespace

// A fresh start run headless into the lens pattern tool. No control of the app leads there:
// the script reaches it as a page's link would, from the terms page over the part index of a
// sunglass design. With no collaboration set in work the tool shows the lens print and its bar
// only, and finish returns to the part index; with a set put in work by the stamp group
// picker its lens patterns are listed, placed, finished and saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// The stamp group picker puts the star set in work (its stamp tool closed unused); the link
// then opens the pattern tool on that set, whose first lens pattern is chosen from the sheet,
// finished and saved with the design.
TEST(LensPatternEndToEnd, ASetPutInWorkByThePickerListsItsLensPatternsAndTheChosenOneIsSaved) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "custom_zoom"});
  // The stamp button at (215, 922); the bars' pickers at (105, 889), their close at (435, 889);
  // the sheet's first icon at (83, 717).
  const std::string choose = "page {\"data\":{\"psGroupId\":\"20000001\"}}\n";
  const auto script = vesk::testing::writeScript(
      dir.path(), "set.txt",
      "wait 150\ntap 270 880\nwait 90\ntap 270 700\nwait 170\ntap 270 200\nwait 400\n"
      "tap 215 922\nwait 90\n" + choose + "wait 60\n" + choose + "wait 150\n"  // picker: the star set
      "tap 435 889\nwait 120\n"                                                 // stamp tool closed
      "tap 462 42\nwait 240\ntap 470 28\nwait 60\ntap 135 857\nwait 120\n"      // part index, terms page
      "page {\"data\":{\"href\":\"sunglass_custom/pattern\"}}\nwait 200\n"
      "tap 105 889\nwait 90\ntap 83 717\nwait 120\nshot placed\n"               // the first pattern
      "tap 462 42\nwait 240\n"                                                  // finish
      "tap 270 880\nwait 240\ntap 270 880\nwait 400\n");                        // fix, cart: saves
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);
  auto placed = runtime::bitmap::PngCodec::readFile(out / "placed.png");
  ASSERT_TRUE(placed);
  EXPECT_GT(pixelsNear(*placed, 0xE06090, 60, 450, 220, 525, 40), 1500) << "the pattern over the left lens";
  EXPECT_GT(pixelsNear(*placed, 0xE06090, 320, 450, 480, 525, 40), 1500) << "and over the right one";

  std::filesystem::path folder;
  for (auto& e : std::filesystem::recursive_directory_iterator(storage / "application_storage" / "projects"))
    if (e.path().filename() == "collaboration.json") folder = e.path().parent_path();
  ASSERT_FALSE(folder.empty()) << "the design was saved with its collaboration record";
  std::ifstream in(folder / "collaboration.json");
  const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(record.find(R"("psGroupId":"20000001")"), std::string::npos) << record;
  EXPECT_NE(record.find(R"("patternLens":["SP)"), std::string::npos) << record;
  EXPECT_NE(record.find(R"("stampLens":[])"), std::string::npos) << record;
  auto print = runtime::bitmap::PngCodec::readFile(folder / "sunglass_lens.png");
  ASSERT_TRUE(print);
  int pattern = 0;
  for (int y = 20; y < 120; ++y)
    for (int x = 100; x < 500; ++x) pattern += near(print->getPixel(x, y), 0xE06090, 40) ? 1 : 0;
  EXPECT_GT(pattern, 5000) << "the pattern committed into the lens print";
}

}  // namespace

// A fresh start run headless to the stamp group picker: the mode, the sunglasses, a frame, the
// lens tool menu's stamp button; `page` lines answer for the list and the detail page, and the
// confirmed group opens "sunglass_custom/stamp".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "SeenTutorials.h"

using vesk::main::Launcher;

namespace {

using vesk::testing::near;
using vesk::testing::pixelsNear;

// Runs the launcher headless from a fresh storage to the stamp tool, answering the picker's web
// pages with scripted `page` lines, and judges the result from frames, the log and saved files.
// The first test checks the picker's screens and that confirming a group opens the tool. The later
// ones share a helper that replays the same road without shots, then place stamps: one is
// committed and saved with the design, while two on the same spot are flagged and cannot be
// closed. Tap positions and waits depend on the 540 x 960 window.
TEST(StampPickerScriptEndToEnd, TheStampButtonsPickerConfirmsAGroupIntoTheStampTool) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  // Must come before the launch, since the script has no taps that would dismiss a tutorial.
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "custom_zoom"});
  // Device pixels of a 540 x 960 window (content scale 0.5): the stamp button at (215, 922),
  // the picker's close button at (497, 42).
  const auto script = vesk::testing::writeScript(dir.path(), "stamp.txt",
                                                 "wait 150\ntap 270 880\nwait 90\n"   // terms
                                                 "tap 270 700\nwait 170\n"            // sunglasses
                                                 "tap 270 200\nwait 400\nshot menu\n"  // a frame
                                                 "tap 215 922\nwait 90\nshot list\n"   // the picker
                                                 "page {\"data\":{\"psGroupId\":\"20000001\"}}\nwait 60\nshot detail\n"
                                                 "page {\"data\":{\"psGroupId\":\"20000001\"}}\nwait 150\n"
                                                 "shot stamp\n");
  std::string logged;
  // The lambda writes to a local string by reference, so the old sink has to be back before this
  // test returns.
  auto previous = runtime::core::Log::setSink(
      [&logged](runtime::core::Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
  runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
  const int code = Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                                  "--size", "540x960"});
  // Restored ahead of the ASSERT on the exit code, because a failing ASSERT returns at once and
  // would leave the sink pointing at a dead string.
  runtime::core::Log::setSink(previous);
  runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Info);
  ASSERT_EQ(code, 0);
  const auto read = [&](const char* name) { return runtime::bitmap::PngCodec::readFile(out / (std::string(name) + ".png")); };

  auto menu = read("menu");
  ASSERT_TRUE(menu);
  EXPECT_GT(pixelsNear(*menu, 0x111111, 0, 880, 540, 960, 30), 300) << "the tool buttons";
  // Over the menu: white below the header (no page is drawn headless), the close button red.
  for (const char* name : {"list", "detail"}) {
    SCOPED_TRACE(name);
    auto frame = read(name);
    ASSERT_TRUE(frame);
    // The area holds 540 x 860 = 464,400 pixels and more than 459,000 must be white, so fewer than
    // 5,400 may differ. Tool buttons showing through would use up that margin.
    EXPECT_GT(pixelsNear(*frame, 0xFFFFFF, 0, 100, 540, 960, 4), 540 * 850) << "the tool bar is covered";
    EXPECT_GT(pixelsNear(*frame, 0xDA0024, 470, 15, 525, 70, 40), 150) << "the close button";
    EXPECT_EQ(pixelsNear(*frame, 0xDA0024, 400, 15, 460, 70, 40), 0) << "the header's finish is masked";
  }
  auto stamp = read("stamp");
  ASSERT_TRUE(stamp);
  // The same rectangle had no red at all while the picker was open, so red here shows that the
  // header is uncovered again.
  EXPECT_GT(pixelsNear(*stamp, 0xDA0024, 400, 15, 460, 70, 40), 500) << "the picker is gone: finish shows";
  EXPECT_NE(logged.find("遷移先 sunglass_custom/stamp"), std::string::npos);
}

}  // namespace

namespace {

// The road of the test above up to the stamp tool of a confirmed group.
std::string toTheStampToolOf(const std::string& group) {
  // Sent twice by the script: the first answer picks the group in the list, the second confirms it
  // on the detail page.
  const std::string choose = "page {\"data\":{\"psGroupId\":\"" + group + "\"}}\n";
  return "wait 150\ntap 270 880\nwait 90\n"  // terms
         "tap 270 700\nwait 170\n"           // sunglasses
         "tap 270 200\nwait 400\n"           // a frame
         "tap 215 922\nwait 90\n" +          // the picker
         choose + "wait 60\n" + choose + "wait 150\n";
}

// Device pixels: the stamp picker button at (105, 889), the sheet's first icon at (83, 717),
// close at (435, 889); the lens print from (27, 439), 486 x 157.
constexpr const char* FIRST_STAMP = "tap 105 889\nwait 90\ntap 83 717\nwait 90\n";

TEST(StampPickerScriptEndToEnd, TheFirstStampOfTheStarSetIsClosedIntoTheLeftLensAndSaved) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "custom_zoom"});
  // The stamp is placed and then closed into the lens before finish, fix and cart, so the saved
  // print can be compared with what the frames showed.
  const auto script = vesk::testing::writeScript(
      dir.path(), "star.txt",
      toTheStampToolOf("20000001") + FIRST_STAMP + "shot placed\n"
      "tap 435 889\nwait 120\nshot menu\n"   // close
      "tap 462 42\nwait 240\n"               // finish
      "tap 270 880\nwait 240\n"              // fix
      "tap 270 880\nwait 400\n");            // cart: saves
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);
  const auto read = [&](const char* name) { return runtime::bitmap::PngCodec::readFile(out / (std::string(name) + ".png")); };
  auto placed = read("placed");
  auto menu = read("menu");
  ASSERT_TRUE(placed && menu);
  EXPECT_TRUE(near(placed->getPixel(140, 520), 0xDC323C, 20)) << "the red star over the left lens";
  EXPECT_TRUE(near(placed->getPixel(400, 520), 0xFFFFFF)) << "nothing on the right lens";
  // The veil is half white: each channel of 0xDC323C moves midway to 255, so 220 becomes 238, 50
  // becomes 153 and 60 becomes 158, which is 0xEE999E.
  EXPECT_TRUE(near(menu->getPixel(140, 520), 0xEE999E, 20)) << "committed: pale under the tool menu's veil";
  EXPECT_TRUE(near(menu->getPixel(400, 520), 0xFFFFFF));

  std::filesystem::path folder;
  // The design's folder name is not known beforehand, so it is found through the record inside it;
  // an empty path means nothing was saved.
  for (auto& e : std::filesystem::recursive_directory_iterator(storage / "application_storage" / "projects"))
    if (e.path().filename() == "collaboration.json") folder = e.path().parent_path();
  ASSERT_FALSE(folder.empty()) << "the design was saved with its collaboration record";
  std::ifstream in(folder / "collaboration.json");
  const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A plain text search, so it relies on the record being written without spaces after the colons.
  EXPECT_NE(record.find(R"("psGroupId":"20000001")"), std::string::npos) << record;
  EXPECT_NE(record.find(R"("stampLens":["S0003"])"), std::string::npos) << record;
  auto print = runtime::bitmap::PngCodec::readFile(folder / "sunglass_lens.png");
  ASSERT_TRUE(print);
  // Device (140, 520) is print pixel (362, 260).
  EXPECT_TRUE(near(print->getPixel(362, 260), 0xDC323C, 20)) << std::hex << print->getPixel(362, 260);
  // The print has about 3.2 pixels for each device pixel, counted from x 27. Device x 400 gives
  // (400 - 27) * 3.2 = 1194, so this probe matches the blank spot checked on the right lens.
  EXPECT_TRUE(near(print->getPixel(1200, 260), 0xFFFFFF)) << std::hex << print->getPixel(1200, 260);
}

TEST(StampPickerScriptEndToEnd, StackedStampsOfTheHeartSetAreBoxedAndCloseIsRefused) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "custom_zoom"});
  // Running FIRST_STAMP twice puts the same stamp on the same place, which makes the stack. The
  // close tap that follows is the one expected to be refused.
  const auto script = vesk::testing::writeScript(
      dir.path(), "heart.txt",
      toTheStampToolOf("20000002") + FIRST_STAMP + FIRST_STAMP + "shot stacked\n"
      "tap 435 889\nwait 30\nshot refused\n");
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);
  const auto read = [&](const char* name) { return runtime::bitmap::PngCodec::readFile(out / (std::string(name) + ".png")); };
  auto stacked = read("stacked");
  auto refused = read("refused");
  ASSERT_TRUE(stacked && refused);
  // The print ends at y 439 + 157 = 596, so this point lies just below it and would be white
  // without the warning box.
  EXPECT_FALSE(near(stacked->getPixel(60, 600), 0xFFFFFF, 8)) << std::hex << stacked->getPixel(60, 600);
  // The patch is 20 x 20, so more than 300 of its 400 pixels must have the box's pale red.
  EXPECT_GT(pixelsNear(*stacked, 0xFFD0D0, 50, 590, 70, 610, 16), 300) << "the red box below the heart";
  EXPECT_GT(pixelsNear(*stacked, 0xDA0024, 100, 615, 440, 645, 40), 3000) << "the message below the print";
  // The region covers 450 x 245 = 110,250 pixels and over half must be red, far more than the
  // message strip alone could supply.
  EXPECT_GT(pixelsNear(*refused, 0xDA0024, 45, 355, 495, 600, 40), 60000) << "the refusal's alert";
}

}  // namespace

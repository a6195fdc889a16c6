// The executable headless from a fresh storage root along the frame choice: the mode choice,
// the first-run swipe tutorial, the eyeglass carousel (a swipe, a sold-out colour, a pick
// that opens the part index), a second road without the tutorial, and the sunglass road to
// the lens editor; the first-run tutorials on their own; read from the frames and storage files
// it wrote.
#include <gtest/gtest.h>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

namespace {

using vesk::main::Launcher;
using vesk::testing::near;
using vesk::testing::pixelsNear;
using vesk::testing::readJson;
using vesk::testing::redPixels;
using vesk::testing::writeScript;

// Three swipes to the last page of a swipe tutorial, then its close button (the clip's
// (0, 1540) on a 540 x 960 stage).
#define SWIPE_THROUGH                                                                        \
  "drag 450 500 100 500 10\nwait 30\ndrag 450 500 100 500 10\nwait 30\n"                   \
  "drag 450 500 100 500 10\nwait 30\ntap 270 825\n"

constexpr std::uint32_t GREEN = 0x2A4A3A;  // the first colour of KVA-22B-418
constexpr std::uint32_t NAVY = 0x3A3A6A;   // its second

// Pixels tinted towards the app's red (thin rules come out as a light pink).
int reddish(const runtime::bitmap::BitmapData& frame, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const auto p = frame.getPixel(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      n += r > 200 && r - g > 40 && r - b > 25;
    }
  return n;
}

class TitleEndToEnd : public ::testing::Test {
 protected:
  int run(const std::string& name, const std::string& script) {
    return Launcher::run({"--script", writeScript(dir.path(), name, script).string(), "--storage", storage.string(),
                          "--out", out.string(), "--size", "540x960"});
  }
  std::unique_ptr<runtime::bitmap::BitmapData> shot(const std::string& name) {
    return runtime::bitmap::PngCodec::readFile(out / (name + ".png"));
  }
  std::filesystem::path flag(const char* name) const { return storage / "application_storage" / name; }

  vesk::testing::TempDir dir;
  std::filesystem::path storage = dir.path() / "storage";
  std::filesystem::path out = dir.path() / "frames";
};

TEST_F(TitleEndToEnd, ModeTutorialCarouselSoldOutAndThePartIndexThenAStraightSecondRoadAndTheSunglassRoad) {
  ASSERT_EQ(run("first.txt",
                "wait 150\ntap 270 880\nwait 90\nshot mode\n"
                "tap 270 300\nwait 80\nshot tutorial\n"    // eyeglasses: the tutorial holds the road
                SWIPE_THROUGH
                "wait 120\nshot dimmed\n"                  // the title screen's own tutorial over it
                "wait 700\nshot title\n"                   // its timeouts ran out: the carousel
                "drag 400 200 280 200 12\nwait 40\nshot swiped\n"
                "tap 270 800\nwait 40\nshot soldout\n"     // PVA-22B-254-03
                "tap 60 571\nwait 60\n"                    // the alert's button, beside the pictures
                "tap 270 200\nwait 800\nshot part\n"),   // after the part index's own tutorial
            0);
  auto mode = shot("mode");
  EXPECT_GT(redPixels(*mode, 150, 20, 400, 70), 200);           // "モード選択"
  EXPECT_GT(pixelsNear(*mode, 0x1B2F6B, 60, 150, 480, 330), 2000);  // the eyeglasses of the artwork
  EXPECT_GT(pixelsNear(*mode, 0x1F86C8, 60, 480, 480, 700), 5000);  // the sunglass lenses

  auto tutorial = shot("tutorial");
  for (auto [x, y] : {std::pair{20, 10}, {270, 500}, {520, 940}}) EXPECT_TRUE(near(tutorial->getPixel(x, y), 0xFFFFFF, 1));

  // The title tutorial dims the screen below the status bar and shows its first caption.
  auto dimmed = shot("dimmed");
  EXPECT_LT(pixelsNear(*dimmed, 0xFFFFFF, 0, 300, 540, 960, 10), 2000);
  EXPECT_GT(pixelsNear(*dimmed, 0xFFFFFF, 0, 400, 540, 560, 10), 200) << "the white caption";
  EXPECT_EQ(readJson(flag("tutorial_title")), nlohmann::json::parse(R"({"completed":true})"));

  auto title = shot("title");
  EXPECT_GT(redPixels(*title, 150, 20, 400, 70), 200);  // "フレーム選択"
  EXPECT_GT(reddish(*title, 55, 90, 65, 900), 750);  // the rule at x 120 down all four rows
  EXPECT_GT(reddish(*title, 0, 290, 540, 296), 450);  // the rule under row 0
  EXPECT_GT(pixelsNear(*title, GREEN, 90, 120, 440, 270, 20), 2000);
  EXPECT_EQ(pixelsNear(*title, NAVY, 90, 120, 440, 270, 20), 0);

  auto swiped = shot("swiped");  // row 0 now centres its second colour
  EXPECT_EQ(pixelsNear(*swiped, GREEN, 90, 120, 440, 270, 20), 0);
  EXPECT_GT(pixelsNear(*swiped, NAVY, 90, 120, 440, 270, 20), 2000);
  EXPECT_GT(pixelsNear(*swiped, GREEN, 90, 330, 440, 480, 20), 2000) << "the other rows stay";

  auto soldout = shot("soldout");  // the alert's red panel over the dimmed screen
  EXPECT_GT(redPixels(*soldout, 60, 360, 480, 520), 40000);

  auto part = shot("part");  // "menu/part/index": the step indicator in the header, no title
  EXPECT_GT(redPixels(*part, 215, 8, 325, 38), 250);  // step 1 of the indicator in red
  EXPECT_EQ(redPixels(*part, 150, 40, 210, 70), 0);
  EXPECT_EQ(readJson(flag("glasses_tutorial")), nlohmann::json::parse(R"({"visited":true})"));
  EXPECT_FALSE(std::filesystem::exists(flag("sunglasses_tutorial")));

  // The second road follows the slide straight to the carousel.
  ASSERT_EQ(run("second.txt", "wait 150\ntap 270 300\nwait 60\nshot straight\n"), 0);
  auto straight = shot("straight");
  EXPECT_GT(redPixels(*straight, 150, 20, 400, 70), 200);
  EXPECT_TRUE(near(straight->getPixel(20, 10), 0xF9F9F9, 2)) << "no tutorial page over the header";

  // Sunglasses: their own tutorial, the ten-row list, then the lens editor.
  ASSERT_EQ(run("third.txt",
                "wait 150\ntap 270 700\nwait 80\nshot suntutorial\n"
                SWIPE_THROUGH "wait 120\nshot suntitle\n"
                "tap 270 200\nwait 400\nshot lens\n"),
            0);
  EXPECT_TRUE(near(shot("suntutorial")->getPixel(20, 10), 0xFFFFFF, 1));
  auto suntitle = shot("suntitle");
  EXPECT_GT(redPixels(*suntitle, 150, 20, 400, 70), 200);
  EXPECT_GT(pixelsNear(*suntitle, 0x28B0F0, 60, 500, 480, 900, 30), 1500);  // row 3's blue frame
  auto lens = shot("lens");  // "sunglass_custom/index": the finish button, no title
  EXPECT_GT(redPixels(*lens, 400, 20, 525, 64), 3000);
  EXPECT_EQ(redPixels(*lens, 150, 20, 380, 70), 0);
  EXPECT_EQ(readJson(flag("sunglasses_tutorial")), nlohmann::json::parse(R"({"visited":true})"));
}

// The first-run tutorials alone: the eyeglass swipe tutorial leafed through by three drags and
// closed, the title screen dimmed by its own tutorial until its timeouts have run out, and a
// second start that shows neither.
TEST_F(TitleEndToEnd, SwipeTutorialThenTheDimmedTitleOnceAndNeitherOnASecondStart) {
  ASSERT_EQ(run("first.txt",
                "wait 150\ntap 270 880\nwait 90\n"   // the terms accepted
                "tap 270 300\nwait 80\nshot page1\n"  // eyeglasses
                "tap 270 825\nwait 40\nshot stillpage1\n"  // the close button counts only on the last page
                "drag 450 500 100 500 10\nwait 30\nshot page2\n"
                "drag 450 500 100 500 10\nwait 30\n"
                "drag 450 500 100 500 10\nwait 30\nshot page4\n"
                "tap 270 825\nwait 120\nshot dimmed\n"
                "wait 700\nshot title\n"),
            0);
  // Page 1 in the app's red on white, its number in the red disc; page 2 after one drag.
  auto page1 = shot("page1");
  EXPECT_TRUE(near(page1->getPixel(20, 500), 0xFFFFFF, 1));
  EXPECT_GT(redPixels(*page1, 225, 135, 315, 225), 3000);
  EXPECT_GT(redPixels(*page1, 90, 590, 450, 650), 1000) << "the page's title";
  EXPECT_GT(redPixels(*shot("stillpage1"), 225, 135, 315, 225), 3000);
  auto page2 = shot("page2");
  EXPECT_GT(redPixels(*page2, 10, 455, 60, 505), 800) << "the left arrow shows from page 2";
  EXPECT_GT(redPixels(*page2, 225, 135, 315, 225), 3000);
  auto page4 = shot("page4");
  EXPECT_LT(redPixels(*page4, 480, 455, 530, 505), 50) << "no right arrow on the last page";

  // Closed: the eyeglass title under its own tutorial, dimmed with a white caption.
  EXPECT_EQ(readJson(flag("glasses_tutorial")), nlohmann::json::parse(R"({"visited":true})"));
  auto dimmed = shot("dimmed");
  EXPECT_LT(pixelsNear(*dimmed, 0xFFFFFF, 0, 300, 540, 960, 10), 2000);
  EXPECT_GT(pixelsNear(*dimmed, 0xFFFFFF, 0, 400, 540, 560, 10), 200) << "the white caption";
  EXPECT_EQ(readJson(flag("tutorial_title")), nlohmann::json::parse(R"({"completed":true})"));
  auto title = shot("title");
  EXPECT_GT(redPixels(*title, 150, 20, 400, 70), 200) << "the header, bright again";
  EXPECT_GT(pixelsNear(*title, 0xFFFFFF, 0, 300, 540, 960, 10), 50000);

  // A second start: straight to the carousel, nothing dimmed.
  ASSERT_EQ(run("second.txt", "wait 150\ntap 270 300\nwait 60\nshot straight\nwait 120\nshot later\n"), 0);
  for (const char* name : {"straight", "later"}) {
    auto frame = shot(name);
    EXPECT_GT(redPixels(*frame, 150, 20, 400, 70), 200) << name;
    EXPECT_GT(pixelsNear(*frame, 0xFFFFFF, 0, 300, 540, 960, 10), 50000) << name;
  }
}

}  // namespace

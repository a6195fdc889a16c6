// The executable headless from a fresh storage root through the first-run tutorials: the
// eyeglass swipe tutorial leafed through by three drags and closed, the title screen dimmed by
// its own tutorial until its timeouts have run out, and a second start that shows neither.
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

class TutorialEndToEnd : public ::testing::Test {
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

TEST_F(TutorialEndToEnd, SwipeTutorialThenTheDimmedTitleOnceAndNeitherOnASecondStart) {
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

// A fresh start run headless to the stamp group picker: the mode, the sunglasses, a frame, the
// lens tool menu's stamp button; `page` lines answer for the list and the detail page, and the
// confirmed group opens "sunglass_custom/stamp".
#include <gtest/gtest.h>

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

TEST(StampPickerScriptEndToEnd, TheStampButtonsPickerConfirmsAGroupIntoTheStampTool) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "custom_zoom"});
  // Device pixels of a 540 x 960 window (content scale 0.5): the stamp button at (160, 922),
  // the picker's close button at (497, 42).
  const auto script = vesk::testing::writeScript(dir.path(), "stamp.txt",
                                                 "wait 150\ntap 270 880\nwait 90\n"   // terms
                                                 "tap 270 700\nwait 170\n"            // sunglasses
                                                 "tap 270 200\nwait 400\nshot menu\n"  // a frame
                                                 "tap 160 922\nwait 90\nshot list\n"   // the picker
                                                 "page {\"data\":{\"psGroupId\":\"20000001\"}}\nwait 60\nshot detail\n"
                                                 "page {\"data\":{\"psGroupId\":\"20000001\"}}\nwait 150\n"
                                                 "shot stamp\n");
  std::string logged;
  auto previous = runtime::core::Log::setSink(
      [&logged](runtime::core::Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
  runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
  const int code = Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                                  "--size", "540x960"});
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
    EXPECT_GT(pixelsNear(*frame, 0xFFFFFF, 0, 100, 540, 960, 4), 540 * 850) << "the tool bar is covered";
    EXPECT_GT(pixelsNear(*frame, 0xDA0024, 470, 15, 525, 70, 40), 150) << "the close button";
    EXPECT_EQ(pixelsNear(*frame, 0xDA0024, 400, 15, 460, 70, 40), 0) << "the header's finish is masked";
  }
  auto stamp = read("stamp");
  ASSERT_TRUE(stamp);
  EXPECT_GT(pixelsNear(*stamp, 0xDA0024, 400, 15, 460, 70, 40), 500) << "the picker is gone: finish shows";
  EXPECT_NE(logged.find("遷移先 sunglass_custom/stamp"), std::string::npos);
}

}  // namespace

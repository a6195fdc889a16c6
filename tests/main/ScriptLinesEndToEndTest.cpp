// The `page` and `pick` script lines through the headless host and the real app: a message
// from the terms page shown headless, camera-roll answers from a real PNG, and the run-time
// faults of both lines.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "main/Launcher.h"
#include "main/VeskHostApp.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/services/HostServices.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

using vesk::main::Launcher;
namespace fs = std::filesystem;

namespace {

// Keeps the run's error lines while it lives.
class ErrorLines {
 public:
  ErrorLines() {
    previous_ = runtime::core::Log::setSink([this](runtime::core::Log::Level level, std::string_view line) {
      if (level == runtime::core::Log::Level::Error) lines_.emplace_back(line);
    });
  }
  ~ErrorLines() { runtime::core::Log::setSink(previous_); }
  bool has(const std::string& text) const {
    for (const auto& l : lines_)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::string all() const {
    std::string out;
    for (const auto& l : lines_) out += l + "\n";
    return out;
  }

 private:
  runtime::core::Log::Sink previous_;
  std::vector<std::string> lines_;
};

bool reddish(std::uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r > 150 && g < 90 && b < 110;
}

int redPixelsIn(const runtime::bitmap::BitmapData& frame, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += reddish(frame.getPixel(x, y));
  return n;
}

}  // namespace

TEST(ScriptLinesEndToEnd, APageLineIsTheShownTermsPagesMessageAndItsAlertIsDrawn) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  // '#' inside the JSON is the message's; after it a comment.
  auto script = vesk::testing::writeScript(dir.path(), "s.txt",
                      "wait 150\nshot before\n"
                      R"(page {"data":{"type":"alert","title":"No. #1","message":"ok"}}  # the page's own alert)"
                      "\nwait 40\nshot alert\n");
  ErrorLines errors;
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0)
      << errors.all();
  auto before = runtime::bitmap::PngCodec::readFile(out / "before.png");
  auto alert = runtime::bitmap::PngCodec::readFile(out / "alert.png");
  ASSERT_TRUE(before && alert);
  // The alert's red panel across the middle of the screen, which the terms screen leaves white.
  EXPECT_LT(redPixelsIn(*before, 60, 380, 480, 580), 50);
  EXPECT_GT(redPixelsIn(*alert, 60, 380, 480, 580), 20000);
  // The terms are still to accept: the message changed no file.
  EXPECT_FALSE(fs::exists(storage / "application_storage" / "terms"));
}

TEST(ScriptLinesEndToEnd, PageAndPickLinesNothingTakesFailTheRunNamingTheirLine) {
  struct Case {
    const char* name;
    const char* script;
    const char* error;
  } cases[] = {
      // Frame 0 is the splash: no page is loaded yet.
      {"page before any page", "page {\"data\":{\"type\":\"ready\"}}\nwait 5\n", "script line 1: page: no local page"},
      // Nothing in the run browses the camera roll.
      {"pick no browse takes", "wait 5\npick pic.png\nwait 5\n", "script line 2: pick: no camera-roll browse"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vesk::testing::TempDir dir;
    const auto storage = dir.path() / "storage";
    const auto out = dir.path() / "frames";
    runtime::bitmap::BitmapData pic(8, 8, true, 0xFF00FF00);
    runtime::bitmap::PngCodec::writeFile(pic, dir.path() / "pic.png");
    auto script = vesk::testing::writeScript(dir.path(), "s.txt", c.script);
    ErrorLines errors;
    EXPECT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string()}),
              runtime::host::HeadlessHost::kScriptFailed);
    EXPECT_TRUE(errors.has(c.error)) << errors.all();
    // The run still leaves its last frame, and the picked file is untouched.
    bool wroteFrame = false;
    for (auto& e : fs::directory_iterator(out)) wroteFrame |= e.path().extension() == ".png";
    EXPECT_TRUE(wroteFrame);
    auto back = runtime::bitmap::PngCodec::readFile(dir.path() / "pic.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPixel(3, 3) & 0xFFFFFF, 0x00FF00u);
  }
}

TEST(ScriptLinesEndToEnd, PickLinesAnswerTheCameraRollBrowsesInOrderWithARealPng) {
  vesk::testing::TempDir dir;
  const auto pictures = dir.path() / "scripts" / "pictures";
  fs::create_directories(pictures);
  runtime::bitmap::BitmapData pic(20, 10, true, 0xFF123456);
  runtime::bitmap::PngCodec::writeFile(pic, pictures / "pic.png");
  // Relative to the script's folder; the first browse is open before its pick comes.
  auto script = vesk::testing::writeScript(dir.path() / "scripts", "s.txt", "wait 60\npick pictures/pic.png\npick cancel\npick error\nwait 240\n");

  runtime::host::HeadlessHost host(vesk::testing::headlessOptions(dir.path()));
  host.setScript(runtime::host::InputScript::load(script.string()));
  vesk::main::VeskHostApp app;

  std::vector<std::string> answers;
  std::unique_ptr<runtime::bitmap::BitmapData> picked;
  runtime::services::CameraRoll::Callbacks cb{
      [&](const runtime::services::MediaPick& p) {
        answers.push_back("select " + p.mediaType + " " + p.contentType);
        picked = runtime::bitmap::PngCodec::readFile(p.path);
      },
      [&] { answers.push_back("cancel"); }, [&](const std::string&) { answers.push_back("error"); }};
  auto browse = [&] { runtime::services::HostServices::current().cameraRoll->browseForImage(cb); };
  host.loop().setTimeout(500, browse);
  host.loop().setTimeout(2000, browse);
  host.loop().setTimeout(3000, browse);

  ErrorLines errors;
  EXPECT_EQ(host.run(app), 0) << errors.all();
  EXPECT_EQ(answers, (std::vector<std::string>{"select image image/png", "cancel", "error"}));
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->width(), 20);
  EXPECT_EQ(picked->getPixel(5, 5) & 0xFFFFFF, 0x123456u);
}

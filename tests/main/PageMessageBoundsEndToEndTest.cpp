// Page messages that a hostile or broken page could send, through the `page` script line on the
// terms page shown headless: too deep, too big, a huge alert text, and one message sent twice.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "support/TempDir.h"

using vesk::main::Launcher;
namespace fs = std::filesystem;

namespace {

bool reddish(std::uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r > 150 && g < 90 && b < 110;
}

// The alert's red panel across the middle of a 540x960 frame, which the terms screen leaves white.
bool alertIn(const fs::path& png) {
  auto frame = runtime::bitmap::PngCodec::readFile(png);
  if (!frame) return false;
  int n = 0;
  for (int y = 380; y < 580; ++y)
    for (int x = 60; x < 480; ++x) n += reddish(frame->getPixel(x, y));
  return n > 20000;
}

class PageMessageBoundsEndToEnd : public ::testing::Test {
 protected:
  PageMessageBoundsEndToEnd() {
    previous_ = runtime::core::Log::setSink([this](auto, std::string_view line) { lines.emplace_back(line); });
  }
  ~PageMessageBoundsEndToEnd() override { runtime::core::Log::setSink(previous_); }

  int run(const std::string& script) {
    const auto file = dir.path() / "s.txt";
    std::ofstream(file) << script;
    return Launcher::run({"--script", file.string(), "--storage", storage.string(), "--out", out.string(), "--size",
                          "540x960"});
  }
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
  std::size_t longestLine() const {
    std::size_t n = 0;
    for (const auto& l : lines) n = std::max(n, l.size());
    return n;
  }

  vesk::testing::TempDir dir;
  fs::path storage = dir.path() / "storage";
  fs::path out = dir.path() / "frames";
  std::vector<std::string> lines;
  runtime::core::Log::Sink previous_;
};

std::string nested(int levels, const std::string& open, const std::string& close, const std::string& inner = "") {
  std::string s;
  for (int i = 0; i < levels; ++i) s += open;
  s += inner;
  for (int i = 0; i < levels; ++i) s += close;
  return s;
}

const char* kAlert = R"(page {"data":{"type":"alert","title":"t","message":"m"}})";

}  // namespace

TEST_F(PageMessageBoundsEndToEnd, DeepAndHugeMessagesAreRefusedWithOneLineAndTheAppGoesOn) {
  const std::string script =
      "wait 150\n"
      "page {\"data\":{\"type\":\"x\",\"v\":" + nested(100000, "[", "]") + "}}\nwait 2\n" +
      "page {\"data\":{\"type\":\"x\",\"v\":" + nested(50000, "{\"a\":", "}", "0") + "}}\nwait 2\n" +
      "page {\"data\":{\"type\":\"alert\",\"title\":\"t\",\"message\":\"" + std::string(1100000, 'x') +
      "\"}}\nwait 2\n"
      // 63 levels under "data" are still a message.
      "page {\"data\":{\"type\":\"x\",\"v\":" + nested(62, "[", "]") + "}}\nwait 2\n" +
      kAlert + "\nwait 40\nshot alert\n"
      "tap 270 550\nwait 60\nshot closed\n"
      "tap 270 880\nwait 60\n";
  ASSERT_EQ(run(script), 0);
  EXPECT_EQ(count("page message nested deeper than 64 refused"), 2);
  EXPECT_EQ(count("page message of 1100"), 1);
  EXPECT_EQ(count("page message"), 3);  // the 64 levels deep one is no refusal
  EXPECT_TRUE(alertIn(out / "alert.png"));
  EXPECT_FALSE(alertIn(out / "closed.png"));
  // The terms accepted after it all: the screen still takes touches.
  EXPECT_TRUE(fs::exists(storage / "application_storage" / "terms"));
}

TEST_F(PageMessageBoundsEndToEnd, AHugeAlertTextIsCutAndOnlyItsLengthIsLogged) {
  std::string big;
  for (int i = 0; i < 300000; ++i) big += "あ";  // 900,000 bytes, within a message's bound
  const std::string script = "wait 150\npage {\"data\":{\"type\":\"alert\",\"title\":\"" + std::string(900, 'T') +
                             "\",\"message\":\"" + big + "\"}}\nwait 40\nshot alert\ntap 270 880\nwait 20\n";
  ASSERT_EQ(run(script), 0);
  EXPECT_EQ(count("page alert: title 900 bytes, message 900000 bytes"), 1);
  EXPECT_TRUE(alertIn(out / "alert.png"));
  EXPECT_EQ(count("TTTTTTTTTT"), 0);
  EXPECT_EQ(count("あああ"), 0);
  EXPECT_LT(longestLine(), 500u);
}

TEST_F(PageMessageBoundsEndToEnd, APageLineThatRepeatsTheLastIsDeliveredToo) {
  const std::string script = std::string("wait 150\n") + kAlert + "\nwait 40\ntap 270 550\nwait 60\n" + kAlert +
                             "\nwait 40\nshot second\n";
  ASSERT_EQ(run(script), 0);
  EXPECT_EQ(count("page alert: title 1 bytes, message 1 bytes"), 2);
  EXPECT_TRUE(alertIn(out / "second.png"));
}

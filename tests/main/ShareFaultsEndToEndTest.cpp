// Shares of a saved design from my page while the social network's API misbehaves (the social
// stand-in's fault modes) or the build has no Twitter key: each ends in an alert, the header
// back then leaves to my page, and nothing is posted or changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "main/Launcher.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "runtime/sql/SqlConnection.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "support/social/SocialStandIn.h"

using vesk::main::Launcher;
using vesk::testing::readBytes;
using vesk::testing::social::SocialStandIn;
namespace fs = std::filesystem;

namespace {

bool reddish(std::uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r > 150 && g < 90 && b < 110;
}

// Counts red over a 420 x 200 window in the middle of the frame. That is 84,000 pixels, so an
// alert has to paint nearly a quarter of them before it counts.
bool alertIn(const runtime::bitmap::BitmapData& frame) {
  int n = 0;
  for (int y = 380; y < 580; ++y)
    for (int x = 60; x < 480; ++x) n += reddish(frame.getPixel(x, y));
  return n > 20000;
}

struct Fault {
  const char* name;
  SocialStandIn::Fault fault;
  // False takes the Facebook road, which means another row of the chooser and another expected
  // stop message.
  bool twitter;
  bool key = true;  // the Twitter consumer key given
};

class ShareFaultsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    set("VESK_SETTINGS", (dir.path() / "no-settings.json").string());
    set("VESK_FACEBOOK_APP_ID", "standin-app");
    set("VESK_TWITTER_CONSUMER_SECRET", "standin-consumer-secret");
    // The lambda holds a pointer to this fixture, so the replaced sink is kept for TearDown to put
    // back.
    previous = runtime::core::Log::setSink(
        [this](runtime::core::Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
  }
  void TearDown() override {
    runtime::core::Log::setSink(previous);
    for (const auto& name : names) unsetenv(name.c_str());
  }
  void set(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
    // The fault loop sets the same names each round, so the list gathers duplicates; unsetting a
    // variable twice does no harm.
    names.push_back(name);
  }
  fs::path storage() const { return dir.path() / "storage"; }
  fs::path design() const { return storage() / "application_storage" / "projects" / "1700000000001"; }
  // Needs an earlier launch on the same storage, because the INSERT goes into a table of mypage.db
  // that is not created here. The row's directory text must equal the folder name in design(), as
  // it ties the row to these files.
  void seedDesign() {
    const auto folder = design();
    fs::create_directories(folder);
    runtime::bitmap::BitmapData preview(800, 334, false, 0xFF2040C0);
    runtime::bitmap::PngCodec::writeFile(preview, folder / "preview_01.png");
    runtime::bitmap::PngCodec::writeFile(preview, folder / "preview_02.png");
    runtime::bitmap::BitmapData print(64, 32, false, 0xFF808080);
    for (const char* name : {"inner_left", "inner_right", "outer_left", "outer_right", "texture"})
      runtime::bitmap::PngCodec::writeFile(print, folder / (std::string(name) + ".png"));
    std::ofstream(folder / "glasses.json") << R"({"sku":"KVA-21B-731-84","type":"normal"})";
    runtime::sql::SqlConnection db;
    db.open(folder.parent_path() / "mypage.db");
    db.execute("INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?)",
               {std::string("2024-01-01 10:00:00"), std::string("2024-01-01 10:00:00"), std::string("1700000000001"),
                std::string()});
  }
  int run(const std::string& script) {
    const auto file = dir.path() / "s.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the launcher reads it.
    std::ofstream(file) << script;
    return Launcher::run({"--script", file.string(), "--storage", storage().string(), "--out",
                          (dir.path() / "frames").string(), "--size", "540x960"});
  }
  std::unique_ptr<runtime::bitmap::BitmapData> shot(const std::string& name) {
    return runtime::bitmap::PngCodec::readFile(dir.path() / "frames" / (name + ".png"));
  }

  vesk::testing::TempDir dir;
  std::vector<std::string> names;
  runtime::core::Log::Sink previous;
  std::string logged;
};

TEST_F(ShareFaultsEndToEnd, EachFaultEndsInTheAlertAndTheHeaderBackLeavesToMyPage) {
  ASSERT_EQ(run("wait 150\ntap 270 880\nwait 30\n"), 0);
  seedDesign();
  // Taken after seeding and keyed by file name, so the final comparison catches a file added,
  // removed or rewritten by any of the shares.
  std::map<std::string, std::string> before;
  for (const auto& e : fs::directory_iterator(design())) before[e.path().filename().string()] = readBytes(e.path());

  using F = SocialStandIn::Fault;
  const Fault faults[] = {
      {"twitter 500", F::ServerError, true},     {"twitter garbage", F::Garbage, true},
      {"twitter drop", F::Drop, true},           {"twitter 20 MB", F::HugeBody, true},
      {"twitter redirect", F::Redirect, true},   {"twitter no key", F::None, true, false},
      {"facebook 500", F::ServerError, false},   {"facebook garbage", F::Garbage, false},
      {"facebook drop", F::Drop, false},         {"facebook 20 MB", F::HugeBody, false},
      {"facebook redirect", F::Redirect, false},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.name);
    SocialStandIn::Options o;
    o.outDir = dir.path() / "posts";
    o.autoApprove = true;
    o.fault = f.fault;
    // Lives for one round only, so its URL is known only after start() and the four base variables
    // are set again each time.
    SocialStandIn standIn(o);
    standIn.start();
    for (const char* base : {"VESK_TWITTER_API_BASE", "VESK_TWITTER_UPLOAD_BASE", "VESK_FACEBOOK_WEB_BASE",
                             "VESK_FACEBOOK_GRAPH_BASE"})
      set(base, standIn.url());
    // Earlier rows have already set the key, so the row without one must remove it and not merely
    // skip setting it.
    if (f.key)
      set("VESK_TWITTER_CONSUMER_KEY", o.consumerKey);
    else
      unsetenv("VESK_TWITTER_CONSUMER_KEY");
    // Without this, the alert and stop lines of the previous row would satisfy the searches below.
    logged.clear();
    // My page from the view deck; row 0's share button; the chooser's Twitter or Facebook; the
    // alert's OK; the header back.
    const std::string chooser = f.twitter ? "tap 270 689\n" : "tap 270 609\n";
    ASSERT_EQ(run("wait 150\ntap 490 40\nwait 60\ntap 200 220\nwait 120\ntap 294 344\nwait 90\n" + chooser +
                  "wait 150\nshot alert\ntap 270 550\nwait 60\nshot closed\ntap 36 42\nwait 90\nshot back\n"),
              0);
    EXPECT_TRUE(alertIn(*shot("alert")));
    EXPECT_FALSE(alertIn(*shot("closed")));
    EXPECT_NE(logged.find("alert: 通信エラー / 電波の良いところで再度お試しください。"), std::string::npos) << logged;
    // Stopped at the first request that failed.
    const std::string stoppedAt = !f.key ? "twitter: share stopped: no consumer key"
                                  : f.twitter ? "twitter: share stopped: request token"
                                              : "facebook: share stopped: login";
    EXPECT_NE(logged.find(stoppedAt), std::string::npos) << logged;
    // Back on my page: its row shows the design's blue preview.
    EXPECT_EQ(shot("back")->getPixel(20, 200) & 0xFFFFFF, 0x2040C0u);
    // The posts folder is shared by all rows, so a file left by an earlier fault would fail here
    // too.
    EXPECT_FALSE(fs::exists(dir.path() / "posts" / "tweets.jsonl"));
    EXPECT_FALSE(fs::exists(dir.path() / "posts" / "feeds.jsonl"));
    if (!f.key) {
      EXPECT_EQ(standIn.seen(), std::vector<std::string>{});
    }
  }
  std::map<std::string, std::string> after;
  for (const auto& e : fs::directory_iterator(design())) after[e.path().filename().string()] = readBytes(e.path());
  EXPECT_EQ(after, before);
}

}  // namespace

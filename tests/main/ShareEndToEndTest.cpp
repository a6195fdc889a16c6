// The executable headless from a fresh storage root, sharing a saved design of my page to
// Twitter and to Facebook through the social stand-in on 127.0.0.1 (approving at once).
// Read from the stand-in's posts, the service's gallery, the frames, the log and storage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "main/Launcher.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "runtime/sql/SqlConnection.h"
#include "support/FileBytes.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "support/social/SocialStandIn.h"

using vesk::main::Launcher;
using vesk::testing::readBytes;
using vesk::testing::writeScript;
using vesk::testing::social::SocialStandIn;

namespace {

std::vector<nlohmann::ordered_json> lines(const std::filesystem::path& p) {
  std::vector<nlohmann::ordered_json> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
  return out;
}

// Every file under a folder that holds the text.
std::vector<std::string> filesHolding(const std::filesystem::path& root, const std::string& text) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file() && readBytes(e.path()).find(text) != std::string::npos) out.push_back(e.path().string());
  return out;
}

class ShareEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    SocialStandIn::Options o;
    o.outDir = dir.path() / "posts";
    o.autoApprove = true;
    standIn = std::make_unique<SocialStandIn>(o);
    standIn->start();
    set("VESK_SETTINGS", (dir.path() / "no-settings.json").string());
    set("VESK_TWITTER_API_BASE", standIn->url());
    set("VESK_TWITTER_UPLOAD_BASE", standIn->url());
    set("VESK_TWITTER_CONSUMER_KEY", o.consumerKey);
    set("VESK_TWITTER_CONSUMER_SECRET", o.consumerSecret);
    set("VESK_FACEBOOK_WEB_BASE", standIn->url());
    set("VESK_FACEBOOK_GRAPH_BASE", standIn->url());
    set("VESK_FACEBOOK_APP_ID", "standin-app");
    previous = runtime::core::Log::setSink(
        [this](runtime::core::Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
  }
  void TearDown() override {
    runtime::core::Log::setSink(previous);
    for (const auto& name : names) unsetenv(name.c_str());
  }
  void set(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
    names.push_back(name);
  }

  // A saved eyeglass design with every image of its folder, and its row of "recode".
  void seedDesign() {
    const auto projects = storage() / "application_storage" / "projects";
    const auto folder = projects / "1700000000001";
    std::filesystem::create_directories(folder);
    runtime::bitmap::BitmapData preview(800, 334, false, 0xFF2040C0);
    runtime::bitmap::PngCodec::writeFile(preview, folder / "preview_01.png");
    runtime::bitmap::PngCodec::writeFile(preview, folder / "preview_02.png");
    runtime::bitmap::BitmapData print(64, 32, false, 0xFF808080);
    for (const char* name : {"inner_left", "inner_right", "outer_left", "outer_right", "texture"})
      runtime::bitmap::PngCodec::writeFile(print, folder / (std::string(name) + ".png"));
    std::ofstream(folder / "glasses.json") << R"({"sku":"KVA-21B-731-84","type":"normal"})";
    runtime::sql::SqlConnection db;
    db.open(projects / "mypage.db");
    db.execute("INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?)",
               {std::string("2024-01-01 10:00:00"), std::string("2024-01-01 10:00:00"), std::string("1700000000001"),
                std::string()});
  }
  std::filesystem::path storage() const { return dir.path() / "storage"; }
  int run(const std::string& name, const std::string& script) {
    return Launcher::run({"--script", writeScript(dir.path(), name, script).string(), "--storage", storage().string(),
                          "--out", (dir.path() / "frames").string(), "--size", "540x960"});
  }
  std::unique_ptr<runtime::bitmap::BitmapData> shot(const std::string& name) {
    return runtime::bitmap::PngCodec::readFile(dir.path() / "frames" / (name + ".png"));
  }

  vesk::testing::TempDir dir;
  std::unique_ptr<SocialStandIn> standIn;
  std::vector<std::string> names;
  runtime::core::Log::Sink previous;
  std::string logged;
};

TEST_F(ShareEndToEnd, MypageShareToTwitterThenFacebook) {
  // A first run accepts the terms and makes the storage.
  ASSERT_EQ(run("first.txt", "wait 150\ntap 270 880\nwait 90\n"), 0);
  seedDesign();
  // My page from the view deck; row 0's share button; the chooser's Twitter.
  // Twitter: approved at once, the tweet posted, alert 092 closed with OK; then the same
  // design to Facebook.
  const std::string share = "wait 150\ntap 490 40\nwait 60\ntap 200 220\nwait 120\n"
                            "tap 294 344\nwait 90\ntap 270 689\nwait 150\nshot tweeted\n"
                            "tap 270 553\nwait 90\nshot back\n"
                            "tap 294 344\nwait 90\ntap 270 609\nwait 150\nshot posted\n"
                            "tap 270 553\nwait 90\nshot end\n";
  ASSERT_EQ(run("share.txt", share), 0);

  const std::string domain = "https://www.vesk.example/paint/";
  const auto tweets = lines(dir.path() / "posts" / "tweets.jsonl");
  ASSERT_EQ(tweets.size(), 1u);
  EXPECT_EQ(tweets[0]["status"], "DIZEZ by @standin_user | VESK PAINTでオリジナルメガネをデザイン " + domain + " #veskpaint");
  const auto design = storage() / "application_storage" / "projects" / "1700000000001";
  EXPECT_EQ(readBytes(dir.path() / "posts" / tweets[0]["image"].get<std::string>()), readBytes(design / "preview_01.png"));

  const auto feeds = lines(dir.path() / "posts" / "feeds.jsonl");
  ASSERT_EQ(feeds.size(), 1u);
  std::vector<std::string> keys;
  for (auto it = feeds[0].begin(); it != feeds[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"app_id", "name", "redirect_uri", "link", "picture", "caption", "description"}));
  EXPECT_EQ(feeds[0]["app_id"], "standin-app");
  EXPECT_EQ(feeds[0]["name"], "VESK DIZEZ");
  EXPECT_EQ(feeds[0]["redirect_uri"], domain + "callback.html");
  EXPECT_EQ(feeds[0]["link"], domain);
  EXPECT_EQ(feeds[0]["caption"], "VESK PAINTでオリジナルメガネをデザイン");
  EXPECT_EQ(feeds[0]["description"], "DIZEZ by Standin User | VESK PAINTでオリジナルメガネをデザイン " + domain);
  // The picture is the uploaded share image: 800 x 450.
  const std::string picture = feeds[0]["picture"].get<std::string>();
  ASSERT_EQ(picture.rfind("file://", 0), 0u);
  auto framed = runtime::bitmap::PngCodec::readFile(picture.substr(7));
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->width(), 800);
  EXPECT_EQ(framed->height(), 450);

  // Both published in the gallery under the account's name and icon.
  runtime::sql::SqlConnection service;
  service.open(storage() / "application_storage" / "order_service" / "order_service.sqlite3");
  auto own = service.execute("SELECT user_name, user_image_url FROM galleries WHERE own = 1 ORDER BY seq");
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].text("user_name"), "@standin_user");
  EXPECT_EQ(own[0].text("user_image_url"), standIn->url() + "/images/standin_bigger.png");
  EXPECT_EQ(own[1].text("user_name"), "Standin User");
  EXPECT_EQ(own[1].text("user_image_url"), standIn->url() + "/1000/picture?type=square&width=200&height=200");

  // Alert 092 was on screen both times, and each share went back to my page.
  for (const char* name : {"tweeted", "posted"}) EXPECT_EQ(shot(name)->getPixel(60, 450) & 0xFFFFFF, 0xDA0024u) << name;
  for (const char* name : {"back", "end"}) EXPECT_EQ(shot(name)->getPixel(20, 200) & 0xFFFFFF, 0x2040C0u) << name;

  // Nothing of a login is kept or logged.
  for (const char* secret : {SocialStandIn::REQUEST_TOKEN, SocialStandIn::ACCESS_TOKEN, SocialStandIn::TOKEN_SECRET,
                             SocialStandIn::VERIFIER, SocialStandIn::FACEBOOK_TOKEN, "standin-consumer-secret"}) {
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    EXPECT_EQ(filesHolding(storage(), secret), std::vector<std::string>{}) << secret;
  }
  EXPECT_EQ(logged.find("oauth_token="), std::string::npos);
  EXPECT_EQ(standIn->refused(), 0);
}

}  // namespace

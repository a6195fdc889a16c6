// The executable started headless on an empty storage root: the terms page, the accept tap,
// then scene "mode" under the header, read from the frames it wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

using vesk::main::Launcher;
using vesk::testing::near;
using vesk::testing::readJson;
using vesk::testing::writeScript;
using vesk::testing::redPixels;

namespace {

TEST(StartupEndToEnd, TermsThenAcceptThenModeWithTheHeaderAndASecondStartSkipsTheTerms) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  auto first = writeScript(dir.path(), "first.txt", "wait 150\nshot terms\ntap 270 880\nwait 90\nshot mode\n");
  ASSERT_EQ(Launcher::run({"--script", first.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);

  auto terms = runtime::bitmap::PngCodec::readFile(out / "terms.png");
  // The accept button across the bottom (328 content units at 0.5), nothing of the header.
  EXPECT_TRUE(near(terms->getPixel(20, 930), 0xDA0024));
  EXPECT_TRUE(near(terms->getPixel(520, 800), 0xDA0024));
  EXPECT_TRUE(near(terms->getPixel(20, 10), 0xFFFFFF));
  EXPECT_EQ(redPixels(*terms, 0, 0, 540, 80), 0);

  auto mode = runtime::bitmap::PngCodec::readFile(out / "mode.png");
  // The header's light bar with its red title and menu button; the button is gone.
  EXPECT_TRUE(near(mode->getPixel(20, 10), 0xF9F9F9, 2));
  EXPECT_TRUE(near(mode->getPixel(20, 80), 0xF9F9F9, 2));
  EXPECT_TRUE(near(mode->getPixel(20, 90), 0xFFFFFF, 2));
  EXPECT_GT(redPixels(*mode, 150, 20, 400, 70), 200);   // "モード選択"
  EXPECT_GT(redPixels(*mode, 440, 5, 500, 50), 100);    // menu button
  EXPECT_TRUE(near(mode->getPixel(20, 930), 0xFFFFFF));

  const auto appStorage = storage / "application_storage";
  EXPECT_EQ(readJson(appStorage / "terms")["accepted"], true);
  EXPECT_EQ(readJson(appStorage / "terms_001")["accepted"], true);
  // One web-contents copy, named in the storage file.
  const std::string copy = readJson(appStorage / "static_contents")["webviewDir"];
  EXPECT_TRUE(std::filesystem::exists(storage / "cache" / "webview" / copy / "terms.html"));
  EXPECT_TRUE(std::filesystem::exists(appStorage / "projects" / "mypage.db"));

  // The second start goes to "mode" at once; it makes a new copy and drops the old one.
  auto second = writeScript(dir.path(), "second.txt", "wait 150\nshot again\n");
  ASSERT_EQ(Launcher::run({"--script", second.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);
  auto again = runtime::bitmap::PngCodec::readFile(out / "again.png");
  EXPECT_TRUE(near(again->getPixel(20, 10), 0xF9F9F9, 2));
  EXPECT_GT(redPixels(*again, 150, 20, 400, 70), 200);
  EXPECT_TRUE(near(again->getPixel(20, 930), 0xFFFFFF));
  int copies = 0;
  for (auto& e : std::filesystem::directory_iterator(storage / "cache" / "webview")) copies += e.is_directory();
  EXPECT_EQ(copies, 1);
}

TEST(StartupEndToEnd, OnlyTheWrittenAcceptanceCopyShowsTheTermsAgain) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  std::filesystem::create_directories(storage / "application_storage");
  std::ofstream(storage / "application_storage" / "terms_001") << R"({"accepted":true})";
  auto script = writeScript(dir.path(), "s.txt", "wait 150\nshot terms\n");
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);
  auto terms = runtime::bitmap::PngCodec::readFile(out / "terms.png");
  EXPECT_TRUE(near(terms->getPixel(20, 930), 0xDA0024));
  EXPECT_TRUE(near(terms->getPixel(20, 10), 0xFFFFFF));
}

}  // namespace

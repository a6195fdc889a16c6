#include <gtest/gtest.h>

#include "main/Launcher.h"
#include "support/TempDir.h"

using vesk::main::Launcher;

TEST(Launcher, HeadlessRunWritesTheLastFrame) {
  vesk::testing::TempDir out;
  int rc = Launcher::run({"--headless", "--frames", "4", "--size", "90x160", "--out", out.path().string()});
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(std::filesystem::exists(out.path() / "frame-00004.png"));
}

TEST(Launcher, BadOptionsAndBadScriptsExitWithUsageCode) {
  vesk::testing::TempDir dir;
  EXPECT_EQ(Launcher::run({"--size", "huge"}), 2);
  EXPECT_EQ(Launcher::run({"--frobnicate"}), 2);
  auto script = dir.path() / "bad.txt";
  std::FILE* f = std::fopen(script.c_str(), "w");
  std::fputs("tap 1 1\nwat 3\n", f);
  std::fclose(f);
  EXPECT_EQ(Launcher::run({"--headless", "--script", script.string(), "--out", dir.path().string()}), 2);
  EXPECT_EQ(Launcher::run({"--version"}), 0);
}

/*
 * Calls Launcher::run in-process and checks its exit code: 0 for a finished run, 2 for refused
 * options or scripts, 1 when a frame could not be written. What a run did beyond that is read from
 * the files in its output folder.
 */
#include <gtest/gtest.h>

#include <fstream>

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
  // The first line is a well-formed tap, so the refusal has to come from "wat" on the second.
  std::fputs("tap 1 1\nwat 3\n", f);
  std::fclose(f);
  EXPECT_EQ(Launcher::run({"--headless", "--script", script.string(), "--out", dir.path().string()}), 2);
  EXPECT_EQ(Launcher::run({"--version"}), 0);
}

TEST(Launcher, ScriptsAndSizesItCannotRunAreRefusedBeforeTheRun) {
  vesk::testing::TempDir dir;
  const auto out = dir.path() / "out";
  const auto folder = dir.path() / "a-folder";
  std::filesystem::create_directories(folder);
  const auto big = dir.path() / "big.txt";
  {
    // The inner scope closes the stream, so the whole script is on disk before a run reads it.
    std::ofstream f(big);
    // 1348169 valid lines of 7 bytes make 9437183 bytes, one short of 9 MiB, so only the size can
    // be refused.
    for (int i = 0; i < (9 << 20) / 7; ++i) f << "wait 0\n";
  }
  const std::vector<std::string> cases[] = {
      {"--script", folder.string()},
      {"--script", big.string()},
      {"--headless", "--size", "5000x5000"},
      {"--headless", "--size", "8192x100"},
  };
  for (const auto& args : cases) {
    auto all = args;
    all.insert(all.end(), {"--out", out.string(), "--storage", (dir.path() / "storage").string()});
    EXPECT_EQ(Launcher::run(all), 2) << args[1];
    // The cases share this folder, so one that created it would fail the later ones too.
    EXPECT_FALSE(std::filesystem::exists(out)) << args[1] << ": the run must not have started";
  }
  // The tallest phone shape that the 3D view can still cover.
  EXPECT_EQ(Launcher::run({"--headless", "--frames", "1", "--size", "4608x8192", "--out", out.string(), "--storage",
                           (dir.path() / "storage").string()}),
            0);
}

TEST(Launcher, AFrameThatCannotBeWrittenFailsTheRunAndTheOthersAreWritten) {
  vesk::testing::TempDir dir;
  const auto out = dir.path() / "out";
  // A folder holding a file stands where frame 2 goes.
  std::filesystem::create_directories(out / "frame-00002.png");
  // The file keeps the folder non-empty, so a plain remove cannot clear the way for the frame.
  std::ofstream(out / "frame-00002.png" / "keep") << "x";
  EXPECT_EQ(Launcher::run({"--headless", "--frames", "3", "--every", "1", "--size", "90x160", "--out", out.string(),
                           "--storage", (dir.path() / "storage").string()}),
            1);
  EXPECT_TRUE(std::filesystem::exists(out / "frame-00001.png"));
  // Frame 3 comes after the failed one, which shows the run carried on.
  EXPECT_TRUE(std::filesystem::exists(out / "frame-00003.png"));
  EXPECT_TRUE(std::filesystem::exists(out / "frame-00002.png" / "keep"));
}

// The executable started headless on damaged storage: the exit code, the frames it wrote and
// the files it left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "runtime/sql/SqlConnection.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

using vesk::main::Launcher;
using vesk::testing::readBytes;
using vesk::testing::writeBytes;
namespace fs = std::filesystem;

namespace {

// Compares the three colour channels one by one, limits included, and ignores the top byte. For
// 0xDA0024 with tolerance 30, red may be 188 to 248, green 0 to 30 and blue 6 to 66. The casts to
// int keep a negative difference from wrapping round.
bool near(std::uint32_t rgb, std::uint32_t want, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

// An alert: the screen dimmed behind a panel of the app's red across the middle.
bool alertIn(const runtime::bitmap::BitmapData& frame) {
  // Only rows 300 to 659 are counted, which is 194,400 pixels in a 540-wide frame, so the limit of
  // 20,000 is about a tenth of them. Red near the bottom edge, such as the terms button, does not
  // count.
  int red = 0;
  for (int y = 300; y < 660; ++y)
    for (int x = 0; x < frame.width(); ++x) red += near(frame.getPixel(x, y), 0xDA0024, 30);
  // Both signs are needed: a corner with all channels at 225 or more means an undimmed page,
  // whatever red it shows.
  return !near(frame.getPixel(4, 4), 0xFFFFFF, 30) && red > 20000;
}

class DamagedStorageEndToEnd : public ::testing::Test {
 protected:
  DamagedStorageEndToEnd() {
    // The sink captures this fixture, so the destructor must put the previous one back before the
    // lines are gone.
    previous_ = runtime::core::Log::setSink([this](auto, std::string_view line) { lines.emplace_back(line); });
  }
  ~DamagedStorageEndToEnd() override { runtime::core::Log::setSink(previous_); }

  // Runs the launcher inside the test process, which is why the log sink and environment changes
  // reach it. The temporary stream closes at the end of its statement, so the script is complete
  // on disk before it is read.
  int run(const std::string& script) {
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    return Launcher::run({"--script", file.string(), "--storage", storage.string(), "--out", out.string(), "--size",
                          "540x960"});
  }
  std::unique_ptr<runtime::bitmap::BitmapData> shot(const std::string& name) {
    return runtime::bitmap::PngCodec::readFile(out / (name + ".png"));
  }
  // Looks for the text within single log lines; text spread over two lines is not found.
  bool logged(const std::string& text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  fs::path appStorage() const { return storage / "application_storage"; }

  // Must stay above storage and out, whose initialisers use it: members are initialised in the
  // order they are declared.
  vesk::testing::TempDir dir;
  fs::path storage = dir.path() / "storage";
  fs::path out = dir.path() / "frames";
  std::vector<std::string> lines;
  runtime::core::Log::Sink previous_;
};

TEST_F(DamagedStorageEndToEnd, StorageRootThatCannotBeUsedEndsWithOneLineAndExitOne) {
  writeBytes(storage, "a file where the storage folder should be");
  EXPECT_EQ(run("wait 10\n"), 1);
  EXPECT_TRUE(logged("storage folder cannot be used: " + appStorage().string()));
  EXPECT_EQ(readBytes(storage), "a file where the storage folder should be");
}

TEST_F(DamagedStorageEndToEnd, ServiceDatabaseThatCannotBeMadeEndsInTheStorageAlert) {
  writeBytes(appStorage() / "terms", R"({"accepted":true})");
  int rc = 0;
  {
    // The limit is held for the run alone and ends with this block, before the results are
    // checked.
    vesk::testing::FileSizeLimit full(0);
    rc = run("wait 10\n");
  }
  EXPECT_EQ(rc, 1);
  // The expected text stops before the closing bracket, so whatever detail follows the cause is
  // left open.
  EXPECT_TRUE(logged("start stopped: アプリが起動できませんでした / "
                     "データの保存先を利用できないため、アプリを起動できませんでした。保存先をご確認ください。 "
                     "(service database cannot be made"));
  EXPECT_FALSE(logged("uncaught error"));
  EXPECT_EQ(readBytes(appStorage() / "terms"), R"({"accepted":true})");
}

TEST_F(DamagedStorageEndToEnd, UnknownFaultSwitchIsRefusedWithALineNamingIt) {
  // The variable belongs to the whole process, so it is removed straight after the run, before
  // later tests can start with it.
  setenv("VESK_SERVICE_FAULTS", "getModel=offline", 1);
  const int rc = run("wait 10\n");
  unsetenv("VESK_SERVICE_FAULTS");
  EXPECT_EQ(rc, 1);
  EXPECT_TRUE(logged("VESK_SERVICE_FAULTS: fault switches: unknown operation \"getModel\""));
}

TEST_F(DamagedStorageEndToEnd, DamagedServiceDatabaseIsSetAsideAndTheAppStarts) {
  const auto database = appStorage() / "order_service" / "order_service.sqlite3";
  // These bytes lack the header of an SQLite file, and the same 5000 bytes identify the copy set
  // aside below.
  writeBytes(database, std::string(5000, 'G'));
  ASSERT_EQ(run("wait 150\nshot terms\n"), 0);
  // The terms page with its red accept button, no alert.
  auto terms = shot("terms");
  EXPECT_TRUE(near(terms->getPixel(20, 930), 0xDA0024, 6));
  EXPECT_FALSE(alertIn(*terms));
  int aside = 0;
  // rfind from position 0 is a prefix test, so any ending after "damaged-" is accepted.
  for (const auto& e : fs::directory_iterator(database.parent_path()))
    if (e.path().filename().string().rfind("order_service.sqlite3.damaged-", 0) == 0) {
      ++aside;
      EXPECT_EQ(readBytes(e.path()), std::string(5000, 'G'));
    }
  EXPECT_EQ(aside, 1);
}

TEST_F(DamagedStorageEndToEnd, DamagedDesignTableIsRebuiltWithAnAlertAndTheFoldersStay) {
  const auto projects = appStorage() / "projects";
  // The table's own bytes hold nothing to recover, so the MD001 expected at the end has to come
  // from this file.
  writeBytes(projects / "1700000000000" / "glasses.json", R"({"sku":"KVA-21B-731","myDesignId":"MD001"})");
  writeBytes(projects / "1700000000000" / "texture.png", "texture");
  writeBytes(projects / "mypage.db", std::string(3000, 'Z'));
  writeBytes(appStorage() / "terms", R"({"accepted":true})");
  // The first shot is taken with the alert up; the tap then closes it before the second.
  ASSERT_EQ(run("wait 150\nshot rebuilt\ntap 270 560\nwait 90\nshot mode\n"), 0);
  EXPECT_TRUE(alertIn(*shot("rebuilt")));
  EXPECT_FALSE(alertIn(*shot("mode")));
  runtime::sql::SqlConnection db;
  db.open(projects / "mypage.db");
  auto rows = db.execute("SELECT directory, design_id FROM recode");
  // Stops the test here on a wrong count, because the next line reads the first row.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text("design_id"), "MD001");
  EXPECT_EQ(readBytes(projects / "1700000000000" / "texture.png"), "texture");
}

// Things in the way of the app's own files: the run still ends with exit 0, the frame shows the
// alert that names the cause, and what stood in the way is kept.
struct InTheWay {
  const char* name;
  const char* path;  // under application storage: a file there, or a folder holding one
  bool file;
  const char* script;
  bool reachesMode;  // the alert is closed and the app goes on
};

class InTheWayEndToEnd : public DamagedStorageEndToEnd, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(InTheWayEndToEnd, AlertIsDrawnAndNothingIsLost) {
  // A file case keeps the path itself, such as projects; a folder case keeps a file inside it,
  // such as terms/keep, so the folder is not empty.
  const fs::path kept = GetParam().file ? appStorage() / GetParam().path : appStorage() / GetParam().path / "keep";
  writeBytes(kept, "kept");
  ASSERT_EQ(run(GetParam().script), 0);
  EXPECT_TRUE(alertIn(*shot("alert")));
  EXPECT_EQ(readBytes(kept), "kept");
  // Only scripts that go on past the alert write a mode frame; for the others there is no such
  // picture to read.
  if (GetParam().reachesMode) {
    auto mode = shot("mode");
    EXPECT_FALSE(alertIn(*mode));
    // The narrow tolerance accepts 247 to 251 in each channel, so a plain white page does not pass
    // for the header.
    EXPECT_TRUE(near(mode->getPixel(20, 10), 0xF9F9F9, 2)) << "the header";
  }
}

// The terms case taps the page once to bring up its alert and again to close it. The names become
// part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Paths, InTheWayEndToEnd,
    ::testing::Values(InTheWay{"ProjectsIsAFile", "projects", true, "wait 150\nshot alert\n", false},
                      InTheWay{"TermsIsAFolder", "terms", false,
                               "wait 150\ntap 270 880\nwait 60\nshot alert\ntap 270 570\nwait 90\nshot mode\n", true},
                      InTheWay{"StaticContentsIsAFolder", "static_contents", false, "wait 150\nshot alert\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

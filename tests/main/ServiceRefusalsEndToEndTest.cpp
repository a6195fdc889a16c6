// Service operations that fail under the customer's touch (fault switches): a like, a my-page
// delete. Each is told with an alert, changes nothing the service did not take, and the header
// back works afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "main/Launcher.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "runtime/sql/SqlConnection.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

using vesk::main::Launcher;
namespace fs = std::filesystem;

using vesk::testing::near;
using vesk::testing::pixelsNear;

namespace {

// The alert's red panel across the middle of a 540x960 frame.
bool alertIn(const runtime::bitmap::BitmapData& frame) { return pixelsNear(frame, 0xDA0024, 60, 380, 480, 580) > 20000; }

// Compares every second pixel of every second row, so two 540x960 frames give 270 x 480 = 129600
// samples, and the limits in the tests count samples, not pixels. Both frames are read at a's
// coordinates, so b must be at least as large.
int differing(const runtime::bitmap::BitmapData& a, const runtime::bitmap::BitmapData& b) {
  int n = 0;
  for (int y = 0; y < a.height(); y += 2)
    for (int x = 0; x < a.width(); x += 2) n += !near(a.getPixel(x, y), b.getPixel(x, y), 8);
  return n;
}

// Each test gets its own folder, but all runs within one test share its storage, so a second run
// starts from what the first left on disk.
class ServiceRefusalsEndToEnd : public ::testing::Test {
 protected:
  ServiceRefusalsEndToEnd() {
    // The sink holds this and takes lines of every level. The destructor's body puts the old sink
    // back before the members, lines among them, are destroyed.
    previous_ = runtime::core::Log::setSink([this](auto, std::string_view line) { lines.emplace_back(line); });
  }
  ~ServiceRefusalsEndToEnd() override {
    runtime::core::Log::setSink(previous_);
    // The environment belongs to the whole process, so a switch left set would reach the tests
    // that follow.
    unsetenv("VESK_SERVICE_FAULTS");
  }
  // Sets or clears the switch on each call, so a run without faults never inherits those of the
  // run before. The script file and same-named shots are overwritten.
  int run(const std::string& script, const char* faults = nullptr) {
    if (faults)
      setenv("VESK_SERVICE_FAULTS", faults, 1);
    else
      unsetenv("VESK_SERVICE_FAULTS");
    const auto file = dir.path() / "s.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the launcher reads it.
    std::ofstream(file) << script;
    return Launcher::run({"--script", file.string(), "--storage", storage.string(), "--out", out.string(), "--size",
                          "540x960"});
  }
  std::unique_ptr<runtime::bitmap::BitmapData> shot(const std::string& name) {
    return runtime::bitmap::PngCodec::readFile(out / (name + ".png"));
  }
  // Counts lines holding the text, not occurrences, over all runs of the test, since lines is
  // never emptied between them.
  int logged(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
  fs::path service() const { return storage / "application_storage" / "order_service" / "order_service.sqlite3"; }

  // Must stay declared before storage and out, whose initialisers call dir.path().
  vesk::testing::TempDir dir;
  fs::path storage = dir.path() / "storage";
  fs::path out = dir.path() / "frames";
  std::vector<std::string> lines;
  runtime::core::Log::Sink previous_;
};

const char* kTold = "alert: 通信エラー / 電波の良いところで再度お試しください。";

}  // namespace

TEST_F(ServiceRefusalsEndToEnd, ALikeTheServiceDoesNotTakeLeavesTheHeartEmptyAndSaysSo) {
  // The gallery from the view deck; row 0's heart; the alert's OK; the header back.
  ASSERT_EQ(run("wait 150\ntap 270 880\nwait 90\n"
                "tap 490 40\nwait 60\ntap 200 330\nwait 120\nshot gallery\n"
                "tap 440 133\nwait 40\nshot told\ntap 270 550\nwait 60\nshot closed\n"
                "tap 36 42\nwait 120\nshot back\n",
                "saveMyFavoriteGallery=offline"),
            0);
  EXPECT_EQ(logged(kTold), 1);
  EXPECT_TRUE(alertIn(*shot("told")));
  auto gallery = shot("gallery"), closed = shot("closed");
  EXPECT_FALSE(alertIn(*closed));
  // The heart empty and its count as before (the row's top right, as on the first frame).
  EXPECT_LT(pixelsNear(*closed, 0xDA0024, 425, 120, 455, 145), 120);
  // Fewer than 50 of the 129600 samples may differ, so closing the alert has to give back
  // practically the same gallery.
  EXPECT_LT(differing(*gallery, *closed), 50);
  EXPECT_GT(differing(*closed, *shot("back")), 5000) << "the header back left the gallery";
  runtime::sql::SqlConnection db;
  db.open(service());
  EXPECT_TRUE(db.execute("SELECT gallery_id FROM favorites").empty());
}

TEST_F(ServiceRefusalsEndToEnd, AMypageDeleteTheServiceRefusesIsToldAndTheLocalCopyGoes) {
  // A plain first run accepts the terms and leaves the database whose recode table the insert
  // below needs; the second script therefore has no terms tap.
  ASSERT_EQ(run("wait 150\ntap 270 880\nwait 30\n"), 0);
  const auto projects = storage / "application_storage" / "projects";
  {
    // The folder name must equal the row's directory, and myDesignId its design_id, for the two to
    // describe one design.
    fs::create_directories(projects / "1700000000002");
    runtime::bitmap::BitmapData preview(800, 334, false, 0xFF2040C0);
    runtime::bitmap::PngCodec::writeFile(preview, projects / "1700000000002" / "preview_01.png");
    std::ofstream(projects / "1700000000002" / "glasses.json")
        << R"({"sku":"KVA-21B-731-84","type":"normal","myDesignId":"M00000001"})";
    // Declared inside the block so that this connection is gone before the app runs on the same
    // file.
    runtime::sql::SqlConnection db;
    db.open(projects / "mypage.db");
    db.execute("INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?)",
               {std::string("2024-02-01 10:00:00"), std::string("2024-02-01 10:00:00"), std::string("1700000000002"),
                std::string("M00000001")});
  }
  // My page; row 0's trash, the question's yes; the alert's OK; the header back.
  ASSERT_EQ(run("wait 150\ntap 490 40\nwait 60\ntap 200 220\nwait 120\nshot mypage\n"
                "tap 465 344\nwait 40\ntap 155 590\nwait 90\nshot told\ntap 270 550\nwait 60\nshot closed\n"
                "tap 36 42\nwait 120\nshot back\n",
                "deleteMyDesigns=offline"),
            0);
  EXPECT_EQ(logged(kTold), 1);
  EXPECT_EQ(logged("the service kept its my-design"), 1);
  EXPECT_TRUE(alertIn(*shot("told")));
  auto closed = shot("closed");
  EXPECT_FALSE(alertIn(*closed));
  EXPECT_TRUE(near(closed->getPixel(20, 200), 0xFFFFFF, 2)) << "the row went";
  EXPECT_GT(differing(*closed, *shot("back")), 5000) << "the header back left my page";
  runtime::sql::SqlConnection db;
  db.open(projects / "mypage.db");
  // The refusal does not bring the local copy back: both the row and its folder are gone.
  EXPECT_TRUE(db.execute("SELECT directory FROM recode").empty());
  EXPECT_FALSE(fs::exists(projects / "1700000000002"));
}

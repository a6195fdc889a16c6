// Start-up on damaged storage: things in the way of the design store, a full disk, damaged
// files. Each start ends in the alert that names its cause, loses no file and leaves the
// design folders as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "StartupAppFixture.h"
#include "app/Document2dSprite.h"
#include "app/VeskStr.h"
#include "app/casts/terms/TermsCast.h"
#include "app/commands/sql/RecodeTable.h"
#include "app/models/order/OrderModel.h"
#include "app/utils/DateUtil.h"
#include "runtime/display/MovieClip.h"
#include "runtime/services/RecordingWebView.h"
#include "runtime/services/StorageFile.h"
#include "runtime/sql/SqlConnection.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

namespace vesk::testing {
namespace {

namespace fs = std::filesystem;

// Every file under a folder with its bytes and time: what "untouched" means.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& dir) {
  // Keyed by the path relative to the folder, so two snapshots of one folder can be compared entry
  // by entry. Only regular files are held; an empty folder leaves no trace in the map.
  std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
  std::error_code ec;
  // A missing folder, or a file in its place, gives an empty map. The error code overload keeps
  // this check from throwing on a path that cannot be examined.
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = {readBytes(e.path()), e.last_write_time()};
  return out;
}

// Writes the damaged state first, then starts service and app, and reads the outcome from the
// alert, the start-up phase and the files left behind. The helpers work on the real storage
// folders of the test host.
class DamagedStorageTest : public StartupTest {
 protected:
  fs::path appStorage() const { return services_.storage->applicationStorage(); }
  fs::path projects() const { return appStorage() / "projects"; }
  // The composed frame shows the alert's red panel with its message written on it.
  bool alertDrawn() {
    // Draws a new frame first, as the last one may be older than the alert.
    compositor_.compose();
    const auto* frame = compositor_.frame();
    auto alert = display::VeskAlert::getInstance();
    const auto panel = alert->panel()->getBounds(nullptr);
    const auto message = alert->messageField()->getBounds(nullptr);
    // Samples one point just inside the panel's top left corner, 8 across and 20 down. The mask
    // drops the alpha byte before the colour is compared.
    if ((frame->getPixel(static_cast<int>(panel.x + 8), static_cast<int>(panel.y + 20)) & 0xFFFFFF) != Vesk::BASE_COLOR)
      return false;
    int white = 0;
    for (int y = static_cast<int>(message.y); y < static_cast<int>(message.bottom()); ++y)
      for (int x = static_cast<int>(message.x); x < static_cast<int>(message.right()); ++x)
        if ((frame->getPixel(x, y) & 0xE0E0E0) == 0xE0E0E0) ++white;
    // More than 50 such pixels means that text was really drawn and not just set on the field.
    return white > 50;
  }
  std::string alertMessage() const { return display::VeskAlert::getInstance()->messageField()->text(); }

  // Two saved designs as the app writes them (folder named by its first save, glasses.json).
  void saveDesigns() {
    // The folder names are times in milliseconds, and the second is 500 seconds later than the
    // first. The rebuilt list takes its order and its dates from them.
    writeBytes(projects() / "1700000000000" / "glasses.json", R"({"sku":"KVA-21B-731","myDesignId":"MD001"})");
    writeBytes(projects() / "1700000000000" / "preview_01.png", "png bytes one");
    writeBytes(projects() / "1700000500000" / "glasses.json", R"({"sku":"PVA-21B-847","myDesignId":"MD002"})");
    writeBytes(projects() / "1700000500000" / "preview_01.png", "png bytes two");
  }
  // A design table holding the two designs, with enough rows to span several pages.
  void writeTable() {
    runtime::sql::SqlConnection db;
    db.open(projects() / "mypage.db");
    db.execute(commands::sql::RecodeTable::CREATE);
    // The 200 rows name only two folders and carry filler ids and a 2024 date. A list read from
    // this table therefore cannot be mistaken for one rebuilt from the folders, which has two rows
    // and other values.
    for (int i = 0; i < 200; ++i)
      db.execute("INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?)",
                 {std::string("2024-01-01 00:00:00"), std::string("2024-01-01 00:00:00"),
                  std::string(i % 2 ? "1700000000000" : "1700000500000"), std::string(60, 'x')});
  }
  std::vector<runtime::sql::SqlRow> rows() {
    runtime::sql::SqlConnection db;
    db.open(projects() / "mypage.db");
    return db.execute("SELECT directory, design_id, create_date FROM recode ORDER BY id");
  }
  // Frames until start-up runs or fails (alerts stay open).
  void untilSettled(double seconds = 4) {
    // Stops at whichever comes first: running, an alert or the time limit, which is 240 frames for
    // the default 4 seconds. The caller must check which one it was.
    for (int i = 0; i < seconds * 60 && app->phase() != Phase::Running && !alertShowing(); ++i) frames(1.0 / 60);
    // An alert takes touches once it has come in.
    if (alertShowing()) frames(1);
  }
};

// ---- the design table ----

struct TableCase {
  // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
  // underscores.
  const char* name;
  // A plain function pointer, so the lambdas in the lists below cannot capture anything and get
  // the folder as their argument.
  void (*damage)(const fs::path& projects);
};

class DatabaseInTheWayTest : public DamagedStorageTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(DatabaseInTheWayTest, EndsInTheDatabaseAlertAndKeepsWhatIsThere) {
  GetParam().damage(projects());
  // Taken after the damage and before the service starts, so it holds just what start-up must
  // leave alone.
  const auto before = snapshot(appStorage());
  startService();
  start();
  untilSettled();
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("125"));
  EXPECT_EQ(alertMessage(), VeskStr::getStringById("143"));
  EXPECT_FALSE(logged("uncaught error"));
  EXPECT_TRUE(alertDrawn());
  closeAlert();
  frames(1);
  // Closing the alert does not resume start-up: the phase stays Failed, and the document is never
  // made.
  EXPECT_EQ(app->phase(), Phase::Failed);
  EXPECT_EQ(app->failure(), "database");
  EXPECT_FALSE(app->document2d());
  // Nothing that stood there was changed (the service keeps its own folder).
  auto after = snapshot(appStorage());
  // Goes through the earlier files only, so additions are allowed. A file that has disappeared is
  // noticed too, because the lookup then yields an empty entry that does not match.
  for (const auto& [name, file] : before) EXPECT_EQ(after[name], file) << name;
}

INSTANTIATE_TEST_SUITE_P(
    States, DatabaseInTheWayTest,
    ::testing::Values(TableCase{"FileInPlaceOfProjects",
                                [](const fs::path& p) { writeBytes(p, "not a folder"); }},
                      TableCase{"FolderInPlaceOfTheDatabase",
                                [](const fs::path& p) { writeBytes(p / "mypage.db" / "in_the_way", "x"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedStorageTest, TableThatCannotBeMadeOnAFullDiskEndsInTheDatabaseAlert) {
  saveDesigns();
  const auto designs = snapshot(projects());
  startService();
  // Marks the moment when the earlier loading is done. The disk may only fill up after it, or
  // another step would fail before the table is made.
  int* sunglassDone = count(Vesk::model(), "load_sunglass_model_complete");
  start();
  for (int i = 0; i < 240 && *sunglassDone == 0; ++i) frames(1.0 / 60);
  ASSERT_EQ(*sunglassDone, 1);
  {
    // No file can grow while this object lives. The inner block ends it before the alert is closed
    // and the files are checked.
    FileSizeLimit full(0);
    untilSettled();
  }
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("125"));
  EXPECT_EQ(alertMessage(), VeskStr::getStringById("143"));  // the storage's text, not the network's
  EXPECT_TRUE(alertDrawn());
  closeAlert();
  frames(1);
  EXPECT_EQ(app->failure(), "database");
  EXPECT_FALSE(app->document2d());
  // Four design files plus one: opening the database creates its file, but on the full disk
  // nothing can be written into it.
  EXPECT_EQ(snapshot(projects()).size(), designs.size() + 1);  // the empty database file
  auto after = snapshot(projects());
  for (const auto& [name, file] : designs) EXPECT_EQ(after[name], file) << name;
}

struct DamagedTable {
  const char* name;
  // Gets the database file itself, unlike TableCase, whose function gets the projects folder.
  void (*damage)(const fs::path& file);
};

class DamagedTableTest : public DamagedStorageTest, public ::testing::WithParamInterface<DamagedTable> {};

TEST_P(DamagedTableTest, IsSetAsideAndTheListIsRebuiltFromTheDesignFolders) {
  saveDesigns();
  writeTable();
  GetParam().damage(projects() / "mypage.db");
  // Read after the damage, because it is this state that must be found again in the file set
  // aside.
  const std::string damaged = readBytes(projects() / "mypage.db");
  const auto designs = snapshot(projects());
  startService();
  start();
  untilSettled();
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("125"));
  EXPECT_EQ(alertMessage(), VeskStr::getStringById("144"));
  EXPECT_TRUE(alertDrawn());
  closeAlert();
  // The first wait stopped at the alert. With it closed, start-up goes on, so a second wait is
  // needed to reach Running.
  untilSettled();
  EXPECT_EQ(app->phase(), Phase::Running);

  // One row per design folder, oldest first, with its my-design id and first-save time.
  auto table = rows();
  // The 200 rows of the old table are gone, and each design folder has given one row.
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].text("directory"), "1700000000000");
  EXPECT_EQ(table[0].text("design_id"), "MD001");
  // The date comes from the folder name 1700000000000, not from the 2024 date in the old table.
  EXPECT_EQ(table[0].text("create_date"),
            utils::DateUtil::dateToSqliteFormat(utils::Date(std::chrono::milliseconds(1700000000000))));
  EXPECT_EQ(table[1].text("directory"), "1700000500000");
  EXPECT_EQ(table[1].text("design_id"), "MD002");
  // The damaged file is kept next to the new one, byte for byte; the folders are untouched.
  int setAside = 0;
  for (const auto& e : fs::directory_iterator(projects()))
    if (e.path().filename().string().rfind("mypage.db.damaged-", 0) == 0) {
      // Counted as well as compared, so a second copy set aside in the same start would be
      // noticed.
      ++setAside;
      EXPECT_EQ(readBytes(e.path()), damaged);
    }
  EXPECT_EQ(setAside, 1);
  auto after = snapshot(projects());
  for (const auto& [name, file] : designs) {
    // The snapshot was taken with the damaged table in place, and that name now belongs to the new
    // database.
    if (name == "mypage.db") continue;
    EXPECT_EQ(after[name], file) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(States, DamagedTableTest,
                         ::testing::Values(DamagedTable{"Garbage",
                                                        [](const fs::path& f) {
                                                          // 9000 bytes without the SQLite header, so the file
                                                          // is not recognised as a database at all.
                                                          writeBytes(f, std::string(9000, 'Z'));
                                                        }},
                                           DamagedTable{"Cut",
                                                        [](const fs::path& f) {
                                                          // The header survives this cut, but the file ends in
                                                          // the middle of a page: half of a whole number of
                                                          // pages plus 100 bytes is no page boundary. The
                                                          // damage shows only when the contents are read.
                                                          fs::resize_file(f, fs::file_size(f) / 2 + 100);
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the terms ----

struct TermsCase {
  const char* name;
  const char* blocked;  // a folder in place of this file, or none: a full disk
};

// Acceptance is kept in two files, "terms" and "terms_001". Blocking either one must be enough to
// raise the alert and to have the question asked again at the next start.
class TermsNotWritableTest : public DamagedStorageTest, public ::testing::WithParamInterface<TermsCase> {};

TEST_P(TermsNotWritableTest, AcceptSaysSoAndGoesOnToMode) {
  // Writing a file below the blocked name turns that name into a folder, so the app cannot write
  // its own file there.
  if (GetParam().blocked) writeBytes(appStorage() / GetParam().blocked / "keep", "kept");
  startService();
  start();
  for (int i = 0; i < 180 && app->phase() != Phase::Running; ++i) frames(1.0 / 60);
  ASSERT_EQ(app->phase(), Phase::Running);
  auto cast = std::dynamic_pointer_cast<casts::terms::TermsCast>(app->document2d()->getChildAt(0));
  ASSERT_TRUE(cast);
  // The page's ready message is played by hand, since the recording view runs no page; the half
  // second after it lets the screen take it in.
  services_.webViews->last()->sendPageMessage(R"({"data":{"type":"ready"}})");
  frames(0.5);
  {
    // Only the case without a blocked file gets the limit, and only around the tap. Start-up
    // before it and the checks after it can write normally.
    std::optional<FileSizeLimit> full;
    if (!GetParam().blocked) full.emplace(0);
    // The accept button across the bottom, tapped as a finger would.
    tap(270, 880);
    frames(1);
  }
  EXPECT_FALSE(logged("uncaught error"));
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertMessage(), VeskStr::getStringById("145"));
  EXPECT_TRUE(alertDrawn());
  closeAlert();
  frames(1);
  // A failed save does not hold the user back: the scenes start, and the terms leave the stage as
  // after a normal acceptance.
  EXPECT_TRUE(app->document2d()->scenesStarted());
  EXPECT_EQ(Vesk::manager()->path(), "mode");
  EXPECT_EQ(cast->parent(), nullptr);
  if (GetParam().blocked) {
    EXPECT_EQ(readBytes(appStorage() / GetParam().blocked / "keep"), "kept");
  }
  // Not kept, so asked again next time.
  EXPECT_FALSE(runtime::services::StorageFile(appStorage() / "terms").read().contains("accepted") &&
               runtime::services::StorageFile(appStorage() / "terms_001").read().contains("accepted"));
}

INSTANTIATE_TEST_SUITE_P(States, TermsNotWritableTest,
                         ::testing::Values(TermsCase{"FolderInPlaceOfTerms", "terms"},
                                           TermsCase{"FolderInPlaceOfTheAcceptedCopy", "terms_001"},
                                           TermsCase{"FullDisk", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the web-contents copy ----

struct CopyCase {
  const char* name;
  // Gets both the application storage and the cache, because the file naming the copy lies in the
  // first and the copy itself in the second.
  void (*damage)(const fs::path& appStorage, const fs::path& cache);
  bool fullDisk;
};

class WebContentsCopyFaultTest : public DamagedStorageTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(WebContentsCopyFaultTest, SaysTheStorageCauseAndTheDotsStop) {
  GetParam().damage(appStorage(), services_.storage->cache());
  // The full-disk case damages nothing, so this may well be empty, and the check at the end then
  // demands that the cache stays so.
  const auto before = snapshot(services_.storage->cache());
  startService();
  // The service has met this device before: its answers need no writes.
  ASSERT_TRUE(Vesk::sdk()->getUuid());
  start();
  {
    // Limits writing for about 30 frames, the span in which the copy is made. The wait that
    // follows runs without the limit.
    std::optional<FileSizeLimit> full;
    if (GetParam().fullDisk) full.emplace(0);
    frames(0.5);  // the checks, with the copy
  }
  untilSettled();
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("125"));
  EXPECT_EQ(alertMessage(), VeskStr::getStringById("143"));
  EXPECT_TRUE(alertDrawn());
  EXPECT_EQ(app->failure(), "web contents");
  auto dots = std::dynamic_pointer_cast<runtime::display::MovieClip>(app->loadingIndicator());
  ASSERT_TRUE(dots);
  EXPECT_FALSE(dots->isPlaying());
  // Compares the whole maps, so a half-made copy left in the cache fails the test just as a
  // changed file does.
  EXPECT_EQ(snapshot(services_.storage->cache()), before);
  // The failure comes before the design store is set up, so its folder must not have been made.
  EXPECT_FALSE(fs::exists(projects()));
}

INSTANTIATE_TEST_SUITE_P(
    States, WebContentsCopyFaultTest,
    ::testing::Values(
        CopyCase{"FolderInPlaceOfTheStorageFile",
                 [](const fs::path& a, const fs::path&) { writeBytes(a / "static_contents" / "keep", "kept"); }, false},
        CopyCase{"FileInPlaceOfTheWorkspace",
                 [](const fs::path&, const fs::path& c) { writeBytes(c / "webview", "not a folder"); }, false},
        CopyCase{"FullDiskWithoutAnEarlierCopy", [](const fs::path&, const fs::path&) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedStorageTest, FullDiskGoesOnWithTheEarlierCopyTheStorageFileNames) {
  const fs::path earlier = services_.storage->cache() / "webview" / "1700000000000";
  fs::create_directories(earlier);
  // The earlier copy has real pages in it, because the terms page is loaded from it at the end.
  fs::copy(fs::path(VESK_SOURCE_DIR) / "assets/webcontents/webview", earlier, fs::copy_options::recursive);
  // The storage file holds only the folder's name, not its path; the app looks for it under
  // "webview" in the cache.
  writeBytes(appStorage() / "static_contents", R"({"webviewDir":"1700000000000"})");
  const auto before = snapshot(services_.storage->cache());
  startService();
  // The service has met this device before: its answers need no writes.
  ASSERT_TRUE(Vesk::sdk()->getUuid());
  start();
  {
    FileSizeLimit full(0);
    frames(0.5);
  }
  untilSettled();
  EXPECT_FALSE(alertShowing());
  EXPECT_EQ(app->phase(), Phase::Running);
  EXPECT_EQ(Vesk::model().order()->webviewDir(), "1700000000000");
  EXPECT_TRUE(logged("going on with the previous copy 1700000000000"));
  // The failed attempt leaves no partial new copy behind, and the storage file goes on naming the
  // earlier one.
  EXPECT_EQ(snapshot(services_.storage->cache()), before);
  EXPECT_EQ(readBytes(appStorage() / "static_contents"), R"({"webviewDir":"1700000000000"})");
  // The terms page of that copy is shown.
  EXPECT_NE(services_.webViews->last()->loads().at(0).text.find("/1700000000000/terms.html"), std::string::npos);
}

}  // namespace
}  // namespace vesk::testing

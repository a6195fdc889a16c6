/*
 * Runs the SQL commands against a real database file in a temporary folder, from opening and table
 * creation through insert, update, select and delete. Each test starts with an open connection and
 * an existing table, and drives further commands through a helper that ticks frames until they
 * complete. Completion and success are separate: a command that gave up still completes and
 * reports it through failed(). The later tests cover that path, the exception for a connection
 * that was not opened, and the alert that holds back completion when opening fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/commands/sql/RecodeTable.h"
#include "app/commands/sql/SQLCommand.h"
#include "app/commands/sql/SQLConnectionOpen.h"
#include "app/commands/sql/SQLCreateTable.h"
#include "app/commands/sql/SQLDelete.h"
#include "app/commands/sql/SQLInsert.h"
#include "app/commands/sql/SQLSelect.h"
#include "app/core/AppBindings.h"
#include "app/datas/custom/CustomData.h"
#include "app/framework/utils/ArgumentError.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/utils/DateUtil.h"
#include "runtime/sql/SqlConnection.h"
#include "support/TempDir.h"

using namespace vesk::commands::sql;
using runtime::sql::SqlConnection;
using vesk::framework::utils::EnterFrameUtil;
using vesk::utils::DateUtil;

namespace {

class SqlCommandsTest : public ::testing::Test {
 protected:
  // The frame clock is set up first because open() ends in run(), which may tick it; the file path
  // must also be known before open() reads it.
  void SetUp() override {
    EnterFrameUtil::init(60);
    file = RecodeTable::databaseFile(storage.path());
    open();
  }

  // Makes a new connection each time, so a test can close the old one and call this again to read
  // back what reached the file. Opening is expected to complete inside execute(), hence no ticking
  // before the check. A failed ASSERT here leaves this helper only, not the calling test.
  void open() {
    connection = std::make_shared<SqlConnection>();
    auto cmd = std::make_shared<SQLConnectionOpen>(connection, file);
    bool done = false;
    cmd->onComplete = [&] { done = true; };
    cmd->execute();
    ASSERT_TRUE(done);
    ASSERT_FALSE(cmd->failed());
    run(std::make_shared<SQLCreateTable>(connection));
  }

  // Runs a command to its end, ticking frames for the waits inside it.
  void run(const std::shared_ptr<vesk::framework::command::Command>& cmd) {
    // The callback is set before execute() because a command may complete inside that call. The
    // limit of 100 ticks turns a command that hangs into a test failure. Reaching the end says
    // nothing about success, so callers that care check failed().
    bool done = false;
    cmd->onComplete = [&] { done = true; };
    cmd->execute();
    for (int i = 0; i < 100 && !done; ++i) EnterFrameUtil::tick();
    ASSERT_TRUE(done);
  }

  // The id stays unset, which makes the first SQLInsert add a row. Both dates start out equal, so
  // a later change of editDate alone can be seen.
  std::shared_ptr<RecodeRecord> record(const std::string& designId, const std::string& when, const std::string& dir) {
    auto r = std::make_shared<RecodeRecord>();
    r->designId = designId;
    r->directory = dir;
    r->createDate = r->editDate = DateUtil::sqliteFormatToDate(when);
    return r;
  }

  // Does not check failed(): a select that failed also gives an empty list.
  std::vector<std::shared_ptr<RecodeRecord>> selectAll() {
    auto select = std::make_shared<SQLSelect>(connection);
    run(select);
    return select->dataList();
  }

  // Members are destroyed in reverse order, so the fixture lets go of the connection before the
  // folder holding its file.
  vesk::testing::TempDir storage;
  std::filesystem::path file;
  std::shared_ptr<SqlConnection> connection;
};

TEST_F(SqlCommandsTest, CreateInsertSelectDeleteThenReopen) {
  EXPECT_TRUE(std::filesystem::exists(storage.path() / "projects" / "mypage.db"));
  EXPECT_TRUE(selectAll().empty());

  auto older = record("D-1", "2024-03-05 07:08:09", "1709590089000");
  // Both kinds of quote in the design id must come back unchanged, which would fail if values were
  // pasted into the SQL text.
  auto newer = record("it's \"D-2\"", "2024-03-06 10:00:00", "1709686800000");
  run(std::make_shared<SQLInsert>(connection, older));
  run(std::make_shared<SQLInsert>(connection, newer));
  // SQLInsert writes the new row's id back into the record; the delete below relies on it.
  ASSERT_TRUE(older->id && newer->id);
  EXPECT_NE(*older->id, *newer->id);

  // Creating the table again keeps its rows.
  run(std::make_shared<SQLCreateTable>(connection));
  auto rows = selectAll();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->id, newer->id);  // newest save first
  EXPECT_EQ(rows[0]->designId, "it's \"D-2\"");
  EXPECT_EQ(rows[0]->directory, "1709686800000");
  EXPECT_EQ(DateUtil::dateToSqliteFormat(rows[0]->createDate), "2024-03-06 10:00:00");
  EXPECT_EQ(rows[1]->id, older->id);

  auto del = std::make_shared<SQLDelete>(connection, *older->id);
  run(del);
  EXPECT_FALSE(del->failed());

  // Closing and reopening proves that the insert and the delete are in the file and not just in
  // the old connection.
  connection->close();
  open();
  rows = selectAll();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id, newer->id);
}

TEST_F(SqlCommandsTest, RowsComeBackAsSavedDesignRecordsUnlessAFactoryIsGiven) {
  run(std::make_shared<SQLInsert>(connection, record("D-1", "2024-03-05 07:08:09", "1709590089000")));
  auto rows = selectAll();
  ASSERT_EQ(rows.size(), 1u);
  auto design = std::dynamic_pointer_cast<vesk::datas::custom::CustomData>(rows[0]);
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->directory, "1709590089000");
  EXPECT_EQ(design->designId, "D-1");

  int made = 0;
  // The factory replaces the default CustomData and is called once per returned row, so one row
  // gives a count of 1.
  auto select = std::make_shared<SQLSelect>(connection, [&made] {
    ++made;
    return std::make_shared<RecodeRecord>();
  });
  run(select);
  ASSERT_EQ(select->dataList().size(), 1u);
  EXPECT_EQ(made, 1);
}

// Two rows share a design id, so finding the new id by searching for the design id could give both
// records the same one.
TEST_F(SqlCommandsTest, InsertTakesTheNewRowsOwnIdEvenWhenDesignIdsRepeat) {
  auto first = record("SAME", "2024-01-01 00:00:00", "a");
  auto second = record("SAME", "2024-01-02 00:00:00", "b");
  run(std::make_shared<SQLInsert>(connection, first));
  run(std::make_shared<SQLInsert>(connection, second));
  ASSERT_TRUE(first->id && second->id);
  EXPECT_NE(*first->id, *second->id);
  for (const auto& row : selectAll()) {
    EXPECT_EQ(row->directory, *row->id == *first->id ? "a" : "b");
  }
}

TEST_F(SqlCommandsTest, SavingAgainUpdatesTheRowAndKeepsItsCreationDate) {
  auto r = record("D-9", "2020-05-05 05:05:05", "dir");
  run(std::make_shared<SQLInsert>(connection, r));
  const auto id = r->id;
  // Dates are stored in whole seconds, so an edit at 12:00:00.7 may read back as 12:00:00. The
  // second of slack keeps the later comparison from failing on the lost fraction.
  const auto before = DateUtil::getToDate() - std::chrono::seconds(1);
  r->designId = "D-10";
  // The record now has an id, so the same command updates its row instead of adding another.
  run(std::make_shared<SQLInsert>(connection, r));
  EXPECT_EQ(r->id, id);
  auto rows = selectAll();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->designId, "D-10");
  EXPECT_EQ(DateUtil::dateToSqliteFormat(rows[0]->createDate), "2020-05-05 05:05:05");
  EXPECT_GE(rows[0]->editDate, before);
}

TEST_F(SqlCommandsTest, StatementStillFailingAfterItsAttemptsReportsFailure) {
  // Without the table each later statement fails on every attempt, which makes the number of
  // attempts observable.
  run(std::make_shared<vesk::commands::sql::SQLCommand>(connection, "DROP TABLE recode"));
  auto bad = std::make_shared<SQLCommand>(connection, "INSERT INTO recode (design_id) VALUES (?)",
                                          std::vector<runtime::sql::SqlValue>{std::string("x")});
  int starts = 0;
  bad->onStart = [&] { ++starts; };
  run(bad);
  EXPECT_TRUE(bad->failed());
  // onStart fires once per attempt, so three starts match three errors: the command gives up after
  // the third.
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(bad->errorCount(), 3);
  EXPECT_FALSE(bad->result());

  auto r = record("D", "2024-01-01 00:00:00", "d");
  auto insert = std::make_shared<SQLInsert>(connection, r);
  run(insert);
  EXPECT_TRUE(insert->failed());
  // The id must stay unset after a failed insert, because a record with an id is saved as an
  // update.
  EXPECT_FALSE(r->id);
  auto select = std::make_shared<SQLSelect>(connection);
  run(select);
  EXPECT_TRUE(select->failed());
  EXPECT_TRUE(select->dataList().empty());
}

// An unopened connection throws straight out of execute() instead of being retried and reported
// through failed().
TEST_F(SqlCommandsTest, ClosedConnectionIsAProgrammingError) {
  auto closed = std::make_shared<SqlConnection>();
  SQLCreateTable create(closed);
  try {
    create.execute();
    FAIL();
  } catch (const vesk::framework::utils::ArgumentError& e) {
    // rfind with position 0 tests for a prefix, so the rest of the SQL statement may change
    // without breaking this.
    EXPECT_EQ(std::string(e.what()).rfind("接続が確立されていないSqlConnection(closed) は SQLCommand(CREATE TABLE", 0), 0u)
        << e.what();
  }
}

TEST_F(SqlCommandsTest, OpenFailureShowsTheAlertAndCompletesWhenItCloses) {
  // A regular file stands where the database's parent folder should be, so neither the folder nor
  // the database can be created.
  std::ofstream(storage.path() / "blocker") << "a file, not a folder";
  std::string title, message;
  std::function<void()> close;
  // Keeps the close callback instead of calling it, so the test decides when the alert closes.
  vesk::core::AppBindings::setAlertFunction([&](const std::string& t, const std::string& m, std::function<void()> onClose) {
    title = t;
    message = m;
    close = std::move(onClose);
  });
  auto conn = std::make_shared<SqlConnection>();
  auto open = std::make_shared<SQLConnectionOpen>(conn, storage.path() / "blocker" / "mypage.db");
  bool done = false;
  open->onComplete = [&] { done = true; };
  open->execute();
  // The hook refers to locals of this test, so it is removed before an ASSERT can return early and
  // leave it dangling.
  vesk::core::AppBindings::setAlertFunction({});
  EXPECT_EQ(title, "125");
  EXPECT_EQ(message, "143");
  // The command stays pending while the alert is up; closing it completes the command, still
  // marked as failed.
  EXPECT_FALSE(done);
  ASSERT_TRUE(close);
  close();
  EXPECT_TRUE(done);
  EXPECT_TRUE(open->failed());
  EXPECT_FALSE(conn->connected());

  // An open connection completes at once.
  auto again = std::make_shared<SQLConnectionOpen>(connection, file);
  bool againDone = false;
  again->onComplete = [&] { againDone = true; };
  again->execute();
  EXPECT_TRUE(againDone);
}

}  // namespace

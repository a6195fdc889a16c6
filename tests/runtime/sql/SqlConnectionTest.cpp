/*
 * Exercises the database connection on files in a temporary folder: values are bound, stored and
 * read back, errors arrive as exceptions, and a prepared statement is run after its connection was
 * closed. A connection must be opened before it can prepare or execute.
 */
#include <gtest/gtest.h>

#include "runtime/sql/SqlConnection.h"
#include "runtime/sql/SqlError.h"
#include "support/TempDir.h"

using runtime::sql::SqlConnection;
using runtime::sql::SqlError;
using runtime::sql::SqlValue;

namespace {

TEST(SqlConnectionTest, BoundValuesRoundTripAndSurviveReopen) {
  vesk::testing::TempDir dir;
  const auto file = dir.path() / "t.db";
  {
    // Lives in a block of its own, so it is destroyed before the file is opened again and the rows
    // must come from disk.
    SqlConnection db;
    EXPECT_FALSE(db.connected());
    db.open(file);
    EXPECT_TRUE(db.connected());
    db.execute("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, n REAL, blank TEXT)");
    // Bound as a value, the text with its quotes and DROP TABLE is stored as it is and never read
    // as SQL.
    db.execute("INSERT INTO t (name, n, blank) VALUES (?, ?, ?)", {std::string("it's \"quoted\"; DROP TABLE t"), 1.5, nullptr});
    EXPECT_EQ(db.lastInsertRowId(), 1);
    db.execute("INSERT INTO t (name, n, blank) VALUES (?, ?, ?)", {std::string("b"), std::int64_t{2}, nullptr});
    EXPECT_EQ(db.lastInsertRowId(), 2);
    EXPECT_EQ(db.changes(), 1);
  }
  SqlConnection db;
  db.open(file);
  auto rows = db.execute("SELECT * FROM t WHERE id = ?", {std::int64_t{1}});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text("name"), "it's \"quoted\"; DROP TABLE t");
  EXPECT_DOUBLE_EQ(std::get<double>(rows[0]["n"]), 1.5);
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(rows[0]["blank"]));
  EXPECT_EQ(rows[0].integer("id"), 1);
  EXPECT_EQ(db.execute("SELECT * FROM t").size(), 2u);
}

TEST(SqlConnectionTest, ErrorsAreThrown) {
  vesk::testing::TempDir dir;
  SqlConnection db;
  EXPECT_THROW(db.prepare("SELECT 1"), SqlError);  // not open
  EXPECT_EQ(db.toString(), "SqlConnection(closed)");
  db.open(dir.path() / "e.db");
  EXPECT_EQ(db.toString(), "SqlConnection(e.db)");
  EXPECT_THROW(db.execute("SELECT * FROM missing"), SqlError);
  EXPECT_THROW(db.execute("SELECT ?", {}), SqlError);  // wrong parameter count
  db.execute("CREATE TABLE u (k TEXT UNIQUE)");
  auto insert = db.prepare("INSERT INTO u (k) VALUES (?)");
  insert->bind(1, std::string("x"));
  insert->run();
  try {
    // Runs again without a new bind and relies on "x" still being bound. A cleared parameter would
    // be NULL, and a UNIQUE column accepts several of those.
    insert->run();
    FAIL();
  } catch (const SqlError& e) {
    EXPECT_NE(e.code(), 0);
  }
  EXPECT_THROW(SqlConnection().open(dir.path() / "no" / "such" / "folder.db"), SqlError);
}

TEST(SqlConnectionTest, StatementOutlivesClose) {
  vesk::testing::TempDir dir;
  SqlConnection db;
  db.open(dir.path() / "s.db");
  auto st = db.prepare("SELECT 42 AS v");
  db.close();
  // The statement has to keep the database usable for itself, beyond close().
  auto rows = st->run();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].integer("v"), 42);
}

}  // namespace

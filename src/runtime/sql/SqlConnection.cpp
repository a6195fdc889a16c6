/*
 * Owns an SQLite handle through a shared pointer and hands a share of it to each statement it
 * prepares. execute() is the short path: prepare, bind, run, and the statement is gone on return.
 * Failures while opening or preparing become SqlError, while the small queries answer with a
 * default on a closed connection.
 */
#include "runtime/sql/SqlConnection.h"

#include <sqlite3.h>

#include "runtime/sql/SqlError.h"

namespace runtime::sql {

SqlConnection::~SqlConnection() { close(); }

void SqlConnection::open(const std::filesystem::path& file) {
  close();
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails. Its message must be copied before the
    // handle is closed, and the handle must be closed or it leaks.
    std::string message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    sqlite3_close_v2(raw);
    throw SqlError(rc, message);
  }
  // Statements may outlive close(); the handle goes when the last of them does.
  db_ = std::shared_ptr<void>(raw, [](void* p) { sqlite3_close_v2(static_cast<sqlite3*>(p)); });
  file_ = file;
}

void SqlConnection::close() {
  // Drops this object's share only; a living statement keeps the handle open.
  db_.reset();
  file_.clear();
}

std::unique_ptr<SqlStatement> SqlConnection::prepare(const std::string& text) {
  auto* db = static_cast<sqlite3*>(db_.get());
  if (!db) throw SqlError(SQLITE_MISUSE, "connection is not open");
  sqlite3_stmt* stmt = nullptr;
  // With no tail pointer given, text after the first statement is not compiled.
  const int rc = sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    throw SqlError(rc, sqlite3_errmsg(db));
  }
  // Blank text or a lone comment compiles without an error but yields no statement.
  if (!stmt) throw SqlError(SQLITE_MISUSE, "empty statement");
  return std::unique_ptr<SqlStatement>(new SqlStatement(db_, stmt, text));
}

std::vector<SqlRow> SqlConnection::execute(const std::string& text, const std::vector<SqlValue>& values) {
  auto statement = prepare(text);
  statement->bindAll(values);
  return statement->run();
}

std::int64_t SqlConnection::lastInsertRowId() const {
  auto* db = static_cast<sqlite3*>(db_.get());
  return db ? sqlite3_last_insert_rowid(db) : 0;
}

int SqlConnection::changes() const {
  auto* db = static_cast<sqlite3*>(db_.get());
  return db ? sqlite3_changes(db) : 0;
}

std::string SqlConnection::lastErrorMessage() const {
  auto* db = static_cast<sqlite3*>(db_.get());
  return db ? sqlite3_errmsg(db) : "connection is not open";
}

std::string SqlConnection::toString() const {
  if (!db_) return "SqlConnection(closed)";
  return "SqlConnection(" + file_.filename().string() + ")";
}

}  // namespace runtime::sql

/*
 * Wraps one prepared SQLite statement from binding through stepping to reading rows. Values are
 * bound first, step() then advances to a row, and row() copies that row out before the next step.
 * run() does the whole cycle and leaves the statement ready for reuse with its bindings kept.
 * SQLite's error codes are turned into SqlError by fail().
 */
#include "runtime/sql/SqlStatement.h"

#include <sqlite3.h>

#include "runtime/sql/SqlError.h"

namespace runtime::sql {

SqlStatement::SqlStatement(std::shared_ptr<void> db, sqlite3_stmt* stmt, std::string text)
    : db_(std::move(db)), stmt_(stmt), text_(std::move(text)) {}

// The body runs before db_ is released, so the statement is finalized while its connection handle
// still exists.
SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

void SqlStatement::fail(int code) const {
  auto* db = static_cast<sqlite3*>(db_.get());
  throw SqlError(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

int SqlStatement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

void SqlStatement::bind(int index, const SqlValue& value) {
  int rc = SQLITE_OK;
  if (std::holds_alternative<std::nullptr_t>(value)) {
    rc = sqlite3_bind_null(stmt_, index);
  } else if (auto i = std::get_if<std::int64_t>(&value)) {
    rc = sqlite3_bind_int64(stmt_, index, *i);
  } else if (auto d = std::get_if<double>(&value)) {
    rc = sqlite3_bind_double(stmt_, index, *d);
  } else if (auto s = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may go away before
    // the statement runs.
    rc = sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  }
  if (rc != SQLITE_OK) fail(rc);
}

void SqlStatement::bind(const std::string& name, const SqlValue& value) {
  const int index = sqlite3_bind_parameter_index(stmt_, name.c_str());
  // SQLite numbers parameters from 1, so 0 means not found. The name includes its prefix, as in
  // ":id".
  if (index == 0) throw SqlError(SQLITE_RANGE, "no parameter named " + name);
  bind(index, value);
}

void SqlStatement::bindAll(const std::vector<SqlValue>& values) {
  // Checked before the first bind, so a wrong count leaves the existing bindings untouched.
  if (static_cast<int>(values.size()) != parameterCount()) {
    throw SqlError(SQLITE_RANGE, "statement takes " + std::to_string(parameterCount()) + " parameters, given " +
                                     std::to_string(values.size()));
  }
  // Shifts from the vector's 0-based index to SQLite's 1-based one: values[0] goes to parameter 1.
  for (std::size_t i = 0; i < values.size(); ++i) bind(static_cast<int>(i) + 1, values[i]);
}

void SqlStatement::clearBindings() { sqlite3_clear_bindings(stmt_); }

bool SqlStatement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Leaves the statement ready for another attempt.
  sqlite3_reset(stmt_);
  fail(rc);
}

// Meaningful after step() has returned true; the values are copied, so the result outlives the
// next step.
SqlRow SqlStatement::row() const {
  SqlRow row;
  const int n = sqlite3_column_count(stmt_);
  row.columns.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::string name = sqlite3_column_name(stmt_, i);
    switch (sqlite3_column_type(stmt_, i)) {
      case SQLITE_INTEGER:
        row.columns.emplace_back(std::move(name), static_cast<std::int64_t>(sqlite3_column_int64(stmt_, i)));
        break;
      case SQLITE_FLOAT:
        row.columns.emplace_back(std::move(name), sqlite3_column_double(stmt_, i));
        break;
      case SQLITE_NULL:
        row.columns.emplace_back(std::move(name), nullptr);
        break;
      // Text and blobs both end up here as strings.
      default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        // Asked for after the text call, since that call may convert the value and change its
        // length. Using the length keeps zero bytes inside the value.
        const int len = sqlite3_column_bytes(stmt_, i);
        row.columns.emplace_back(std::move(name), std::string(p ? p : "", static_cast<std::size_t>(len)));
      }
    }
  }
  return row;
}

void SqlStatement::reset() { sqlite3_reset(stmt_); }

std::vector<SqlRow> SqlStatement::run() {
  // Starts from the first row even if the statement was stepped partway before.
  reset();
  std::vector<SqlRow> rows;
  while (step()) rows.push_back(row());
  // Ends the run at once, so a finished statement does not hold its read lock.
  reset();
  return rows;
}

}  // namespace runtime::sql

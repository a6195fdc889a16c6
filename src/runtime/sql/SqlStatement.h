#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/sql/SqlRow.h"
#include "runtime/sql/SqlValue.h"

struct sqlite3_stmt;

namespace runtime::sql {

class SqlConnection;

// A prepared statement. Values reach the database only as bound parameters.
class SqlStatement {
 public:
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  ~SqlStatement();

  const std::string& text() const { return text_; }
  int parameterCount() const;

  // Binds parameter index (1-based) or every parameter in order; throws SqlError.
  void bind(int index, const SqlValue& value);
  void bindAll(const std::vector<SqlValue>& values);
  // Binds a named parameter (":name"); throws SqlError when the statement has none of that name.
  void bind(const std::string& name, const SqlValue& value);
  void clearBindings();

  // One step: true when a row is ready (read it with row()), false when done. Throws SqlError.
  bool step();
  SqlRow row() const;
  // Resets for another run; bindings are kept.
  void reset();

  // Resets, runs to the end and returns every row. Throws SqlError.
  std::vector<SqlRow> run();

 private:
  friend class SqlConnection;
  SqlStatement(std::shared_ptr<void> db, sqlite3_stmt* stmt, std::string text);
  [[noreturn]] void fail(int code) const;

  std::shared_ptr<void> db_;  // keeps the connection's handle alive
  sqlite3_stmt* stmt_;
  std::string text_;
};

}  // namespace runtime::sql

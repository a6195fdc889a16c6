#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sql/SqlStatement.h"
#include "runtime/sql/SqlRow.h"
#include "runtime/sql/SqlValue.h"

namespace runtime::sql {

// One connection to an SQLite file. Every call runs on the caller's thread.
class SqlConnection {
 public:
  SqlConnection() = default;
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;
  ~SqlConnection();

  // Opens (creating when missing) the file; throws SqlError. Opening an open connection
  // closes the earlier file first.
  void open(const std::filesystem::path& file);
  void close();
  bool connected() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  // Throws SqlError when not open or the text does not compile.
  std::unique_ptr<SqlStatement> prepare(const std::string& text);
  // Prepares, binds the values in order and runs to the end.
  std::vector<SqlRow> execute(const std::string& text, const std::vector<SqlValue>& values = {});

  // The row id of the last successful INSERT on this connection.
  std::int64_t lastInsertRowId() const;
  // Rows changed by the last INSERT, UPDATE or DELETE.
  int changes() const;
  std::string lastErrorMessage() const;

  // "SqlConnection(<file name>)" or "SqlConnection(closed)".
  std::string toString() const;

 private:
  std::shared_ptr<void> db_;
  std::filesystem::path file_;
};

}  // namespace runtime::sql

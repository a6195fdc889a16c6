#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "service/store/Statement.h"

struct sqlite3;

namespace service::store {

// The service's one SQLite file: opened (and its tables made) by the constructor.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // For fixed SQL text only (schema, transactions); values go through Statement.
  void exec(const std::string& sql);
  Statement prepare(const std::string& sql) { return Statement(db_, sql); }
  std::int64_t lastInsertId() const;
  int changes() const;

  // Values of the small key-value table.
  std::optional<std::string> meta(const std::string& key);
  void setMeta(const std::string& key, const std::string& value);
  // The next number of a named sequence, kept in the file.
  std::int64_t nextNumber(const std::string& sequence);

  const std::filesystem::path& file() const { return file_; }
  // Whether SQLite finds the file whole.
  bool intact();

  // A file (or folder) at that path that cannot be opened as a whole service database is
  // renamed aside; returns its new path, or nothing when the file is usable or missing.
  // Throws std::filesystem::filesystem_error when it cannot be moved.
  static std::optional<std::filesystem::path> setAsideIfUnusable(const std::filesystem::path& file);

 private:
  void createSchema();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

}  // namespace service::store

#pragma once

#include <filesystem>

namespace vesk::commands::sql {

// Where the design table lives and how it is made.
struct RecodeTable {
  static constexpr const char* FOLDER = "projects";
  static constexpr const char* FILE = "mypage.db";
  static constexpr const char* CREATE =
      "CREATE TABLE IF NOT EXISTS recode (id INTEGER PRIMARY KEY AUTOINCREMENT, create_date TEXT, edit_date TEXT, "
      "directory TEXT, design_id TEXT)";

  // applicationStorage/projects/mypage.db
  static std::filesystem::path databaseFile(const std::filesystem::path& applicationStorage) {
    return applicationStorage / FOLDER / FILE;
  }
};

}  // namespace vesk::commands::sql

#include "app/commands/sql/SQLRepairTable.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/commands/sql/RecodeTable.h"
#include "app/datas/custom/CustomData.h"
#include "app/utils/DateUtil.h"
#include "runtime/core/Log.h"
#include "runtime/services/Files.h"
#include "runtime/sql/SqlError.h"

namespace vesk::commands::sql {

namespace fs = std::filesystem;
using runtime::core::Log;
using runtime::sql::SqlError;

namespace {

// SQLite's codes for a file that is not a database and for a damaged one.
constexpr int kNotADatabase = 26;
constexpr int kCorrupt = 11;
constexpr int kMisuse = 21;

std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

utils::Date fileTime(const fs::path& file) {
  std::error_code ec;
  const auto t = fs::last_write_time(file, ec);
  if (ec) return utils::DateUtil::getToDate();
  return std::chrono::time_point_cast<utils::Date::duration>(std::chrono::file_clock::to_sys(t));
}

}  // namespace

SQLRepairTable::SQLRepairTable(std::shared_ptr<runtime::sql::SqlConnection> connection, fs::path file)
    : _connection(std::move(connection)), _file(std::move(file)) {}

bool SQLRepairTable::damaged() {
  // A file that is not a database, or whose pages are cut or overwritten.
  try {
    _connection->execute(RecodeTable::CREATE);
    auto rows = _connection->execute("PRAGMA quick_check");
    if (rows.empty() || rows.front().columns.empty() || rows.front().text(rows.front().columns.front().first) != "ok")
      return true;
    _connection->execute("SELECT count(*) FROM recode");
    return false;
  } catch (const SqlError& e) {
    if (e.code() == kNotADatabase || e.code() == kCorrupt) return true;
    throw;
  }
}

void SQLRepairTable::execute() {
  Command::execute();
  _outcome = Outcome::Failed;
  try {
    if (!_connection || !_connection->connected()) throw SqlError(kMisuse, "connection is not open");
    if (damaged()) {
      rebuild();
      _outcome = Outcome::Rebuilt;
    } else {
      _outcome = Outcome::Ready;
    }
  } catch (const std::exception& e) {
    // Full disk, a folder that cannot be written: the table cannot be used this run.
    Log::warn(std::string("design table not usable: ") + e.what());
    _outcome = Outcome::Failed;
  }
  _error = _outcome == Outcome::Failed;
  complete();
}

void SQLRepairTable::rebuild() {
  _connection->close();
  _setAside = _file;
  _setAside += ".damaged-" + std::to_string(nowMs());
  fs::rename(_file, _setAside);
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    fs::path side = _file;
    side += suffix;
    std::error_code ec;
    if (fs::exists(side, ec)) {
      fs::path to = _setAside;
      to += suffix;
      fs::rename(side, to, ec);
    }
  }
  Log::warn("design table damaged, set aside as " + _setAside.filename().string());
  _connection->open(_file);
  _connection->execute(RecodeTable::CREATE);
  fill();
  Log::info("design table rebuilt: " + std::to_string(_rebuiltRows) + " design(s)");
}

void SQLRepairTable::fill() {
  // Oldest first, so row ids follow the order the designs were made in.
  std::vector<fs::path> folders;
  for (const auto& entry : runtime::services::Files::list(_file.parent_path())) {
    const std::string name = entry.filename().string();
    std::error_code ec;
    if (!datas::custom::CustomData::isDesignFolderName(name) || !fs::is_directory(entry, ec)) continue;
    if (!fs::is_regular_file(entry / "glasses.json", ec)) continue;
    folders.push_back(entry);
  }
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
    const auto an = a.filename().string(), bn = b.filename().string();
    return an.size() != bn.size() ? an.size() < bn.size() : an < bn;
  });
  _connection->execute("BEGIN");
  for (const auto& folder : folders) {
    const auto text = runtime::services::Files::read(folder / "glasses.json");
    auto glasses = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    std::string designId;
    if (glasses.is_object() && glasses.contains("myDesignId") && glasses["myDesignId"].is_string())
      designId = glasses["myDesignId"].get<std::string>();
    const auto edited = fileTime(folder / "glasses.json");
    // The folder is named after the moment the design was first saved.
    utils::Date created = edited;
    try {
      created = utils::Date(std::chrono::milliseconds(std::stoll(folder.filename().string())));
    } catch (const std::exception&) {
    }
    if (created > edited) created = edited;
    _connection->execute(
        "INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?);",
        {utils::DateUtil::dateToSqliteFormat(created), utils::DateUtil::dateToSqliteFormat(edited),
         folder.filename().string(), designId});
    ++_rebuiltRows;
  }
  _connection->execute("COMMIT");
}

}  // namespace vesk::commands::sql

/*
 * Opens the service's one SQLite connection, makes its tables and offers SQL on it in two ways:
 * exec() for fixed text, and Statement objects for anything that carries values. The key-value
 * calls build on each other: nextNumber() goes through meta() and setMeta(), which prepare
 * statements on the same connection. A failing SQLite call surfaces as std::runtime_error, which
 * intact() turns into false. Statements hold the raw connection pointer, so they must be gone
 * before the Database is.
 */
#include "service/store/Database.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <system_error>

namespace service::store {

Database::Database(const std::filesystem::path& file) : file_(file) {
  std::filesystem::create_directories(file.parent_path());
  // Even a failed open usually hands back a handle, which carries the error text and still has to
  // be closed; it is null only when SQLite had no memory for it.
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("service database: cannot open " + file.string() + ": " + why);
  }
  // It holds the customer's addresses and orders: the owner alone reads it (SQLite gives
  // its journal files the same mode).
  std::error_code ec;
  // The result in ec is not looked at: a file system without such modes does not stop the service
  // from starting.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
  sqlite3_busy_timeout(db_, 2000);
  try {
    // SQLite keeps this setting per connection, not in the file. Without it, deleting a gallery
    // would leave its row in favorites behind.
    exec("PRAGMA foreign_keys = ON");
    createSchema();
  } catch (...) {
    // The destructor does not run for a constructor that throws.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

bool Database::intact() {
  try {
    // A whole file answers with the single row "ok"; damage gives other text, or an exception when
    // SQLite cannot read that far.
    Statement s = prepare("PRAGMA quick_check");
    return s.step() && s.text(0) == "ok";
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::filesystem::path> Database::setAsideIfUnusable(const std::filesystem::path& file) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone counts as present and
  // is handled below.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return std::nullopt;
  try {
    // The probe lives only inside the try block, so its connection is closed before the file is
    // renamed.
    Database probe(file);
    if (probe.intact()) return std::nullopt;
  } catch (const std::exception&) {
  }
  // Kept under a new name, never deleted: what it held may still be read by hand.
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  std::filesystem::path aside = file;
  // += adds to the file name where / would start a new part: "s.db" becomes "s.db.damaged-" and
  // the milliseconds.
  aside += ".damaged-" + std::to_string(stamp);
  std::filesystem::rename(file, aside);
  // A journal left at the old name would be taken for that of the next database made there. Under
  // the new name it still belongs to the file set aside. A failed move here is ignored, unlike
  // that of the main file.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path side = file;
    side += suffix;
    if (std::filesystem::exists(std::filesystem::symlink_status(side, ec))) {
      std::filesystem::path to = aside;
      to += suffix;
      std::filesystem::rename(side, to, ec);
    }
  }
  return aside;
}

Database::~Database() { sqlite3_close(db_); }

void Database::exec(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    // The message is SQLite's own allocation, so it is copied before being freed.
    std::string why = err ? err : "unknown error";
    sqlite3_free(err);
    throw std::runtime_error("service database: " + why);
  }
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::changes() const { return sqlite3_changes(db_); }

std::optional<std::string> Database::meta(const std::string& key) {
  Statement s = prepare("SELECT value FROM meta WHERE key = ?1");
  s.bind(1, key);
  if (s.step()) return s.text(0);
  return std::nullopt;
}

// An absent key compares unequal to every value, so even "" is written for a new key.
void Database::setMeta(const std::string& key, const std::string& value) {
  // Nothing is written for a value already held: a start on a full disk still gets its answers.
  if (meta(key) == value) return;
  Statement s = prepare("INSERT INTO meta(key, value) VALUES(?1, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  s.bind(1, key).bind(2, value).run();
}

// The row holds the last number given out: a missing row gives 1, a stored "41" gives 42 and
// stores "42". Inside a transaction that is rolled back, the number is given out again later.
std::int64_t Database::nextNumber(const std::string& sequence) {
  const std::string key = "seq." + sequence;
  std::int64_t n = 1;
  if (auto v = meta(key)) n = std::stoll(*v) + 1;
  setMeta(key, std::to_string(n));
  return n;
}

void Database::createSchema() {
  // Runs at every open, so each statement must be harmless when its table exists. IF NOT EXISTS
  // also means that a column added here does not reach a table already made. The CHECK on users
  // allows a single row, with id 1.
  exec(R"SQL(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS my_designs (
  id TEXT PRIMARY KEY, seq INTEGER NOT NULL, sku TEXT NOT NULL, design_tag TEXT NOT NULL,
  sunglass INTEGER NOT NULL, images TEXT NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS designs (
  id TEXT PRIMARY KEY, kind TEXT NOT NULL, sku TEXT, sunglass INTEGER NOT NULL,
  design_tag TEXT NOT NULL, images TEXT NOT NULL, created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS galleries (
  id TEXT PRIMARY KEY, seq INTEGER NOT NULL UNIQUE, sku TEXT NOT NULL, sunglass INTEGER NOT NULL,
  user_name TEXT NOT NULL, user_image_url TEXT NOT NULL, images TEXT NOT NULL,
  likes INTEGER NOT NULL, own INTEGER NOT NULL, created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS favorites (gallery_id TEXT PRIMARY KEY REFERENCES galleries(id) ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS orders (
  id TEXT PRIMARY KEY, record TEXT NOT NULL, status TEXT NOT NULL,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS purchases (
  id TEXT PRIMARY KEY, seq INTEGER NOT NULL UNIQUE, order_id TEXT NOT NULL, record TEXT NOT NULL,
  created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY CHECK (id = 1), record TEXT NOT NULL, updated_at TEXT NOT NULL);
)SQL");
}

}  // namespace service::store

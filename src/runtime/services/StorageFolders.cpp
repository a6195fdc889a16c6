/*
 * Works out the folder paths once, in the constructor, from GLib's user directories or from a
 * given root, and then hands them out without touching the disk. The temporary folder differs: it
 * is made on the first request, remembered, and forgotten again once removed.
 */
#include "runtime/services/StorageFolders.h"

#include <glib.h>

#include <stdexcept>
#include <vector>

#include "runtime/host/LaunchOptions.h"

namespace runtime::services {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "vesk";
}

StorageFolders::StorageFolders() {
  appStorage_ = fs::path(g_get_user_data_dir()) / kAppFolder;
  cache_ = fs::path(g_get_user_cache_dir()) / kAppFolder;
  const char* docs = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  // GLib gives null when the user has no documents folder configured; the path then becomes
  // Documents/vesk under the home folder.
  documents_ = (docs ? fs::path(docs) : fs::path(g_get_home_dir()) / "Documents") / kAppFolder;
  tempBase_ = fs::path(g_get_tmp_dir());
}

// The root is made absolute so that a later change of working directory does not move the folders.
StorageFolders::StorageFolders(fs::path root) : root_(fs::absolute(root)) {
  if (root.empty()) throw std::invalid_argument("StorageFolders: root is empty");
  appStorage_ = *root_ / "application_storage";
  cache_ = *root_ / "cache";
  documents_ = *root_ / "documents";
  tempBase_ = *root_ / "temp";
}

StorageFolders StorageFolders::fromOptions(const host::LaunchOptions& options) {
  if (!options.storageRoot.empty()) return StorageFolders(fs::path(options.storageRoot));
  return StorageFolders();
}

fs::path StorageFolders::createTemporaryDirectory() const {
  fs::create_directories(tempBase_);
  std::string pattern = (tempBase_ / "vesk-XXXXXX").string();
  // g_mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated copy
  // of the pattern.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!g_mkdtemp(buf.data())) {
    throw fs::filesystem_error("StorageFolders: cannot make a temporary folder", tempBase_,
                               std::error_code(errno, std::generic_category()));
  }
  return fs::path(buf.data());
}

fs::path StorageFolders::temporary() const {
  if (runTemp_.empty()) runTemp_ = createTemporaryDirectory();
  return runTemp_;
}

fs::path StorageFolders::folder(Kind kind) const {
  switch (kind) {
    case Kind::ApplicationStorage: return applicationStorage();
    case Kind::Cache: return cache();
    case Kind::Documents: return documents();
    case Kind::Temporary: return temporary();
  }
  // Reached only when kind holds a value outside the enumerators.
  throw std::invalid_argument("StorageFolders::folder: unknown kind");
}

void StorageFolders::removeTemporary() {
  if (runTemp_.empty()) return;
  std::error_code ec;
  // Deletion errors are ignored and the path is forgotten either way, so a later temporary() makes
  // a new folder.
  fs::remove_all(runTemp_, ec);
  runTemp_.clear();
}

}  // namespace runtime::services

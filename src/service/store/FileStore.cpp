#include "service/store/FileStore.h"

#include <cctype>

#include "runtime/core/Log.h"
#include "service/ResultCode.h"
#include "service/ServiceError.h"

namespace service::store {

namespace fs = std::filesystem;
using runtime::core::Log;

FileStore::FileStore(fs::path root) : root_(std::move(root)) {}

std::string FileStore::plainName(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-') out.push_back(static_cast<char>(c));
  }
  while (!out.empty() && out.front() == '.') out.erase(out.begin());
  if (out.empty()) out.push_back('_');
  return out;
}

std::string FileStore::fileUrl(const fs::path& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

fs::path FileStore::folder(const std::string& area, const std::string& id) const {
  return root_ / plainName(area) / plainName(id);
}

std::map<std::string, fs::path> FileStore::copyImages(const std::string& area, const std::string& id,
                                                      const std::map<std::string, fs::path>& sources) {
  for (const auto& [key, source] : sources) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
      throw ServiceError(ResultCode::BadRequest, key + " のファイルが見つかりません。");
  }
  const fs::path dir = folder(area, id);
  fs::create_directories(dir);
  std::map<std::string, fs::path> out;
  try {
    for (const auto& [key, source] : sources) {
      std::string ext = plainName(source.extension().string());
      if (ext == "_") ext.clear();
      fs::path target = dir / (plainName(key) + (ext.empty() ? "" : "." + ext));
      fs::copy_file(source, target, fs::copy_options::overwrite_existing);
      out[key] = target;
    }
  } catch (...) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    throw;
  }
  return out;
}

fs::path FileStore::copyFile(const std::string& area, const fs::path& source, const std::string& name) {
  const fs::path dir = root_ / plainName(area);
  fs::create_directories(dir);
  fs::path target = dir / plainName(name);
  fs::copy_file(source, target, fs::copy_options::overwrite_existing);
  return target;
}

void FileStore::removeFolder(const std::string& area, const std::string& id) {
  std::error_code ec;
  fs::remove_all(folder(area, id), ec);
}

bool FileStore::removeRecordedFolder(const std::string& area, const fs::path& recorded) {
  const fs::path normal = recorded.lexically_normal();
  const std::string name = normal.filename().string();
  std::error_code ec;
  if (name.empty() || plainName(name) != name || normal != folder(area, name).lexically_normal() ||
      !fs::is_directory(fs::symlink_status(normal, ec))) {
    Log::warn("[service] a recorded folder outside the store is left alone");
    return false;
  }
  fs::remove_all(normal, ec);
  return !ec;
}

}  // namespace service::store

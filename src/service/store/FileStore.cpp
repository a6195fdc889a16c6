/*
 * Copies files into a folder tree under one root and translates between real paths and the text
 * that rows keep for them. reference() turns a path into row text, locate() turns row text back
 * into a path, and urlOf() builds on locate() for display. On the copying side, area, id and key
 * names pass through plainName() before they are joined to the root, so request text cannot add
 * path levels. Removal uses the same folder() rule to decide what belongs to the store.
 */
#include "service/store/FileStore.h"

#include <cctype>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/core/Log.h"
#include "service/ResultCode.h"
#include "service/ServiceError.h"

namespace service::store {

namespace fs = std::filesystem;
using runtime::core::Log;

namespace {

// Stored rows begin with these texts. Under a changed prefix, locate() would take an old row for a
// relative path and return an empty one.
constexpr const char* kStoragePrefix = "storage:";
constexpr const char* kAssetsPrefix = "assets:";

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A reference's relative part, refused when it would climb out of its root.
std::optional<fs::path> relativePart(const std::string& text) {
  // Normalizing moves any climbing to the front, so testing the first part is enough: "a/../../x"
  // becomes "../x" and is refused, "a/../b" becomes "b" and passes. An absolute path is refused
  // because joining it would replace the root.
  const fs::path rel = fs::path(text).lexically_normal();
  if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return std::nullopt;
  return rel;
}

// The path under `root` of a file that was under a folder of the same name elsewhere.
std::optional<fs::path> reRooted(const fs::path& old, const fs::path& root) {
  if (root.empty()) return std::nullopt;
  const fs::path name = root.filename();
  std::vector<fs::path> parts(old.begin(), old.end());
  // Searched from the end, so the innermost folder of that name counts. With root "/new/store",
  // "/old/store/my_designs/M1.1/a.png" becomes "/new/store/my_designs/M1.1/a.png".
  for (std::size_t i = parts.size(); i-- > 0;) {
    if (parts[i] != name) continue;
    fs::path rest;
    for (std::size_t j = i + 1; j < parts.size(); ++j) rest /= parts[j];
    // The last part itself has the root's name, so nothing below the root is named.
    if (rest.empty()) return std::nullopt;
    return root / rest;
  }
  return std::nullopt;
}

std::string decodePercent(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' without two hex digits after it stays as it is, and std::stoi never meets text it
    // would throw on. In "a%20b" the digits "20" give a space and the loop goes on at 'b'.
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

FileStore::FileStore(fs::path root, fs::path assetsRoot)
    : root_(std::move(root)), assetsRoot_(std::move(assetsRoot)) {}

std::string FileStore::reference(const fs::path& file) const {
  // Both sides are made absolute and normal, since a relative path cannot be expressed relative to
  // an absolute one. Only the text is compared; the file need not exist.
  const fs::path path = fs::absolute(file).lexically_normal();
  // The storage root is tried first, so it wins when one root lies inside the other.
  for (const auto& [root, prefix] : {std::pair{&root_, kStoragePrefix}, std::pair{&assetsRoot_, kAssetsPrefix}}) {
    if (root->empty()) continue;
    const fs::path rel = path.lexically_relative(fs::absolute(*root).lexically_normal());
    // A first part ".." means the file is outside this root, and "." is the root itself; neither
    // becomes a reference.
    if (!rel.empty() && *rel.begin() != ".." && rel != ".") return prefix + rel.generic_string();
  }
  return path.string();
}

fs::path FileStore::locate(const std::string& stored) const {
  if (startsWith(stored, kStoragePrefix) || startsWith(stored, kAssetsPrefix)) {
    const bool storage = startsWith(stored, kStoragePrefix);
    const auto rel = relativePart(stored.substr(std::string(storage ? kStoragePrefix : kAssetsPrefix).size()));
    // An empty path is the answer for text that names no acceptable file; urlOf() turns it into
    // "".
    if (!rel) return {};
    // Existence is not checked for a reference, so the caller may get the path of a file that is
    // gone.
    return (storage ? root_ : assetsRoot_) / *rel;
  }
  fs::path old = startsWith(stored, "file://") ? fs::path(decodePercent(stored.substr(7))) : fs::path(stored);
  if (!old.is_absolute()) return {};
  std::error_code ec;
  // The old place wins while the file is still there; the current roots are tried only after that.
  if (fs::exists(old, ec)) return old;
  for (const fs::path* root : {&root_, &assetsRoot_})
    if (auto moved = reRooted(old.lexically_normal(), *root); moved && fs::exists(*moved, ec)) return *moved;
  // Found nowhere: the old path is returned, not an empty one, so the caller still learns which
  // file was meant.
  return old;
}

std::string FileStore::urlOf(const std::string& stored) const {
  // An address of another kind (a picture on the web) is shown as it is.
  const bool named = startsWith(stored, kStoragePrefix) || startsWith(stored, kAssetsPrefix) ||
                     startsWith(stored, "file://") || (!stored.empty() && stored[0] == '/');
  if (!named) return stored;
  const fs::path file = locate(stored);
  return file.empty() ? std::string() : fileUrl(file);
}

// Works byte by byte and drops what does not fit: "../a b.png" loses '/' and the space, then the
// leading dots, and ends as "ab.png". Different texts can end as the same name.
std::string FileStore::plainName(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-') out.push_back(static_cast<char>(c));
  }
  while (!out.empty() && out.front() == '.') out.erase(out.begin());
  // With an empty name, folder() would give the area folder itself, and removing one id would
  // remove them all.
  if (out.empty()) out.push_back('_');
  return out;
}

std::string FileStore::fileUrl(const fs::path& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  // Bytes are taken unsigned so that the shift gives an index from 0 to 15. A space (0x20) gives
  // "%20", which decodePercent() reverses.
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
  // Done for all sources before any folder is made, so a refused request leaves nothing on disk.
  // An error while checking counts as a missing file.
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
      // plainName() drops the dot of ".png", and turns a missing extension into "_", which is
      // cleared again. The dot is put back when the target is named.
      std::string ext = plainName(source.extension().string());
      if (ext == "_") ext.clear();
      fs::path target = dir / (plainName(key) + (ext.empty() ? "" : "." + ext));
      fs::copy_file(source, target, fs::copy_options::overwrite_existing);
      out[key] = target;
    }
  } catch (...) {
    std::error_code ec;
    // The id's folder goes as a whole, including files it held before this call. The removal's own
    // error is dropped so that the copy's exception reaches the caller.
    fs::remove_all(dir, ec);
    throw;
  }
  return out;
}

fs::path FileStore::copyFile(const std::string& area, const fs::path& source, const std::string& name) {
  const fs::path dir = root_ / plainName(area);
  fs::create_directories(dir);
  fs::path target = dir / plainName(name);
  // Beside the target first, then over it: a copy cut short (full disk) never replaces a
  // whole one, and what was written of it goes.
  fs::path partial = target;
  // The same folder means the same file system, which the rename below needs to replace the target
  // in one step.
  partial += ".part";
  try {
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing);
    // Catches a copy that came out short without reporting an error.
    if (fs::file_size(partial) != fs::file_size(source))
      throw fs::filesystem_error("copy is not complete", source, partial,
                                 std::make_error_code(std::errc::no_space_on_device));
    fs::rename(partial, target);
  } catch (...) {
    std::error_code ec;
    fs::remove(partial, ec);
    throw;
  }
  return target;
}

// A missing folder is no error, and a failed removal is not reported.
void FileStore::removeFolder(const std::string& area, const std::string& id) {
  std::error_code ec;
  fs::remove_all(folder(area, id), ec);
}

bool FileStore::removeRecordedFolder(const std::string& area, const fs::path& recorded) {
  const fs::path normal = recorded.lexically_normal();
  const std::string name = normal.filename().string();
  std::error_code ec;
  // The path must be spelled exactly as folder() would build it from its last part, which rules
  // out deeper paths, other areas and names plainName() would change. A trailing slash leaves an
  // empty name and is refused too. symlink_status keeps a link to a folder from passing as one.
  if (name.empty() || plainName(name) != name || normal != folder(area, name).lexically_normal() ||
      !fs::is_directory(fs::symlink_status(normal, ec))) {
    Log::warn("[service] a recorded folder outside the store is left alone");
    return false;
  }
  fs::remove_all(normal, ec);
  return !ec;
}

}  // namespace service::store

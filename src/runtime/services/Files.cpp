/*
 * Path-based file operations over std::filesystem that keep no state between calls. exists,
 * isDirectory and read pass an error_code and turn a failure into false or nullopt, while the
 * operations that change the disk use the throwing overloads. Whole-file writes go to AtomicFile,
 * and folder replacement uses Linux renameat2 with a fallback built from plain renames.
 */
#include "runtime/services/Files.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "runtime/services/AtomicFile.h"

namespace runtime::services {

namespace fs = std::filesystem;

bool Files::exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::isDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void Files::createDirectory(const fs::path& path) { fs::create_directories(path); }

std::optional<std::string> Files::read(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty string, which callers can tell apart from nullopt.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

void Files::write(const fs::path& path, std::string_view bytes) { AtomicFile::writeWhole(path, bytes); }

std::vector<fs::path> Files::list(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& entry : fs::directory_iterator(dir)) out.push_back(entry.path());
  // directory_iterator promises no order, so the sort is what makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

void Files::copy(const fs::path& source, const fs::path& target, bool replace) {
  if (!fs::exists(source)) {
    throw fs::filesystem_error("Files::copy: no such source", source, target,
                               std::make_error_code(std::errc::no_such_file_or_directory));
  }
  // symlink_status looks at the link itself, so a dangling link also counts as an existing target;
  // remove_all then deletes the link, not what it points to.
  if (fs::exists(fs::symlink_status(target))) {
    if (!replace) {
      throw fs::filesystem_error("Files::copy: target exists", source, target,
                                 std::make_error_code(std::errc::file_exists));
    }
    fs::remove_all(target);
  }
  // A bare file name has no parent part, so there is nothing to create.
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  if (fs::is_directory(source)) {
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  } else {
    fs::copy_file(source, target);
  }
}

void Files::replaceDirectory(const fs::path& source, const fs::path& target) {
  if (!fs::is_directory(source)) {
    throw fs::filesystem_error("Files::replaceDirectory: no such folder", source, target,
                               std::make_error_code(std::errc::no_such_file_or_directory));
  }
  const auto status = fs::symlink_status(target);
  if (!fs::exists(status)) {
    // With no old folder a plain rename is enough; it works only within one file system.
    fs::rename(source, target);
    return;
  }
  // Only a folder is replaced: anything else in its place is kept and the call fails.
  if (!fs::is_directory(status)) {
    throw fs::filesystem_error("Files::replaceDirectory: target is not a folder", source, target,
                               std::make_error_code(std::errc::not_a_directory));
  }
  // Swapped in one step; source then holds the old contents.
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
    // Saved at once, because later calls may overwrite errno.
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) {
      throw fs::filesystem_error("Files::replaceDirectory", source, target, std::error_code(error, std::generic_category()));
    }
    // A file system that cannot swap: the old folder steps aside for the shortest moment.
    fs::path aside = target;
    // += appends to the name itself, so "data/app" becomes "data/app.old", a sibling on the same
    // path level.
    aside += ".old";
    // A leftover folder with contents would make the next rename fail.
    fs::remove_all(aside);
    fs::rename(target, aside);
    fs::rename(source, target);
    fs::remove_all(aside);
    return;
  }
  fs::remove_all(source);
}

void Files::remove(const fs::path& path) { fs::remove_all(path); }

}  // namespace runtime::services

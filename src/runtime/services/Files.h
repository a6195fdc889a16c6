#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::services {

// File and folder operations on native paths. File-system failures throw
// std::filesystem::filesystem_error unless a function says otherwise.
class Files {
 public:
  Files() = delete;

  static bool exists(const std::filesystem::path& path);
  static bool isDirectory(const std::filesystem::path& path);
  // Creates the folder and its parents; an existing folder is fine.
  static void createDirectory(const std::filesystem::path& path);

  // The whole file, or nullopt when it is missing or cannot be read.
  static std::optional<std::string> read(const std::filesystem::path& path);
  // Replaces the file with bytes (creating its folder), atomically.
  static void write(const std::filesystem::path& path, std::string_view bytes);

  // The entries of a folder, sorted by name; empty when it is missing.
  static std::vector<std::filesystem::path> list(const std::filesystem::path& dir);

  // Copies a file or a whole folder to target. With replace, an existing target is deleted
  // first; without it an existing target is an error.
  static void copy(const std::filesystem::path& source, const std::filesystem::path& target, bool replace);
  // Puts the folder source in target's place in one step, so that target is at every moment
  // either its old whole self or source's; its old contents are deleted after. A missing
  // target is fine; a target that is not a folder is left as it is and the call throws.
  static void replaceDirectory(const std::filesystem::path& source, const std::filesystem::path& target);
  // Deletes a file or a folder with everything in it; a missing path is fine.
  static void remove(const std::filesystem::path& path);
};

}  // namespace runtime::services

#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace runtime::services {

// One file holding one plain object as JSON text, read whole and written whole. A missing,
// truncated or undecodable file reads as an empty object; a write replaces the file
// atomically, so a crash mid-write leaves the previous content.
class StorageFile {
 public:
  explicit StorageFile(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  bool exists() const;
  // The stored object, or {} (never creates the file).
  nlohmann::ordered_json read() const;
  // Throws std::invalid_argument when data is not an object; file errors throw
  // std::filesystem::filesystem_error.
  // ownerOnly: mode 0600, for a file of personal data.
  void write(const nlohmann::ordered_json& data, bool ownerOnly = false) const;
  // Deletes the file when it exists.
  void remove() const;

 private:
  std::filesystem::path path_;
};

}  // namespace runtime::services

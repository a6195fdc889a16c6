#pragma once

#include <filesystem>
#include <string_view>

namespace runtime::services {

// Writes a file so that readers only ever see the old content or the whole new one: the bytes
// go to a temporary file next to the target, which commit() flushes to disk and renames over
// the target. A writer dropped without commit() removes its temporary file; a crash leaves the
// target untouched (a stray temporary file at worst, cleared by the next commit).
class AtomicFile {
 public:
  // Creates the target's folder when missing. Throws std::filesystem::filesystem_error.
  // ownerOnly: the file is readable by its owner alone (mode 0600), for personal data.
  explicit AtomicFile(std::filesystem::path target, bool ownerOnly = false);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void write(std::string_view bytes);
  void commit();

  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temporary() const { return temp_; }

  // Writes bytes to path in one go.
  static void writeWhole(const std::filesystem::path& path, std::string_view bytes, bool ownerOnly = false);
  // The prefix of the temporary files of a target ("." + name + ".tmp-").
  static std::string temporaryPrefix(const std::filesystem::path& target);

 private:
  void fail(const char* what);

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool committed_ = false;
  bool ownerOnly_ = false;
};

}  // namespace runtime::services

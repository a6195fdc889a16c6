#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace runtime::host {
struct LaunchOptions;
}

namespace runtime::services {

// The app's four storage folders. Normally under the XDG folders (data, cache, documents and
// the temporary folder, each with an "vesk" sub-folder); with a root every one of them lies
// under it instead, so a test or a script run never touches the user's files.
class StorageFolders {
 public:
  enum class Kind { ApplicationStorage, Cache, Documents, Temporary };

  // The XDG folders of the user.
  StorageFolders();
  // Everything under root: root/application_storage, root/cache, root/documents, root/temp.
  explicit StorageFolders(std::filesystem::path root);
  // The root of --storage or VESK_STORAGE_ROOT when given, else the XDG folders.
  static StorageFolders fromOptions(const host::LaunchOptions& options);

  bool rooted() const { return root_.has_value(); }
  const std::optional<std::filesystem::path>& root() const { return root_; }

  // Folder paths; they are created on first use by whoever writes into them.
  std::filesystem::path applicationStorage() const { return appStorage_; }
  std::filesystem::path cache() const { return cache_; }
  std::filesystem::path documents() const { return documents_; }
  // The run's temporary folder: one fresh folder made on first use and kept for the run.
  std::filesystem::path temporary() const;
  // A new, empty temporary folder of its own (inside the temporary area).
  std::filesystem::path createTemporaryDirectory() const;
  std::filesystem::path folder(Kind kind) const;

  // Deletes the run's temporary folder, if one was made.
  void removeTemporary();

 private:
  std::optional<std::filesystem::path> root_;
  std::filesystem::path appStorage_, cache_, documents_, tempBase_;
  mutable std::filesystem::path runTemp_;
};

}  // namespace runtime::services

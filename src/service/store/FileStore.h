#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace service::store {

// The service's copies of uploaded images and downloaded files, under its own folder.
// Every name made from request data is reduced to a plain name inside its folder.
class FileStore {
 public:
  // assetsRoot: the fixtures' folder, whose files rows may name too.
  explicit FileStore(std::filesystem::path root, std::filesystem::path assetsRoot = {});

  // Checks every source first (a missing one refuses with code 2 naming its key), then copies
  // each into <root>/<area>/<id>/<key><extension>. Returns key -> copied file.
  std::map<std::string, std::filesystem::path> copyImages(
      const std::string& area, const std::string& id,
      const std::map<std::string, std::filesystem::path>& sources);
  // Copies one file as <root>/<area>/<name>, replacing an earlier copy.
  std::filesystem::path copyFile(const std::string& area, const std::filesystem::path& source,
                                 const std::string& name);
  void removeFolder(const std::string& area, const std::string& id);
  // Removes a folder that a stored record names, only when it is a plain folder (no link)
  // directly inside <root>/<area>; anything else is left alone: false.
  bool removeRecordedFolder(const std::string& area, const std::filesystem::path& folder);

  const std::filesystem::path& root() const { return root_; }

  // How a row names a file: relative to its root ("storage:my_designs/M1.1/a.png",
  // "assets:galleries/g1.png"), so the folders can be moved or copied. A file under neither
  // root keeps its absolute path.
  std::string reference(const std::filesystem::path& file) const;
  // The file a row names: a reference, or the absolute path or file:// address that rows
  // written before references hold; one of those that is gone from its old place is looked
  // for at the same place under the current root.
  std::filesystem::path locate(const std::string& stored) const;
  // The file:// address of what a row names; any other text (an http address, "") as it is.
  std::string urlOf(const std::string& stored) const;

  // Letters, digits, '.', '_' and '-' only; no leading dot; never empty.
  static std::string plainName(const std::string& text);
  // A file:// URL of an absolute path.
  static std::string fileUrl(const std::filesystem::path& path);

 private:
  std::filesystem::path folder(const std::string& area, const std::string& id) const;

  std::filesystem::path root_;
  std::filesystem::path assetsRoot_;
};

}  // namespace service::store

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace runtime::bitmap {
class BitmapData;
}

namespace vesk::net {

// One named file holding one plain object, read whole and written whole, in one of the app's
// folders (VeskStorageType); plus the helpers that write images for the pages and for sharing.
class VeskStorage {
 public:
  using Json = nlohmann::ordered_json;
  using PathCallback = std::function<void(const std::string& nativePath)>;

  // The object; null until read.
  Json data;
  // The file holds personal data: written readable by its owner alone (mode 0600).
  bool ownerOnly = false;

  // Throws std::invalid_argument for an unknown type or an empty name.
  VeskStorage(const std::string& type, const std::string& name);
  static std::shared_ptr<VeskStorage> getLocal(const std::string& type, const std::string& name);

  const std::filesystem::path& file() const { return file_; }
  bool hasRead() const { return read_; }

  // A missing, truncated or undecodable file gives {} (and creates nothing).
  void readStorage();
  // Writes data as the file's one object, replacing it (and making its folder). A file-system
  // error is thrown.
  void flush();
  void deleteFile();

  // The folder of a storage type; "temp" is one folder made on first use and kept for the
  // run; nullopt for any other text or when the host has no storage folders.
  static std::optional<std::filesystem::path> getDirectoryByStorageType(const std::string& type);

  // Writes bitmap as <name>.png (or <now ms>.png for an empty name) into the current web-content
  // copy, reusing a file already there; returns the file name, or "" when there is no file and
  // no bitmap. The name is reduced to a plain file name first.
  static std::string saveImageForWebview(const runtime::bitmap::BitmapData* bitmap, const std::string& name);
  static bool hasImageForWebView(const std::string& name);

  // An http(s) address is loaded by the image-loading command (three attempts) and stored as a PNG in the run's
  // temporary folder; callback gets its path, or "" when it could not be loaded. Any other
  // address goes to callback unchanged, at once.
  static void saveTempImagePathForGallery(const std::string& url, PathCallback callback);
  // The image at path drawn on an opaque white 800 x 450 bitmap at (0, (450 - height) >> 1)
  // and stored as a PNG in the run's temporary folder; callback gets its path, or "" when the
  // image could not be read.
  static void saveTempImagePathForSns(const std::string& path, PathCallback callback);

 private:
  std::filesystem::path file_;
  bool read_ = false;
};

}  // namespace vesk::net

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/framework/models/Model.h"
#include "runtime/services/HttpClient.h"

namespace runtime::bitmap {
class BitmapData;
}

namespace vesk::media {

// Decodes one bitmap from an address (read from the image cache folder when a copy is there)
// or from a local file, and tells "complete" or "error" on its own bus. Outcomes always
// arrive later from the main loop, never inside load().
class VeskImageLoader : public framework::models::Model {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* ERROR = "error";

  VeskImageLoader();
  ~VeskImageLoader() override;
  VeskImageLoader(const VeskImageLoader&) = delete;
  VeskImageLoader& operator=(const VeskImageLoader&) = delete;

  // Files over this are refused before they are read, as is an image whose header announces
  // more pixels than a decode takes on.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 100u << 20;

  // An empty address throws ArgumentError; a "file://" link is read from that file.
  void load(const std::string& url);
  // A missing or empty file starts nothing and sends no event: false; so does a file refused
  // by its size or its header.
  bool loadFile(const std::filesystem::path& file);
  // A wider image may be decoded smaller, never narrower than this (0: at full size).
  void setFitWidth(int width) { fitWidth_ = width; }
  void unload();
  void dispose();

  // The decoded bitmap; null before a load and after an error.
  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmapData() const { return bitmapData_; }

  // The cache file name of an address: "http://" and "https://" removed, "/" made "_", reduced
  // to a plain file name.
  static std::string cacheNameOf(const std::string& url);
  // <cache folder>/images.
  static std::filesystem::path cacheFolder();

 private:
  void decodeLater(std::string bytes);
  void ioError();
  void stop();

  std::shared_ptr<runtime::bitmap::BitmapData> bitmapData_;
  std::string source_;
  int fitWidth_ = 0;
  // Bumped by every load and stop, so an outcome of an earlier load is dropped.
  std::shared_ptr<std::uint64_t> generation_ = std::make_shared<std::uint64_t>(0);
  runtime::services::HttpClient::RequestId request_ = 0;
};

}  // namespace vesk::media

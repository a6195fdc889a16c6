/*
 * Turns an address or a local file into one decoded bitmap and announces the outcome by event.
 * load() takes its bytes from a file link, a cached copy or an HTTP request, loadFile() from a
 * path; the bytes then go through decodeLater(), which decodes in a task posted to the main loop.
 * A shared counter, raised by stop(), ties each pending answer to its load: an answer whose number
 * no longer matches, or whose loader is gone, is dropped.
 */
#include "app/media/VeskImageLoader.h"

#include <fstream>

#include "app/framework/utils/ArgumentError.h"
#include "app/net/PlainFileName.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/ImageCodec.h"
#include "runtime/bitmap/ImageHeader.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/services/HostServices.h"

namespace fs = std::filesystem;

namespace vesk::media {

namespace {

// In one read, and only a file of a size worth reading.
bool readAll(const fs::path& file, std::string& out) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) return false;
  // The limit itself, 104,857,600 bytes, is still accepted.
  if (size > VeskImageLoader::MAX_FILE_BYTES) {
    runtime::core::Log::warn("image file too large (" + std::to_string(size) + " bytes): " + file.string());
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.resize(static_cast<std::size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  // Keeps just the bytes that arrived, in case the file shrank after its size was taken. Such a
  // short read sets the eof and fail bits but not bad, so it still counts as success.
  out.resize(static_cast<std::size_t>(in.gcount()));
  return !in.bad();
}

// An image whose header announces more pixels than a decode takes on is not read at all.
bool headerAllows(const fs::path& file) {
  const auto header = runtime::bitmap::ImageHeader::ofFile(file);
  // A header that cannot be recognised passes; the decoder then decides.
  if (!header || header->pixels() <= runtime::bitmap::ImageHeader::kMaxPixels) return true;
  runtime::core::Log::warn("image has too many pixels (" + std::to_string(header->width) + "x" +
                           std::to_string(header->height) + "): " + file.string());
  return false;
}

// Searches from the start after each removal, so an occurrence formed by joining the two ends goes
// too: removing "ab" from "aabb" leaves nothing. The searched text must not be empty, or the loop
// would never end.
void removeAllOf(std::string& text, const std::string& what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}

}  // namespace

// Empty without host services or storage; callers test for that before touching the disk.
fs::path VeskImageLoader::cacheFolder() {
  if (!runtime::services::HostServices::hasCurrent() || !runtime::services::HostServices::current().storage)
    return {};
  return runtime::services::HostServices::current().storage->cache() / "images";
}

// Example: after the scheme is removed, host/a/b.png becomes host_a_b.png.
std::string VeskImageLoader::cacheNameOf(const std::string& url) {
  std::string name = url;
  removeAllOf(name, "http://");
  removeAllOf(name, "https://");
  for (char& c : name)
    if (c == '/') c = '_';
  return net::PlainFileName::of(name);
}

VeskImageLoader::VeskImageLoader() {
  const fs::path dir = cacheFolder();
  std::error_code ec;
  if (!dir.empty()) fs::create_directories(dir, ec);
}

VeskImageLoader::~VeskImageLoader() { stop(); }

// Raising the counter disowns answers already queued, which cancelling the request alone would not
// reach.
void VeskImageLoader::stop() {
  ++*generation_;
  if (request_ != 0 && runtime::services::HostServices::hasCurrent() && runtime::services::HostServices::current().http)
    runtime::services::HostServices::current().http->cancel(request_);
  request_ = 0;
}

void VeskImageLoader::load(const std::string& url) {
  if (url.empty()) throw framework::utils::ArgumentError("パラメータ url が無効です。");
  stop();
  if (url.rfind("file://", 0) == 0) {
    // A local file link (the embedded service's images) is read in place, never cached.
    source_ = url;
    std::string bytes;
    if (!readAll(fs::path(url.substr(7)), bytes)) bytes.clear();
    decodeLater(std::move(bytes));
    return;
  }
  const fs::path cached = cacheFolder() / cacheNameOf(url);
  std::error_code ec;
  // With an empty cache folder the path would be relative to the working folder, hence the first
  // test.
  if (!cacheFolder().empty() && fs::is_regular_file(cached, ec)) {
    source_ = cached.string();
    std::string bytes;
    if (readAll(cached, bytes)) {
      decodeLater(std::move(bytes));
    } else {
      decodeLater({});
    }
    return;
  }
  source_ = url;
  if (!runtime::services::HostServices::hasCurrent() || !runtime::services::HostServices::current().http) {
    decodeLater({});
    return;
  }
  // The callback holds the counter weakly and checks it before using this, which may be destroyed
  // by then.
  std::weak_ptr<std::uint64_t> generation = generation_;
  const std::uint64_t mine = *generation_;
  request_ = runtime::services::HostServices::current().http->get(
      url, [this, generation, mine](const runtime::services::HttpResponse& response) {
        auto g = generation.lock();
        if (!g || *g != mine) return;
        request_ = 0;
        if (!response.succeeded()) {
          ioError();
          return;
        }
        decodeLater(response.body);
      });
}

// The checks come before stop(), so a refused file leaves a running load and the current bitmap
// untouched.
bool VeskImageLoader::loadFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  std::string bytes;
  if (!headerAllows(file) || !readAll(file, bytes) || bytes.empty()) return false;
  stop();
  source_ = file.string();
  decodeLater(std::move(bytes));
  return true;
}

void VeskImageLoader::decodeLater(std::string bytes) {
  std::weak_ptr<std::uint64_t> generation = generation_;
  const std::uint64_t mine = *generation_;
  // Copied now, so a later setFitWidth() does not affect a decode already queued.
  const int fitWidth = fitWidth_;
  runtime::core::MainLoop::current().post([this, generation, mine, fitWidth, bytes = std::move(bytes)] {
    auto g = generation.lock();
    if (!g || *g != mine) return;
    std::unique_ptr<runtime::bitmap::BitmapData> decoded;
    try {
      decoded = runtime::bitmap::ImageCodec::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                                     fitWidth);
    } catch (const std::exception&) {
      decoded.reset();
    }
    if (!decoded) {
      ioError();
      return;
    }
    // The former bitmap is released but not disposed, so others who hold it can go on using it.
    bitmapData_ = std::shared_ptr<runtime::bitmap::BitmapData>(std::move(decoded));
    dispatch(COMPLETE);
  });
}

void VeskImageLoader::ioError() {
  runtime::core::Log::warn("io error... " + source_);
  // Disposed and cleared before the event, so an error handler reads a null bitmap.
  if (bitmapData_) bitmapData_->dispose();
  bitmapData_.reset();
  dispatch(ERROR);
}

// Sends no event, and handlers stay registered, so the loader can be used again.
void VeskImageLoader::unload() {
  stop();
  if (bitmapData_) bitmapData_->dispose();
  bitmapData_.reset();
}

void VeskImageLoader::dispose() {
  unload();
  removeAll();
}

}  // namespace vesk::media

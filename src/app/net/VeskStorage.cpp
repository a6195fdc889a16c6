/*
 * Keeps one JSON object per named file, and prepares PNG files for web pages, the gallery and
 * sharing. A VeskStorage settles its path in the constructor; readStorage and flush then move the
 * whole object between data and that file. The static image helpers use no instance: they take
 * their folders from the host services or the SDK bindings and hand back a file name or, through a
 * callback, a path. Without a current host the folder lookup yields null, which the constructor
 * turns into an exception and tempImagePath into an empty string.
 */
#include "app/net/VeskStorage.h"

#include <chrono>
#include <set>
#include <stdexcept>

#include "app/external/sdk/VeskSdkBindings.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/net/PlainFileName.h"
#include "app/net/VeskStorageType.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/ImageCodec.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/display/Bitmap.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/StorageFile.h"

namespace fs = std::filesystem;

namespace vesk::net {

namespace {

runtime::services::StorageFolders* folders() {
  if (!runtime::services::HostServices::hasCurrent()) return nullptr;
  return runtime::services::HostServices::current().storage.get();
}

std::string nowMs() {
  using namespace std::chrono;
  return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

fs::path webContentsFolder() {
  return fs::path(external::sdk::VeskSdkBindings::domain()) / external::sdk::VeskSdkBindings::webviewDir();
}

std::string tempImagePath() {
  auto* f = folders();
  if (!f) return "";
  const fs::path dir = f->temporary();
  fs::create_directories(dir);
  // Named by the time in milliseconds; two images of the same millisecond must not share a file.
  const std::string base = nowMs();
  fs::path path = dir / base;
  std::error_code ec;
  // If 1700 is taken, 1700_1 and then 1700_2 are tried. Nothing is reserved here, so the caller
  // has to write its file before the next name is asked for.
  for (int n = 1; fs::exists(path, ec); ++n) path = dir / (base + "_" + std::to_string(n));
  return path.string();
}

// Downloads through the image-loading command (three attempts); in-flight commands are kept
// here until they complete.
void download(const std::string& url, VeskStorage::PathCallback callback) {
  static std::set<std::shared_ptr<framework::command::net::LoadImage>> inflight;
  std::shared_ptr<runtime::services::HttpClient> client;
  if (runtime::services::HostServices::hasCurrent()) client = runtime::services::HostServices::current().http;
  auto command = std::make_shared<framework::command::net::LoadImage>(url, client);
  inflight.insert(command);
  // The handler is stored in the command itself, so a shared pointer in it would form a cycle that
  // keeps the command from being freed.
  std::weak_ptr<framework::command::net::LoadImage> weak = command;
  command->onComplete = [weak, callback] {
    auto cmd = weak.lock();
    if (!cmd) return;
    std::string path;
    if (cmd->content() && cmd->content()->bitmapData()) {
      path = tempImagePath();
      if (!path.empty()) runtime::bitmap::PngCodec::writeFile(*cmd->content()->bitmapData(), path);
    } else {
      runtime::core::Log::warn("gallery image could not be loaded");
    }
    // Released after this step, never inside the command's own completion.
    runtime::core::MainLoop::current().post([cmd] { inflight.erase(cmd); });
    callback(path);
  };
  command->execute();
}

}  // namespace

VeskStorage::VeskStorage(const std::string& type, const std::string& name) {
  if (name.empty()) throw std::invalid_argument("パラメータ name が無効です。");
  fs::path dir;
  // TEMP differs from getDirectoryByStorageType here: it is the "temp" subfolder of what
  // createTemporaryDirectory returns, not the folder of temporary().
  if (type == VeskStorageType::TEMP) {
    auto* f = folders();
    if (!f) throw std::invalid_argument("パラメータ type が無効です。");
    dir = f->createTemporaryDirectory() / "temp";
  } else {
    auto d = getDirectoryByStorageType(type);
    if (!d) throw std::invalid_argument("パラメータ type が無効です。");
    dir = *d;
  }
  file_ = dir / name;
}

std::shared_ptr<VeskStorage> VeskStorage::getLocal(const std::string& type, const std::string& name) {
  return std::make_shared<VeskStorage>(type, name);
}

// Replaces data, so changes not yet flushed are lost; hasRead turns true for a missing file as
// well.
void VeskStorage::readStorage() {
  data = runtime::services::StorageFile(file_).read();
  read_ = true;
}

void VeskStorage::flush() {
  // Data still null, as before any read, becomes {} and replaces what the file held; read first
  // when the old content matters.
  if (!data.is_object()) data = Json::object();
  runtime::services::StorageFile(file_).write(data, ownerOnly);
}

// Leaves data and the read flag as they are, so a later flush writes the object again.
void VeskStorage::deleteFile() { runtime::services::StorageFile(file_).remove(); }

std::optional<fs::path> VeskStorage::getDirectoryByStorageType(const std::string& type) {
  auto* f = folders();
  if (!f) return std::nullopt;
  if (type == VeskStorageType::APPLICATIONE) return f->applicationStorage();
  if (type == VeskStorageType::CACHE) return f->cache();
  if (type == VeskStorageType::DOCUMENTS) return f->documents();
  if (type == VeskStorageType::TEMP) return f->temporary();
  return std::nullopt;
}

std::string VeskStorage::saveImageForWebview(const runtime::bitmap::BitmapData* bitmap, const std::string& name) {
  const std::string fileName = (name.empty() ? nowMs() : PlainFileName::of(name)) + ".png";
  const fs::path path = webContentsFolder() / fileName;
  std::error_code ec;
  // The name alone decides: a file already there wins over a different bitmap, so a changed
  // picture needs a new name. Testing this before the null check lets a caller pass no bitmap and
  // still get a stored file's name.
  if (fs::exists(path, ec)) {
    runtime::core::Log::debug("キャッシュを利用します。" + path.string());
    return fileName;
  }
  if (!bitmap) return "";
  fs::create_directories(path.parent_path());
  runtime::bitmap::PngCodec::writeFile(*bitmap, path);
  runtime::core::Log::debug("ファイルを保存しました。" + path.string());
  return fileName;
}

// Adds no extension: for an image saved as "a", ask for the returned "a.png".
bool VeskStorage::hasImageForWebView(const std::string& name) {
  std::error_code ec;
  return fs::exists(webContentsFolder() / PlainFileName::of(name), ec);
}

void VeskStorage::saveTempImagePathForGallery(const std::string& url, PathCallback callback) {
  if (!callback) throw std::invalid_argument("パラメータ callback が無効です。");
  // A remote address answers when its load completes, anything else before this function returns;
  // callers must cope with both.
  if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
    download(url, std::move(callback));
  } else {
    callback(url);
  }
}

void VeskStorage::saveTempImagePathForSns(const std::string& path, PathCallback callback) {
  if (!callback) throw std::invalid_argument("パラメータ callback が無効です。");
  std::unique_ptr<runtime::bitmap::BitmapData> image;
  try {
    image = runtime::bitmap::ImageCodec::readFile(path);
  } catch (const std::exception&) {
    image.reset();
  }
  if (!image) {
    runtime::core::Log::warn("share image could not be read");
    callback("");
    return;
  }
  runtime::bitmap::BitmapData canvas(800, 450, false, 0xFFFFFFFF);
  runtime::geom::Matrix at;
  // The image is not scaled: height 300 gives an offset of 75, and height 600 gives -75, which
  // cuts 75 rows at the top and at the bottom.
  at.translate(0, static_cast<double>((450 - image->height()) >> 1));
  canvas.draw(*image, at);
  const std::string out = tempImagePath();
  if (out.empty()) {
    callback("");
    return;
  }
  runtime::bitmap::PngCodec::writeFile(canvas, out);
  callback(out);
}

}  // namespace vesk::net

/*
 * Turns a .glb file or byte buffer into children of this object and entries in the asset library.
 * load() resolves the path and reads the bytes, loadData() parses and publishes them, and failures
 * in both end in refuse(). The loader keeps its own list of published assets so that dispose() can
 * withdraw exactly those.
 */
#include "runtime/gl/loaders/Loader3D.h"

#include <filesystem>
#include <fstream>

#include "runtime/core/Log.h"
#include "runtime/gl/loaders/GlbParser.h"
#include "runtime/gl/loaders/ModelLoadError.h"

namespace runtime::gl::loaders {

Loader3D::Loader3D(library::AssetLibrary& library, std::string name)
    : scene::Object3D(std::move(name)), library_(library) {}

Loader3D::~Loader3D() = default;

bool Loader3D::refuse(const std::string& message) {
  lastError_ = message;
  core::Log::warn("Loader3D: " + message);
  // The handler is copied first, so it may replace itself through setOnLoadError while it is
  // running.
  if (onError_) {
    auto handler = onError_;
    handler(message);
  }
  return false;
}

bool Loader3D::loadData(const std::uint8_t* bytes, std::size_t size, const std::string& name) {
  ParsedModel parsed;
  try {
    // Parsing fills a local model, so a refused file leaves the children, the assets and the
    // library as they were.
    parsed = GlbParser::parse(bytes, size);
  } catch (const ModelLoadError& e) {
    return refuse(name + ": " + e.what());
  }
  lastError_.clear();
  for (auto& root : parsed.roots) addChild(root);
  for (auto& asset : parsed.assets) {
    assets_.push_back(asset);
    library_.addAsset(asset);
  }
  library_.announceResourceComplete(name);
  if (onComplete_) {
    auto handler = onComplete_;
    handler();
  }
  return true;
}

bool Loader3D::load(const std::string& url) {
  static const std::string scheme = "file://";
  std::string path = url;
  if (url.rfind(scheme, 0) == 0) {
    path = url.substr(scheme.size());
  } else if (url.find("://") != std::string::npos) {
    return refuse(url + ": only file:// addresses are read");
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return refuse(path + ": cannot be read (" + ec.message() + ")");
  // The size is tested before the buffer is allocated, so an oversized file costs no memory.
  if (size > GlbParser::kMaxFileSize) return refuse(path + ": larger than a model file may be");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return refuse(path + ": cannot be read");
  }
  return loadData(bytes, std::filesystem::path(path).filename().string());
}

void Loader3D::dispose() {
  // Iterates over a copy, because removeChild changes the child list.
  auto kids = children();
  for (auto& c : kids) removeChild(c);
  for (auto& asset : assets_) library_.removeAsset(asset, true);
  for (auto& asset : assets_) asset->dispose();
  assets_.clear();
  removeFromParent();
}

}  // namespace runtime::gl::loaders

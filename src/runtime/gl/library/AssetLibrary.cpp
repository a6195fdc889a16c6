/*
 * Stores assets in a list and tells a single listener about each addition and about the end of a
 * file. Both notices go through one announcing path, while lookup and removal work on the list
 * silently.
 */
#include "runtime/gl/library/AssetLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace runtime::gl::library {

AssetLibrary& AssetLibrary::instance() {
  static AssetLibrary library;
  return library;
}

void AssetLibrary::removeListener(const Listener& listener) {
  // A null or different listener leaves the current one in place.
  if (hasListener(listener)) listener_.reset();
}

void AssetLibrary::addAsset(const std::shared_ptr<Asset>& asset) {
  if (!asset) throw std::invalid_argument("AssetLibrary::addAsset: asset is null");
  // Stored before it is announced, so that a listener can already find it through getAsset.
  assets_.push_back(asset);
  announce({AssetEvent::Kind::AssetComplete, asset, asset->assetType(), asset->name()});
}

void AssetLibrary::announceResourceComplete(std::string_view name) {
  announce({AssetEvent::Kind::ResourceComplete, nullptr, AssetType::Container, std::string(name)});
}

std::shared_ptr<Asset> AssetLibrary::getAsset(std::string_view name) const {
  for (const auto& a : assets_) {
    if (a->name() == name) return a;
  }
  return nullptr;
}

void AssetLibrary::removeAsset(const std::shared_ptr<Asset>& asset, bool dispose) {
  auto it = std::find(assets_.begin(), assets_.end(), asset);
  if (it == assets_.end()) return;
  assets_.erase(it);
  if (dispose) asset->dispose();
}

void AssetLibrary::removeAllAssets(bool dispose) {
  // The list is emptied before disposal starts, so a dispose() that looks into the library finds
  // no half-disposed entries.
  auto taken = std::move(assets_);
  assets_.clear();
  if (dispose) {
    for (const auto& a : taken) a->dispose();
  }
}

void AssetLibrary::announce(const AssetEvent& event) {
  // Copy: the listener may replace itself while it runs.
  auto listener = listener_;
  if (listener && *listener) (*listener)(event);
}

}  // namespace runtime::gl::library

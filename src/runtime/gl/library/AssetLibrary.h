#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/gl/library/AssetEvent.h"

namespace runtime::gl::library {

// Keeps the assets that loaders parsed and announces each of them, in the order it is added,
// to its one listener; a loader ends each file with a ResourceComplete notice. The listener is
// a shared callable so that the holder can be told apart when it removes itself.
class AssetLibrary {
 public:
  using Listener = std::shared_ptr<std::function<void(const AssetEvent&)>>;

  // The library that loaders use unless they are given another.
  static AssetLibrary& instance();

  AssetLibrary() = default;
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  // Replaces the listener (one at a time); null clears it.
  void setListener(Listener listener) { listener_ = std::move(listener); }
  // Clears the listener only when it is this one.
  void removeListener(const Listener& listener);
  bool hasListener(const Listener& listener) const { return listener && listener_ == listener; }
  const Listener& listener() const { return listener_; }

  // Keeps the asset and announces it.
  void addAsset(const std::shared_ptr<Asset>& asset);
  // Announces the end of one file.
  void announceResourceComplete(std::string_view name);

  const std::vector<std::shared_ptr<Asset>>& assets() const { return assets_; }
  // First asset of that name, or null.
  std::shared_ptr<Asset> getAsset(std::string_view name) const;
  // Forgets the asset, disposing it when asked. Unknown assets are ignored.
  void removeAsset(const std::shared_ptr<Asset>& asset, bool dispose = true);
  // Forgets every asset, disposing each when asked.
  void removeAllAssets(bool dispose = true);

 private:
  void announce(const AssetEvent& event);

  Listener listener_;
  std::vector<std::shared_ptr<Asset>> assets_;
};

}  // namespace runtime::gl::library

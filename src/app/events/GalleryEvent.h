#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct GalleryEvent {
  static constexpr const char* UPDATE_FAV = "gallery_update_fav";
  static constexpr const char* LOAD_COMPLETE = "gallery_load_complete";
};

}  // namespace vesk::events

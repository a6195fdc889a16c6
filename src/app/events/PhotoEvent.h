#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct PhotoEvent {
  static constexpr const char* IMAGE_LOAD_COMPLETE = "photo_image_load_complete";
  static constexpr const char* IMAGE_LOAD_ERROR = "photo_image_load_error";
  static constexpr const char* CANCEL = "photo_cancel";
  static constexpr const char* UPDATE_STATE = "photo_update_state";
};

}  // namespace vesk::events

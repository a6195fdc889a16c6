#pragma once

#include <string>
#include <utility>

#include "runtime/events/Event.h"

namespace vesk::events {

// Event names carried on models; the strings are the contract. Also an event class of the
// display layers, though the names travel on models.
struct PhotoEvent : runtime::events::Event {
  explicit PhotoEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable) {}

  static constexpr const char* IMAGE_LOAD_COMPLETE = "photo_image_load_complete";
  static constexpr const char* IMAGE_LOAD_ERROR = "photo_image_load_error";
  static constexpr const char* CANCEL = "photo_cancel";
  static constexpr const char* UPDATE_STATE = "photo_update_state";
};

}  // namespace vesk::events

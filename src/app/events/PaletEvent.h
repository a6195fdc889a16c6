#pragma once

#include <string>
#include <utility>

#include "runtime/events/Event.h"

namespace vesk::events {

// Event names carried on models; the strings are the contract. Also an event class of the
// display layers, though the names travel on models.
struct PaletEvent : runtime::events::Event {
  explicit PaletEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable) {}

  static constexpr const char* UPDATE_COLOR = "palet_update_color";
  static constexpr const char* UPDATE_PATTERN = "palet_update_pattern";
  static constexpr const char* UPDATE_STAMP = "palet_update_stamp";
};

}  // namespace vesk::events

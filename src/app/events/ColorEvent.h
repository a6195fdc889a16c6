#pragma once

#include <string>
#include <utility>

#include "runtime/events/Event.h"

namespace vesk::events {

// Event names carried on models; the strings are the contract. Also an event class of the
// display layers, though the names travel on models.
struct ColorEvent : runtime::events::Event {
  explicit ColorEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable) {}

  static constexpr const char* UPDATE_COLOR = "color_update_color";
  static constexpr const char* UPDATE_PATTERN = "color_update_pattern";
};

}  // namespace vesk::events

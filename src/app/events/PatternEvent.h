#pragma once

#include <string>
#include <utility>

#include "runtime/events/Event.h"

namespace vesk::events {

// Event names carried on models; the strings are the contract. Also an event class of the
// display layers, though the names travel on models.
struct PatternEvent : runtime::events::Event {
  explicit PatternEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable) {}

  static constexpr const char* PATTERN_UPDATE = "pattern_update";
};

}  // namespace vesk::events

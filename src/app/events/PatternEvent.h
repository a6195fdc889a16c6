#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct PatternEvent {
  static constexpr const char* PATTERN_UPDATE = "pattern_update";
};

}  // namespace vesk::events

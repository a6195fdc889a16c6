#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct FilterEvent {
  static constexpr const char* UPDATE = "filter_update";
};

}  // namespace vesk::events

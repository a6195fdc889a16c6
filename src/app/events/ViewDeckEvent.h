#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct ViewDeckEvent {
  static constexpr const char* UPDATE = "viewdeck_update";
};

}  // namespace vesk::events

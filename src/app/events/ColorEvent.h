#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct ColorEvent {
  static constexpr const char* UPDATE_COLOR = "color_update_color";
  static constexpr const char* UPDATE_PATTERN = "color_update_pattern";
};

}  // namespace vesk::events

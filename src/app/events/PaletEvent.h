#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct PaletEvent {
  static constexpr const char* UPDATE_COLOR = "palet_update_color";
  static constexpr const char* UPDATE_PATTERN = "palet_update_pattern";
  static constexpr const char* UPDATE_STAMP = "palet_update_stamp";
};

}  // namespace vesk::events

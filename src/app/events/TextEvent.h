#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct TextEvent {
  static constexpr const char* UPDATE_FONT = "text_update_font";
  static constexpr const char* UPDATE_COLOR = "text_update_color";
  static constexpr const char* UPDATE_VALUE = "text_update_value";
  static constexpr const char* UPDATE_TEXT_SCALE = "text_update_text_scale";
  static constexpr const char* FOCUS = "text_focus";
};

}  // namespace vesk::events

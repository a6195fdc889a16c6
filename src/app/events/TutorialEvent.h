#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct TutorialEvent {
  static constexpr const char* TITLE_HORIZON_SCROLL = "title_horizon_scroll";
  static constexpr const char* PATTERN_ROTATE = "pattern_rotate";
  static constexpr const char* STAMP_SELECTED = "stamp_selected";
  static constexpr const char* TEXT_FOCUS = "text_focus";
};

}  // namespace vesk::events

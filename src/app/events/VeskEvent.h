/*
 * String constants through which models and the code that listens to them name the same event.
 * There is no event class here, so a sender and a listener meet by the text alone: changing a
 * value on one side breaks the match without a compile error. The constant's name and its text can
 * differ in spelling, so take the text from the constant instead of typing it.
 */
#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct VeskEvent {
  static constexpr const char* TRIGRERD_BACK = "trigerd_back";
  static constexpr const char* TRIGRERD_OK = "trigerd_ok";
  static constexpr const char* TRIGRERD_SAVE = "trigerd_save";
  static constexpr const char* TRIGRERD_SKIP = "trigerd_skip";
  static constexpr const char* UPDATE_HEADER = "update_header";
  static constexpr const char* UPDATE_TOUCH_ENABLED = "update_touch_enabled";
  static constexpr const char* UPDATE_TITLE = "update_title";
  // From here to COMPLETE the values carry no prefix, so a listener on a model that sends several
  // kinds of event cannot tell from the text which class the name came from.
  static constexpr const char* CLEAR = "clear";
  static constexpr const char* DELETE = "delete";
  static constexpr const char* SCROLL = "scroll";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* SHOW_ALERT = "show_alert";
  static constexpr const char* HIDE_ALERT = "hide_alert";
  static constexpr const char* SUNGLASS_TOOL_CLOSE = "sunglass_tool_close";
  static constexpr const char* COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE = "collaboration_pattern_detail_load_complete";
  static constexpr const char* COLLABORATION_PATTERN_DETAIL_LOAD_ERROR = "collaboration_pattern_detail_load_error";
  static constexpr const char* COLLABORATION_STAMP_DETAIL_LOAD_COMPLETE = "collaboration_stamp_detail_load_complete";
  static constexpr const char* COLLABORATION_STAMP_DETAIL_LOAD_ERROR = "collaboration_stamp_detail_load_error";
  // The name says THUMBS but the text says thumb.
  static constexpr const char* COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE = "collaboration_pattern_thumb_load_complete";
  static constexpr const char* COLLABORATION_STAMP_THUMBS_LOAD_COMPLETE = "collaboration_stamp_thumb_load_complete";
  static constexpr const char* COLLABORATION_PATTERN_SELECTED_INDEX = "collaboration_pattern_selected_index";
  static constexpr const char* COLLABORATION_PATTERN_UPDATE_TRANSFORM = "collaboration_pattern_update_transform";
  static constexpr const char* COLLABORATION_PATTERN_FIT = "collaboration_pattern_fit";
  static constexpr const char* COLLABORATION_PATTERN_TOUCH_BEGIN = "collaboration_pattern_touch_begin";
  static constexpr const char* COLLABORATION_PATTERN_TOUCH_END = "collaboration_pattern_touch_end";
};

}  // namespace vesk::events

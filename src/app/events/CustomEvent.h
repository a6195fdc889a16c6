#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct CustomEvent {
  static constexpr const char* UPDATE_POSITION = "custom_update_position";
  static constexpr const char* UPDATE_SCALE = "custom_update_scale";
  static constexpr const char* UPDATE_STATE = "custom_update_stte";
  static constexpr const char* UPDATE_PREVIEW_MODE = "custom_update_preview";
  static constexpr const char* UPDATE_EDIT_TYPE = "custom_update_edit_type";
  static constexpr const char* UPDATE_STEP = "custom_update_step";
  static constexpr const char* TRIGGERD_3D_PREVIEW = "custom_trigered_preview";
};

}  // namespace vesk::events

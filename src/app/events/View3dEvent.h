/*
 * String constants naming the stages of a 3D view: loading and unloading an object, the show and
 * hide animations with a start and a complete name for both, and the snapshot; sender and listener
 * match by text.
 */
#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct View3dEvent {
  static constexpr const char* LOAD_3D_OBJECT = "view3d_load_3d_object";
  static constexpr const char* UNLOAD_3D_OBJECT = "view3d_unload_3d_object";
  static constexpr const char* SHOW_ANIMATION_START = "view3d_show_animation_start";
  static constexpr const char* SHOW_ANIMATION_COMPLETE = "view3d_show_animation_complete";
  static constexpr const char* SNAPSHOT = "view3d_snapshot";
  static constexpr const char* HIDE_ANIMATION_START = "view3d_hide_animation_start";
  static constexpr const char* HIDE_ANIMATION_COMPLETE = "view3d_hide_animation_complete";
};

}  // namespace vesk::events

#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct PaintEvent {
  static constexpr const char* CHANGE_MODE = "paint_image_change_mode";
};

}  // namespace vesk::events

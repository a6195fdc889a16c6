#pragma once

#include <cstdint>

#include "app/core/models/VeskModel.h"

namespace vesk::models::custom::sunglass {

// The lens pen's palette. Nothing in the lens editor draws with its colour; it is kept with
// the pen's state for the grey panel that nothing opens.
class SunglassPaletModel : public core::models::VeskModel {
 public:
  static constexpr const char* PALET_UPDATE_COLOR = "palet_update_color";

  std::uint32_t color() const { return _color; }
  // Dispatches on every set, an equal colour included.
  void setColor(std::uint32_t color);
  double patternScrollY = 0;

 private:
  std::uint32_t _color = 0;
};

}  // namespace vesk::models::custom::sunglass

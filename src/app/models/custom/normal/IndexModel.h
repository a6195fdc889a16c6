#pragma once

#include <string>

#include "app/core/models/VeskModel.h"

namespace vesk::models::custom::normal {

// The part-menu state. Every assignment is announced, an equal value included, so a listener
// can re-place the rows whenever it is told.
class IndexModel : public core::models::VeskModel {
 public:
  static constexpr const char* STATE_INDEX = "state_index";
  static constexpr const char* STATE_FRAME_SELECT_MODE = "state_frame_select_mode";
  static constexpr const char* STATE_OUTER_SELECT_MODE = "state_outer_select_mode";
  static constexpr const char* STATE_INNER_SELECT_MODE = "state_inner_select_mode";

  const std::string& state() const { return _state; }
  void setState(const std::string& value);
  // Back to the index state without announcing it, then "clear".
  void clear() override;

 private:
  std::string _state = STATE_INDEX;
};

}  // namespace vesk::models::custom::normal

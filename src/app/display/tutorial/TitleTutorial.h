#pragma once

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The eyeglass title screen's tutorial (key "title"): the shape column, then the colour row,
// whose carousel the screen slides on "title_horizon_scroll".
class TitleTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "title";

  TitleTutorial();
  void init() override;
};

}  // namespace vesk::display::tutorial

#pragma once

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The texture screen's tutorial (key "custom_pattern"): the patterns button, the editor buttons
// the first time, then it opens the texture panel.
class PatternTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "custom_pattern";

  PatternTutorial();
  void init() override;
};

}  // namespace vesk::display::tutorial

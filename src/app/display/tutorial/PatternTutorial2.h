#pragma once

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The colour-set panel's tutorial (key "custom_pattern_rotate"): a large spotlight on the first
// colour set, which the panel then turns on "pattern_rotate".
class PatternTutorial2 : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "custom_pattern_rotate";

  PatternTutorial2();
  void init() override;
};

}  // namespace vesk::display::tutorial

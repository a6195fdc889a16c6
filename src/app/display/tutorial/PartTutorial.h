#pragma once

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The part index's tutorial (key "part"): the place to design, then the outer and the inner row
// of the list that starts 943 content units down.
class PartTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "part";
  static constexpr double LIST_TOP = 943;
  static constexpr double ROW_HEIGHT = 324;

  PartTutorial();
  void init() override;
};

}  // namespace vesk::display::tutorial

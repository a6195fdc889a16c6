#pragma once

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The paint screen's tutorial (key "custom_paint"): the five tool-bar buttons, then the editor
// buttons the first time.
class PaintTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "custom_paint";

  PaintTutorial();
  void init() override;
};

}  // namespace vesk::display::tutorial

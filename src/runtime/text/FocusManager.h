#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace runtime::text {

// Moves a stage's focus and tells both sides: "focusOut" to the object that loses it, then
// "focusIn" to the one that gains it. Setting the focus it already has does nothing.
class FocusManager {
 public:
  static void setFocus(display::Stage& stage, const std::shared_ptr<display::DisplayObject>& object);
  static void clearFocus(display::Stage& stage) { setFocus(stage, nullptr); }
};

}  // namespace runtime::text

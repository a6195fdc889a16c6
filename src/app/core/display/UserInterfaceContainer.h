#pragma once

#include "runtime/display/Sprite.h"

namespace vesk::core::display {

// The editor's tool UI layer: scaled once, at construction, by the content scale, so its
// children are placed in units of the 1080-wide canvas.
class UserInterfaceContainer : public runtime::display::Sprite {
 public:
  UserInterfaceContainer();
};

}  // namespace vesk::core::display

#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::normal::paint {

// "custom/paint": the paint tool's screen.
class PaintScene : public ToolScene {
 public:
  PaintScene();
};

}  // namespace vesk::scenes::custom::normal::paint

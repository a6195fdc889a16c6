#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::normal::pattern {

// "custom/pattern": the texture tool's screen.
class PatternScene : public ToolScene {
 public:
  PatternScene();
};

}  // namespace vesk::scenes::custom::normal::pattern

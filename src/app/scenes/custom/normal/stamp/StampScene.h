#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::normal::stamp {

// "custom/stamp": the stand-alone stamp screen (no menu leads here).
class StampScene : public ToolScene {
 public:
  StampScene();
};

}  // namespace vesk::scenes::custom::normal::stamp

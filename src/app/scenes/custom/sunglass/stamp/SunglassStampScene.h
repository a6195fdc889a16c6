#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::sunglass::stamp {

// "sunglass_custom/stamp": the stamps of the set in work on the lenses.
class SunglassStampScene : public normal::ToolScene {
 public:
  SunglassStampScene();
  void create() override;
};

}  // namespace vesk::scenes::custom::sunglass::stamp

#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::sunglass::pattern {

// "sunglass_custom/pattern": the lens pattern tool, entered with a collaboration set in work.
// Like the other lens tools, with the header's finish in place of OK.
class SunglassPatternScene : public normal::ToolScene {
 public:
  SunglassPatternScene();
  void create() override;
};

}  // namespace vesk::scenes::custom::sunglass::pattern

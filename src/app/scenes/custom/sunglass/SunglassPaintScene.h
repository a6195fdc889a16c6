#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::sunglass {

// "sunglass_custom/paint": the lens pen. Like the eyeglass tool scenes, with the header's
// finish in place of OK.
class SunglassPaintScene : public normal::ToolScene {
 public:
  SunglassPaintScene();
  void create() override;
};

}  // namespace vesk::scenes::custom::sunglass

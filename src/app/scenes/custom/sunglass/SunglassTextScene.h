#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::sunglass {

// "sunglass_custom/text": the lens text. Like the eyeglass tool scenes, with the header's
// finish in place of OK.
class SunglassTextScene : public normal::ToolScene {
 public:
  SunglassTextScene();
  void create() override;
};

}  // namespace vesk::scenes::custom::sunglass

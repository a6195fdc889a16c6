#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::normal::text {

// "custom/text": the eyeglass text tool's screen, its content under the header.
class TextScene : public ToolScene {
 public:
  TextScene();
  void create() override;
};

}  // namespace vesk::scenes::custom::normal::text

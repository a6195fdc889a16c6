#pragma once

#include "app/scenes/custom/CustomScene.h"

namespace vesk::scenes::custom {

// The lens editor scene "sunglass_custom": the eyeglass editor's shell without tool canvases
// of its own; coming from or going to the part index it appears and leaves in place.
class SunglassCustomScene : public CustomScene {
 public:
  SunglassCustomScene();
};

}  // namespace vesk::scenes::custom

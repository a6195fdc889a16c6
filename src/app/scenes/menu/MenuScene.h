#pragma once

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes::menu {

// The grouping scene "menu": no screen of its own, only its children "part", "type" and
// "filter", which the scene registry adds in that order.
class MenuScene : public core::scenes::VeskSceneObject {
 public:
  MenuScene() : VeskSceneObject("menu", "sprite", "") {}
};

}  // namespace vesk::scenes::menu

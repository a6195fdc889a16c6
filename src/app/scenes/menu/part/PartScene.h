#pragma once

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes::menu::part {

// The group "menu/part" of the part index and the finished-design preview. It sets the header
// baseline for a child that sets fewer flags.
class PartScene : public core::scenes::VeskSceneObject {
 public:
  PartScene();

  void create() override;
};

}  // namespace vesk::scenes::menu::part

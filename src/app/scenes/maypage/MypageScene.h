#pragma once

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes::maypage {

// My page "mypage": reads the saved designs from the design table, newest edit first, when
// the customer comes in, and lets go of them when the customer leaves.
class MypageScene : public core::scenes::VeskSceneObject {
 public:
  MypageScene();

  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
};

}  // namespace vesk::scenes::maypage

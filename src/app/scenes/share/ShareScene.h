#pragma once

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes::share {

// "share": holds the Twitter and Facebook share screens; the side menu is off meanwhile.
class ShareScene : public core::scenes::VeskSceneObject {
 public:
  explicit ShareScene(std::string name = "share");
  void create() override;
};

}  // namespace vesk::scenes::share

/*
 * Groups the two share screens as the children "twitter" and "facebook". The menu button isn't
 * turned on again here; scenes that want it, such as ModeScene, set it in their own create().
 */
#include "app/scenes/share/ShareScene.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/scenes/share/FacebookScene.h"
#include "app/scenes/share/TwitterScene.h"

namespace vesk::scenes::share {

ShareScene::ShareScene(std::string name) : VeskSceneObject(std::move(name), "sprite", "") {
  addScene(std::make_shared<TwitterScene>("twitter"));
  addScene(std::make_shared<FacebookScene>("facebook"));
}

void ShareScene::create() {
  Vesk::model().setMenuButtonEnabled(false);
  VeskSceneObject::create();
}

}  // namespace vesk::scenes::share

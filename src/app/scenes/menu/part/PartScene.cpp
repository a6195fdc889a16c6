#include "app/scenes/menu/part/PartScene.h"

#include "app/Vesk.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::menu::part {

PartScene::PartScene() : VeskSceneObject("part", "sprite", " ") {}

void PartScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.setSkipButtonEnabled(false);
  model.setOkButtonEnabled(false);
  model.setBackButtonEnabled(true);
  model.setMenuButtonEnabled(true);
  // Leaving the index for the group restarts the road at the mode choice.
  auto manager = Vesk::manager();
  if (manager->departurePath().find("menu/part/index") != std::string::npos) {
    manager->clearHistory();
    manager->history().push_back("mode");
  }
}

}  // namespace vesk::scenes::menu::part

/*
 * Runs Buy3_1Scene with its last argument true and turns the save event into a {type: "save"}
 * message while the scene is active.
 */
#include "app/scenes/shopping/SettingAddressScene.h"

namespace vesk::scenes::shopping {

SettingAddressScene::SettingAddressScene(std::string name, std::string page, std::string title)
    : Buy3_1Scene(name, std::move(page), std::move(title), true),
      _saveHook("shopping/" + name, [this] {
        if (active()) sendObject(Json{{"type", "save"}});
      }) {}

void SettingAddressScene::create() {
  Buy3_1Scene::create();
  setHeader(true, false, true);
  _saveHook.add();
}

void SettingAddressScene::destroy() {
  // Unhooked before the base scene is torn down.
  _saveHook.remove();
  Buy3_1Scene::destroy();
}

}  // namespace vesk::scenes::shopping

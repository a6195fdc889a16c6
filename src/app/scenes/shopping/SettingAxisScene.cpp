/*
 * Runs Buy3_2Scene with its last argument true and passes the save event on to the page as {type:
 * "save"}.
 */
#include "app/scenes/shopping/SettingAxisScene.h"

namespace vesk::scenes::shopping {

SettingAxisScene::SettingAxisScene(std::string name, std::string page, std::string title)
    : Buy3_2Scene(name, std::move(page), std::move(title), true),
      _saveHook("shopping/" + name, [this] {
        if (active()) sendObject(Json{{"type", "save"}});
      }) {}

void SettingAxisScene::create() {
  Buy3_2Scene::create();
  setHeader(true, false, true);
  _saveHook.add();
}

void SettingAxisScene::destroy() {
  _saveHook.remove();
  Buy3_2Scene::destroy();
}

}  // namespace vesk::scenes::shopping

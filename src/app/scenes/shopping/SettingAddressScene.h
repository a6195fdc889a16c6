#pragma once

#include "app/scenes/shopping/Buy3_1Scene.h"
#include "app/scenes/shopping/SettingSaveHook.h"

namespace vesk::scenes::shopping {

// The settings editor of the stored profile "shopping/setting1": the page of the order flow in its
// settings form, confirmed by the header's save.
class SettingAddressScene : public Buy3_1Scene {
 public:
  SettingAddressScene(std::string name, std::string page, std::string title);

  void create() override;
  void destroy() override;

 private:
  SettingSaveHook _saveHook;
};

}  // namespace vesk::scenes::shopping

#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"
#include "app/framework/models/Model.h"

namespace vesk::display::menu::type {
class MenuTypeSprite;
}

namespace vesk::scenes::menu::type {

// "menu/type": the choice of tool for the chosen face. The menu lies on the classic list and
// is made once per run.
class TypeScene : public core::scenes::VeskSceneObject {
 public:
  TypeScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  // The run's menu (the scene tree lives for the run), null before the first visit.
  const std::shared_ptr<display::menu::type::MenuTypeSprite>& menu() const { return _menu; }

 private:
  std::shared_ptr<display::menu::type::MenuTypeSprite> _menu;
  framework::models::Handler _backHandler;
};

}  // namespace vesk::scenes::menu::type

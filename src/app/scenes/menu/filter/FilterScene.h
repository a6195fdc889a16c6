#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::display::menu::filter {
class FilterSprite;
}

namespace vesk::scenes::menu::filter {

// "menu/filter": hosts the effect menu on the classic list after a tool's OK; back returns to
// the tool with its work kept.
class FilterScene : public core::scenes::VeskSceneObject {
 public:
  FilterScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<display::menu::filter::FilterSprite>& menu() const { return _menu; }

 private:
  std::shared_ptr<display::menu::filter::FilterSprite> _menu;
  framework::models::Handler _backHandler;
};

}  // namespace vesk::scenes::menu::filter

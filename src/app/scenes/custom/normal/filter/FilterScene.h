#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::casts::custom::normal::filter {
class FilterCast;
}

namespace vesk::scenes::custom::normal::filter {

// "custom/filter": the effect menu inside the editor. No road leads here; the menu is
// normally "menu/filter".
class FilterScene : public core::scenes::VeskSceneObject {
 public:
  FilterScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

 private:
  std::shared_ptr<casts::custom::normal::filter::FilterCast> _cast;
};

}  // namespace vesk::scenes::custom::normal::filter

#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::casts::menu::part::index {
class PartCast;
}

namespace vesk::scenes::menu::part {

// "menu/part/index": the first step of a design, the frame in 3D above its part list.
class PartIndexScene : public core::scenes::VeskSceneObject {
 public:
  PartIndexScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<casts::menu::part::index::PartCast>& cast() const { return _cast; }

 private:
  std::shared_ptr<casts::menu::part::index::PartCast> _cast;
};

}  // namespace vesk::scenes::menu::part

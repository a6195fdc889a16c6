#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::casts::menu::part::preview {
class PreviewCast;
}

namespace vesk::scenes::menu::part {

// "menu/part/preview": the finished design on the turning 3D frame, where the order begins.
class PartPreviewScene : public core::scenes::VeskSceneObject {
 public:
  PartPreviewScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<casts::menu::part::preview::PreviewCast>& cast() const { return _cast; }

 private:
  std::shared_ptr<casts::menu::part::preview::PreviewCast> _cast;
};

}  // namespace vesk::scenes::menu::part

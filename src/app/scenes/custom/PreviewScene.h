#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::casts::menu::part::preview {
class PreviewCast;
}

namespace vesk::scenes::custom {

// "custom/preview": the finished-design screen inside the editor group, without the 3D view
// of its own. No road leads here.
class PreviewScene : public core::scenes::VeskSceneObject {
 public:
  PreviewScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

 private:
  std::shared_ptr<casts::menu::part::preview::PreviewCast> _cast;
};

}  // namespace vesk::scenes::custom

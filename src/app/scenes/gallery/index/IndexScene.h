#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::casts::gallery::index {
class IndexCast;
}

namespace vesk::scenes::gallery::index {

// "gallery/index": the gallery list under the header, with back and the menu button.
class IndexScene : public core::scenes::VeskSceneObject {
 public:
  IndexScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<casts::gallery::index::IndexCast>& cast() const { return _cast; }

 private:
  std::shared_ptr<casts::gallery::index::IndexCast> _cast;
};

}  // namespace vesk::scenes::gallery::index

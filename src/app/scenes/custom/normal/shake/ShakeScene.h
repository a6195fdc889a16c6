#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::casts::custom::normal::shake {
class ShakeCast;
}

namespace vesk::scenes::custom::normal::shake {

// "custom/shake": the strength screen after an effect choice. The edit type stays that of the
// tool that led here; it unloads completely before the next scene loads.
class ShakeScene : public core::scenes::VeskSceneObject {
 public:
  ShakeScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<casts::custom::normal::shake::ShakeCast>& cast() const { return _cast; }

 private:
  std::shared_ptr<casts::custom::normal::shake::ShakeCast> _cast;
};

}  // namespace vesk::scenes::custom::normal::shake

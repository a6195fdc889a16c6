#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::casts::custom::sunglass {
class SunglassCast;
}

namespace vesk::scenes::custom::sunglass {

// "sunglass_custom/index": the lens tool menu. Back and finish on; leaving it while zoomed
// zooms out first.
class SunglassIndexScene : public core::scenes::VeskSceneObject {
 public:
  SunglassIndexScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<casts::custom::sunglass::SunglassCast>& cast() const { return _cast; }

 private:
  std::shared_ptr<casts::custom::sunglass::SunglassCast> _cast;
};

}  // namespace vesk::scenes::custom::sunglass

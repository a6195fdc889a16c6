#pragma once

#include "app/core/scenes/VeskSceneObject.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::scenes::custom::normal::filter {

// "menu/filter" for now: the effect choice is not built, so the screen offers only the
// header's skip (commit the tool's work, back to the part index) and back (to the tool, its
// work kept).
class FilterScene : public core::scenes::VeskSceneObject {
 public:
  FilterScene();

  void create() override;
  void destroy() override;

 private:
  framework::models::Handler _skipHandler;
  framework::models::Handler _backHandler;
};

}  // namespace vesk::scenes::custom::normal::filter

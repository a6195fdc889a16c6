#pragma once

#include "app/casts/custom/normal/LayerToolCast.h"

namespace vesk::display::custom::normal::stamp {
class StampTool;
}

namespace vesk::casts::custom::normal::stamp {

// The stamp screen: the stamp canvas and its tool bar, on the paint layer; no tutorial.
class StampCast : public LayerToolCast {
 public:
  std::shared_ptr<display::custom::normal::stamp::StampTool> tool() const;

 protected:
  std::shared_ptr<core::display::DisposableSprite> makeBar() override;
  framework::command::CommandPtr hideBar() override;
  std::shared_ptr<runtime::display::DisplayObject> canvas() override;
  framework::command::CommandPtr afterBarAdded() override;
};

}  // namespace vesk::casts::custom::normal::stamp

#pragma once

#include "app/casts/custom/normal/LayerToolCast.h"

namespace vesk::display::custom::normal::paint {
class PaintTool;
}

namespace vesk::casts::custom::normal::paint {

// The paint screen: the paint canvas, the paint tool bar and the paint tutorial.
class PaintCast : public LayerToolCast {
 public:
  std::shared_ptr<display::custom::normal::paint::PaintTool> tool() const;

 protected:
  void offerTutorial() override;
  std::shared_ptr<core::display::DisposableSprite> makeBar() override;
  framework::command::CommandPtr hideBar() override;
  std::shared_ptr<runtime::display::DisplayObject> canvas() override;
};

}  // namespace vesk::casts::custom::normal::paint

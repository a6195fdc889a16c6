#pragma once

#include "app/casts/custom/sunglass/LensToolCast.h"

namespace vesk::display::custom::sunglass::paint {
class PaintTool;
}

namespace vesk::casts::custom::sunglass::paint {

// "sunglass_custom/paint": straight black lines on the lenses. Back empties the pen layer
// only when the customer confirms leaving.
class PaintCast : public LensToolCast {
 public:
  std::shared_ptr<display::custom::sunglass::paint::PaintTool> tool() const;
  void compose() override;

 protected:
  std::shared_ptr<core::display::DisposableSprite> makeBar() override;
  framework::command::CommandPtr hideBar() override;
  std::shared_ptr<runtime::display::DisplayObject> canvas() override;
  void afterCommit() override;
  void onLeave() override;
};

}  // namespace vesk::casts::custom::sunglass::paint

#pragma once

#include "app/casts/custom/sunglass/LensToolCast.h"

namespace vesk::display::custom::sunglass::pattern {
class PatternTool;
}

namespace vesk::casts::custom::sunglass::pattern {

// "sunglass_custom/pattern": one pattern of the set in work laid over the lens print. Entry
// lists the set's patterns under the loading overlay; no pattern is placed until one is
// chosen. Leaving releases the pattern images and keeps the sets and the use record.
class PatternCast : public LensToolCast {
 public:
  void create() override;
  void destroy() override;
  framework::command::CommandPtr atRemovedCommand() override;
  std::shared_ptr<display::custom::sunglass::pattern::PatternTool> tool() const;
  void compose() override;

 protected:
  std::shared_ptr<core::display::DisposableSprite> makeBar() override;
  framework::command::CommandPtr hideBar() override;
  std::shared_ptr<runtime::display::DisplayObject> canvas() override;
  bool okBlocked() const override;
  void afterCommit() override;
  void onLeave() override;
  framework::command::CommandPtr entryCommand() override;
};

}  // namespace vesk::casts::custom::sunglass::pattern

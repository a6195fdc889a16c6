#pragma once

#include <functional>
#include <memory>

#include "app/core/casts/VeskCast.h"

namespace vesk::display::custom::sunglass {
class SunglassTool;
}

namespace vesk::casts::custom::sunglass {

// The lens tool menu: the read-only lens view and the tool bar. Finish goes to the part
// index; back asks before leaving the lens editor.
class SunglassCast : public core::casts::VeskCast {
 public:
  SunglassCast();
  ~SunglassCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<display::custom::sunglass::SunglassTool>& tool() const { return _tool; }

  // The back of every lens scene: closes the 3D preview when it shows (returns true), else
  // asks string 137 and on yes runs onYes and leaves the editor for the screen before it.
  static bool closePreview();
  static void askLeave(std::function<void()> onYes = nullptr);

 private:
  std::shared_ptr<display::custom::sunglass::SunglassTool> _tool;
};

}  // namespace vesk::casts::custom::sunglass

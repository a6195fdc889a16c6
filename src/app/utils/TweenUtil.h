#pragma once

#include <memory>
#include <vector>

#include "app/framework/command/PlayTween.h"
#include "runtime/display/DisplayObject.h"

namespace vesk::utils {

// Slide transitions of screens and the flash of a tapped item.
class TweenUtil {
 public:
  using Targets = std::vector<std::shared_ptr<runtime::display::DisplayObject>>;

  TweenUtil() = delete;

  static constexpr double TRANSITION_SECONDS = 0.3;
  static constexpr double FLASH_SECONDS = 0.4;

  // Plays at once: alpha 1, then to 0.
  static void trigerdEffect(const std::shared_ptr<runtime::display::DisplayObject>& target);
  // Slides the targets in from the right edge of the canvas (from the left on a history back).
  static std::shared_ptr<framework::command::PlayTween> getInitTransitionTweenCommand(const Targets& targets);
  // Puts the targets at x 0 now; the command slides them out to the left (to the right on a
  // history back).
  static std::shared_ptr<framework::command::PlayTween> getGotoTransitionCommand(const Targets& targets);
};

}  // namespace vesk::utils

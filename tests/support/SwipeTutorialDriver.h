#pragma once

#include "app/display/tutorial/TutorialSprite.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/host/Input.h"

namespace vesk::testing {

// Drives a swipe tutorial the way a finger does, in device pixels, one frame per step.
class SwipeTutorialDriver {
 public:
  SwipeTutorialDriver(runtime::compositor::Compositor& compositor, runtime::core::VirtualMainLoop& loop)
      : compositor_(compositor), loop_(loop) {}

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      compositor_.advance();
      loop_.advance(1000.0 / 60);
    }
  }
  void pointer(runtime::host::PointerInput::Phase phase, double x, double y) {
    compositor_.pointer({0, phase, x, y, true});
    frames(1);
  }
  // A horizontal drag from x0 to x1 in `steps` moves.
  void drag(double x0, double x1, double y, int steps = 8) {
    using Phase = runtime::host::PointerInput::Phase;
    pointer(Phase::Began, x0, y);
    for (int i = 1; i <= steps; ++i) pointer(Phase::Moved, x0 + (x1 - x0) * i / steps, y);
    pointer(Phase::Ended, x1, y);
  }
  void tap(double x, double y) {
    using Phase = runtime::host::PointerInput::Phase;
    pointer(Phase::Began, x, y);
    pointer(Phase::Ended, x, y);
  }
  // Where a point of the tutorial's clip lies on the stage.
  static runtime::geom::Point onStage(const display::tutorial::TutorialSprite& t, double x, double y) {
    return t.clip()->localToGlobal({x, y});
  }
  // Three swipes to the last page, then the close button; the fade-out runs to its end.
  void closeTutorial(const display::tutorial::TutorialSprite& t) {
    const double w = compositor_.width();
    frames(60);  // faded in
    for (int i = 0; i < 3; ++i) {
      drag(0.8 * w, 0.2 * w, compositor_.height() / 2.0);
      frames(30);
    }
    const auto button = onStage(t, 0, 1540);
    tap(button.x, button.y);
    frames(45);
  }

 private:
  runtime::compositor::Compositor& compositor_;
  runtime::core::VirtualMainLoop& loop_;
};

}  // namespace vesk::testing

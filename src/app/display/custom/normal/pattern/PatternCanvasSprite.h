#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"

namespace vesk::display::custom::normal::pattern {

// The texture tool's canvas. The tool is not part of the app yet: the canvas is empty, so an
// effect of its layer has nothing to work on.
class PatternCanvasSprite : public core::display::DisposableSprite {
 public:
  static std::shared_ptr<PatternCanvasSprite> getInstance() {
    auto& s = instance();
    if (!s) s = std::make_shared<PatternCanvasSprite>();
    return s;
  }
  static void resetInstance() {
    if (auto& s = instance()) s->removeFromParent();
    instance().reset();
  }

  // The backdrop and the margin, hidden while the canvas is drawn into a print.
  void hidePadding() {}
  void showPadding() {}

 private:
  static std::shared_ptr<PatternCanvasSprite>& instance() {
    static std::shared_ptr<PatternCanvasSprite> s;
    return s;
  }
};

}  // namespace vesk::display::custom::normal::pattern

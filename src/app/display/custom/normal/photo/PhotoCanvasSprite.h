#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"

namespace vesk::display::custom::normal::photo {

// The photo tool's canvas. The tool is not part of the app yet: the canvas is empty, so an
// effect of its layer has nothing to work on.
class PhotoCanvasSprite : public core::display::DisposableSprite {
 public:
  static std::shared_ptr<PhotoCanvasSprite> getInstance() {
    auto& s = instance();
    if (!s) s = std::make_shared<PhotoCanvasSprite>();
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
  static std::shared_ptr<PhotoCanvasSprite>& instance() {
    static std::shared_ptr<PhotoCanvasSprite> s;
    return s;
  }
};

}  // namespace vesk::display::custom::normal::photo

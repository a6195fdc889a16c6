#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/models/custom/ITextCanvas.h"

namespace vesk::display::custom::normal::text {

// The text tool's canvas. The tool is not part of the app yet: the canvas is empty, so an
// effect of its layer has nothing to work on.
class TextCanvasSprite : public core::display::DisposableSprite, public models::custom::ITextCanvas {
 public:
  static std::shared_ptr<TextCanvasSprite> getInstance() {
    auto& s = instance();
    if (!s) s = std::make_shared<TextCanvasSprite>();
    return s;
  }
  static void resetInstance() {
    if (auto& s = instance()) s->removeFromParent();
    instance().reset();
  }

  void hidePadding() override {}
  void showPadding() override {}
  void updateReflect(bool) override {}
  void drawInto(runtime::bitmap::BitmapData& target, const runtime::bitmap::DrawOptions& options) const override {
    DisposableSprite::drawInto(target, options);
  }

 private:
  static std::shared_ptr<TextCanvasSprite>& instance() {
    static std::shared_ptr<TextCanvasSprite> s;
    return s;
  }
};

}  // namespace vesk::display::custom::normal::text

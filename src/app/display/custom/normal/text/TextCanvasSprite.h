#pragma once

#include <memory>

#include "app/display/custom/normal/ObjectCanvasSprite.h"
#include "app/models/custom/ITextCanvas.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::text {

class TextObject;

// The eyeglass text tool's canvas: the committed print, the line of text and the overlays.
// Rebuilt from the text model every time it is put on the stage.
class TextCanvasSprite : public ObjectCanvasSprite, public models::custom::ITextCanvas {
 public:
  static std::shared_ptr<TextCanvasSprite> getInstance();
  static void resetInstance();

  TextCanvasSprite();

  void hidePadding() override { ObjectCanvasSprite::hidePadding(); }
  void showPadding() override { ObjectCanvasSprite::showPadding(); }
  void updateReflect(bool on) override;
  void drawInto(runtime::bitmap::BitmapData& target, const runtime::bitmap::DrawOptions& options) const override {
    ObjectCanvasSprite::drawInto(target, options);
  }

  const std::shared_ptr<TextObject>& textObject() const { return _textObject; }
  // The start placement of the line: its top this far above the print's top, centred across.
  static double startY();

 private:
  void build();
  double centredX() const;

  std::shared_ptr<TextObject> _textObject;
  runtime::events::Listener _addedListener;
  double _startX = 0;
};

}  // namespace vesk::display::custom::normal::text

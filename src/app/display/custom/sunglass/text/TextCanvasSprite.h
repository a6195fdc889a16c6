#pragma once

#include <memory>

#include "app/display/custom/normal/ObjectCanvasSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::sunglass::text {

class TextObject;

// The lens text's canvas, rebuilt each time it is put on the stage: the committed lens print
// masked to the lenses, the veil, the text (not masked), the margin overlay and the drag guide.
class TextCanvasSprite : public normal::ObjectCanvasSprite {
 public:
  static std::shared_ptr<TextCanvasSprite> getInstance();

  TextCanvasSprite();

  void hidePadding();
  void showPadding();
  void setFilterForDraw();
  void setFilterForView();
  // The text emptied and put back at its start; the placement memory stays.
  void reset();
  const std::shared_ptr<TextObject>& textObject() const { return _textObject; }
  // The start: 5 % across and 25 % down the displayed print.
  static double startX();
  static double startY();

 private:
  void build();

  std::shared_ptr<TextObject> _textObject;
  std::shared_ptr<runtime::display::Shape> _veil;
  runtime::events::Listener _addedListener;
};

}  // namespace vesk::display::custom::sunglass::text

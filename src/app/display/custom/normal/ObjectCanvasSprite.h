#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/core/display/DisposableSprite.h"
#include "runtime/display/Shape.h"
#include "runtime/geom/Matrix.h"

namespace vesk::drag {
class MultiDraggable;
}

namespace vesk::display::custom {
class DragFrame;
}

namespace vesk::display::custom::normal {

// A tool canvas holding one draggable object over the committed print of the edit part:
// backdrop, print-area mask, the object, margin overlay and drag guide. Composing draws it
// with hidePadding(), so only the object lands in the print: backdrop, overlay and guide
// are hidden then, mid-drag too.
class ObjectCanvasSprite : public core::display::DisposableSprite {
 public:
  using MatrixSlot = std::function<void(const runtime::geom::Matrix&)>;

  void hidePadding();
  void showPadding();

  const std::shared_ptr<runtime::display::Shape>& backdrop() const { return _backdrop; }
  const std::shared_ptr<runtime::display::DisplayObject>& printMask() const { return _mask; }
  const std::shared_ptr<runtime::display::DisplayObject>& padding() const { return _padding; }
  const std::shared_ptr<DragFrame>& dragFrame() const { return _dragFrame; }

 protected:
  // Fills the backdrop with the committed print (left empty without one).
  void drawBackdrop();
  // An invisible fill of the canvas itself over the print, so that a finger anywhere on the
  // print reaches the object's drag, with or without a committed print under it.
  void drawTouchArea();
  // A new print-area mask on the backdrop.
  void replaceMask();
  // Drops the margin overlay and the guide.
  void dropOverlays();
  // A new margin overlay and a new hidden guide, on top.
  void addOverlays();
  // The drag rules shared by the object canvases: the guide follows the object, the model's
  // slot takes the placement, and a placement wider than 2.5 stage widths is refused by
  // going back to the last accepted one (the identity at first). showGuide tells whether
  // the guide shows during a drag; sizeGuide sizes it as the drag begins.
  void attachDrag(drag::MultiDraggable& object, MatrixSlot store, std::function<bool()> showGuide,
                  std::function<void()> sizeGuide);
  // attachDrag for a line of text: as a drag begins the guide takes the text field's size at
  // the object's position.
  void attachTextDrag(drag::MultiDraggable& object, const runtime::display::DisplayObject& text, MatrixSlot store,
                      std::function<bool()> showGuide);
  // Puts the object (when there is one) and the guide at the placement the model keeps, if any.
  void applyPlacement(runtime::display::DisplayObject* object, const std::optional<runtime::geom::Matrix>& placed);

 private:
  std::shared_ptr<runtime::display::Shape> _backdrop;
  std::shared_ptr<runtime::display::DisplayObject> _mask;
  std::shared_ptr<runtime::display::DisplayObject> _padding;
  std::shared_ptr<DragFrame> _dragFrame;
  runtime::geom::Matrix _accepted;
  bool _hidden = false;
  bool _guideWasVisible = false;
};

}  // namespace vesk::display::custom::normal

/*
 * Builds the layers around one draggable object and wires its drag callbacks to the guide and to a
 * matrix slot given by the caller. The backdrop goes to child index 0 and the mask right after it,
 * while the margin overlay and guide are appended, so addOverlays has to run after the object is
 * added for them to lie on top. The hidden flag is shared by the padding toggles and the drag
 * start, which keeps a guide from appearing when a drag begins while the padding is hidden.
 */
#include "app/display/custom/normal/ObjectCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/display/custom/DragFrame.h"
#include "app/drag/MultiDraggable.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::display::custom::normal {

using runtime::geom::Matrix;

void ObjectCanvasSprite::hidePadding() {
  // A second call must not get further: it would record the guide, hidden by the first call, as
  // not visible, and showPadding would then leave it off.
  if (_hidden) return;
  _hidden = true;
  if (_padding) _padding->setVisible(false);
  if (_backdrop) _backdrop->setVisible(false);
  _guideWasVisible = _dragFrame && _dragFrame->visible();
  if (_dragFrame) _dragFrame->setVisible(false);
}

void ObjectCanvasSprite::showPadding() {
  if (!_hidden) return;
  _hidden = false;
  if (_padding) _padding->setVisible(true);
  if (_backdrop) _backdrop->setVisible(true);
  // The guide returns only if it was showing when hidden, so a composition outside a drag does not
  // reveal it.
  if (_dragFrame && _guideWasVisible) _dragFrame->setVisible(true);
}

void ObjectCanvasSprite::drawBackdrop() {
  if (!_backdrop) {
    _backdrop = std::make_shared<runtime::display::Shape>();
    addChildAt(_backdrop, 0);
  }
  _backdrop->setVisible(true);
  auto& g = _backdrop->graphics();
  g.clear();
  auto custom = Vesk::model().custom();
  const double s = custom->outputToContentScale();
  if (auto fix = custom->getActiveFixData()) {
    g.beginBitmapFill(fix, Matrix(s, 0, 0, s, 0, 0), false, true);
    g.drawRect(0, 0, custom->outputWidth() * s, custom->outputHeight() * s);
    g.endFill();
  }
}

void ObjectCanvasSprite::drawTouchArea() {
  auto custom = Vesk::model().custom();
  const double s = custom->outputToContentScale();
  auto& g = graphics();
  g.clear();
  g.beginFill(0, 0);
  g.drawRect(0, 0, custom->outputWidth() * s, custom->outputHeight() * s);
  g.endFill();
}

void ObjectCanvasSprite::replaceMask() {
  // The backdrop lets go of the old mask before that mask leaves the canvas, and takes the new one
  // only once it is a child.
  if (_backdrop) _backdrop->setMask(nullptr);
  if (_mask) _mask->removeFromParent();
  _mask = core::display::PrintArea::createMask();
  _mask->setScale(Vesk::model().custom()->outputToContentScale());
  addChildAt(_mask, _backdrop ? getChildIndex(_backdrop.get()) + 1 : 0);
  if (_backdrop) _backdrop->setMask(_mask);
}

void ObjectCanvasSprite::dropOverlays() {
  if (_padding) _padding->removeFromParent();
  _padding.reset();
  if (_dragFrame) _dragFrame->dispose();
  _dragFrame.reset();
  // New overlays start visible, so a flag left set would make the next hidePadding return early
  // and keep them in the print.
  _hidden = false;
}

void ObjectCanvasSprite::addOverlays() {
  _padding = core::display::PrintArea::createPadding();
  _padding->setScale(Vesk::model().custom()->outputToContentScale());
  _padding->setAlpha(0.9);
  _padding->setTouchable(false);
  addChild(_padding);
  _dragFrame = std::make_shared<DragFrame>();
  _dragFrame->setVisible(false);
  _dragFrame->setTouchable(false);
  addChild(_dragFrame);
  _accepted = Matrix();
}

void ObjectCanvasSprite::attachDrag(drag::MultiDraggable& object, MatrixSlot store, std::function<bool()> showGuide,
                                    std::function<void()> sizeGuide) {
  // The callbacks live in the object but hold plain pointers to it and to this canvas, so the
  // canvas must outlive the object's drags.
  auto* target = &object;
  object.onBegin = [this, target, store, showGuide, sizeGuide] {
    if (sizeGuide) sizeGuide();
    const Matrix m = target->transformationMatrix();
    if (_dragFrame) {
      _dragFrame->setVisible(!_hidden && showGuide());
      _dragFrame->setTransformationMatrix(m);
    }
    store(m);
  };
  object.onUpdate = [this, target, store] {
    // On a stage 640 wide the limit is 1600: a width of exactly 1600 is accepted, and anything
    // wider puts the object back without touching the slot or the guide.
    if (target->width() <= Vesk::CUSTOM_CONTENT_MAX_SCALE_RATE * Vesk::stageWidth()) {
      _accepted = target->transformationMatrix();
      if (_dragFrame) _dragFrame->setTransformationMatrix(_accepted);
      store(_accepted);
    } else {
      target->setTransformationMatrix(_accepted);
    }
  };
  object.onEnd = [this, target, store] {
    if (_dragFrame) {
      _dragFrame->setVisible(false);
      _dragFrame->setTransformationMatrix(target->transformationMatrix());
    }
    // An oversized last update has already been put back to the accepted matrix, so the placement
    // read here needs no width test of its own.
    store(target->transformationMatrix());
  };
}

void ObjectCanvasSprite::attachTextDrag(drag::MultiDraggable& object, const runtime::display::DisplayObject& text,
                                        MatrixSlot store, std::function<bool()> showGuide) {
  auto* target = &object;
  auto* line = &text;
  // The text is captured by pointer and measured as each drag begins, so edits between drags
  // resize the guide; the text must live as long as these callbacks.
  attachDrag(object, std::move(store), std::move(showGuide), [this, target, line] {
    if (!_dragFrame) return;
    _dragFrame->setSize(line->width(), line->height());
    _dragFrame->setPosition(target->x(), target->y());
  });
}

void ObjectCanvasSprite::applyPlacement(runtime::display::DisplayObject* object,
                                        const std::optional<runtime::geom::Matrix>& placed) {
  if (!placed) return;
  if (object) object->setTransformationMatrix(*placed);
  _dragFrame->setTransformationMatrix(*placed);
}

}  // namespace vesk::display::custom::normal

/*
 * Builds and keeps the canvas on which lens text is placed, through one shared instance made on
 * first request. Being put on the stage runs build(), which stacks backdrop, veil, a fresh
 * TextObject and the overlays. What must outlast a rebuild, the text value and its matrix, lives
 * in SunglassTextModel: drags write the matrix there and build() hands it back.
 */
#include "app/display/custom/sunglass/text/TextCanvasSprite.h"

#include "app/Vesk.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/sunglass/text/TextObject.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassTextModel.h"
#include "runtime/events/Event.h"

namespace vesk::display::custom::sunglass::text {

namespace {
// Never destroyed at exit: its objects use the drag registry, which may be gone by then.
std::shared_ptr<TextCanvasSprite>& instance() {
  static auto* s = new std::shared_ptr<TextCanvasSprite>();
  return *s;
}
}  // namespace

std::shared_ptr<TextCanvasSprite> TextCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<TextCanvasSprite>();
  return instance();
}

TextCanvasSprite::TextCanvasSprite() {
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { build(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
}

double TextCanvasSprite::startX() {
  // Output size times outputToContentScale is the displayed size: a 1000 wide output at scale 0.5
  // shows 500 wide, so the text starts at x 25.
  auto custom = Vesk::model().custom();
  return custom->outputWidth() * custom->outputToContentScale() * 0.05;
}

double TextCanvasSprite::startY() {
  auto custom = Vesk::model().custom();
  return custom->outputHeight() * custom->outputToContentScale() * 0.25;
}

void TextCanvasSprite::hidePadding() {
  ObjectCanvasSprite::hidePadding();
  if (_veil) _veil->setVisible(false);
}

void TextCanvasSprite::showPadding() {
  ObjectCanvasSprite::showPadding();
  if (_veil) _veil->setVisible(true);
}

void TextCanvasSprite::setFilterForDraw() {
  if (_textObject) _textObject->setFilterForDraw();
}

void TextCanvasSprite::setFilterForView() {
  if (_textObject) _textObject->setFilterForView();
}

void TextCanvasSprite::reset() {
  auto m = Vesk::model().custom()->sunglassText();
  // The value and the position change before RESET goes out, so its listeners find both already
  // done.
  m->setValue("");
  if (_textObject) _textObject->setTransformationMatrix(runtime::geom::Matrix(1, 0, 0, 1, startX(), startY()));
  m->dispatch(models::custom::sunglass::SunglassTextModel::RESET);
}

void TextCanvasSprite::build() {
  drawTouchArea();
  dropOverlays();
  // The old text must be disposed, or its model subscriptions would live on beside those of its
  // replacement.
  if (_textObject) {
    _textObject->dispose();
    _textObject->removeFromParent();
  }
  drawBackdrop();
  replaceMask();
  auto custom = Vesk::model().custom();
  auto model = custom->sunglassText();
  const double s = custom->outputToContentScale();
  // The veil is made once, directly above the backdrop; later builds only redraw it at the current
  // output size.
  if (!_veil) {
    _veil = std::make_shared<runtime::display::Shape>();
    addChildAt(_veil, getChildIndex(backdrop().get()) + 1);
  }
  _veil->graphics().clear();
  _veil->graphics().beginFill(0xFFFFFF, 0.5);
  _veil->graphics().drawRect(0, 0, custom->outputWidth() * s, custom->outputHeight() * s);
  _veil->graphics().endFill();
  _veil->setVisible(true);

  _textObject = std::make_shared<TextObject>();
  _textObject->setPosition(startX(), startY());
  // The callbacks hold the model, not this canvas. The second one answers false while the text is
  // empty.
  attachTextDrag(
      *_textObject, *_textObject->field(), [model](const runtime::geom::Matrix& m) { model->matrix = m; },
      [model] { return !model->value().empty(); });
  addChild(_textObject);
  addOverlays();
  applyPlacement(_textObject.get(), model->matrix);
}

}  // namespace vesk::display::custom::sunglass::text

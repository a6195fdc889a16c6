/*
 * Builds the text canvas afresh each time it reaches the stage and keeps the line of text centred
 * until it is moved. The added-to-stage listener calls build, which discards the old text object,
 * makes a new one, connects dragging to the text model and applies the model's stored matrix.
 * _startX links the parts: it records the last centred position, against which a later text change
 * decides whether the line is still unplaced.
 */
#include "app/display/custom/normal/text/TextCanvasSprite.h"

#include "app/Vesk.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/normal/text/TextObject.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/TextModel.h"

namespace vesk::display::custom::normal::text {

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

void TextCanvasSprite::resetInstance() {
  if (auto& s = instance()) {
    s->removeFromParent();
    // Ends the text object's subscriptions and drops its callback, which points back at this
    // canvas, even if something else still holds the object.
    if (s->_textObject) s->_textObject->dispose();
  }
  instance().reset();
}

TextCanvasSprite::TextCanvasSprite() {
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { build(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
}

void TextCanvasSprite::updateReflect(bool on) {
  if (_textObject) _textObject->updateReflect(on);
}

double TextCanvasSprite::startY() {
  auto custom = Vesk::model().custom();
  return -TextObject::TOP_OFFSET * custom->outputToContentScale();
}

// Halves the free width in whole units: a print shown 250 wide with a line of 101 leaves 149 and
// gives 74. A line wider than the print gives a negative x, so it overhangs on both sides. Needs
// _textObject.
double TextCanvasSprite::centredX() const {
  auto custom = Vesk::model().custom();
  const auto free =
      static_cast<std::int64_t>(custom->outputWidth() * custom->outputToContentScale() - _textObject->width());
  return static_cast<double>(free >> 1);
}

void TextCanvasSprite::build() {
  drawTouchArea();
  dropOverlays();
  if (_textObject) {
    _textObject->dispose();
    _textObject->removeFromParent();
  }
  drawBackdrop();
  replaceMask();

  auto custom = Vesk::model().custom();
  auto model = custom->text();
  _textObject = std::make_shared<TextObject>();
  // The text object set its text in its constructor, before onTextChanged existed, so the first
  // centring is done by hand.
  _startX = centredX();
  _textObject->setPosition(_startX, startY());
  // Until a finger places it, the line stays centred as it grows with the typing.
  _textObject->onTextChanged = [this] {
    // Any move, turn or scaling makes the matrix differ from the start placement, and the line is
    // then left where it is. Updating _startX together with x keeps this test true for the next
    // change.
    if (!_textObject || _textObject->transformationMatrix() != runtime::geom::Matrix(1, 0, 0, 1, _startX, startY()))
      return;
    _startX = centredX();
    _textObject->setX(_startX);
  };
  attachTextDrag(
      *_textObject, *_textObject->field(), [model](const runtime::geom::Matrix& m) { model->matrix = m; },
      [model] { return !model->value().empty(); });
  addChild(_textObject);
  addOverlays();
  applyPlacement(_textObject.get(), model->matrix);
}

}  // namespace vesk::display::custom::normal::text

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

void TextCanvasSprite::build() {
  graphics().clear();
  dropOverlays();
  if (_textObject) {
    _textObject->dispose();
    _textObject->removeFromParent();
  }
  drawBackdrop();
  replaceMask();

  auto custom = Vesk::model().custom();
  auto model = custom->text();
  const double s = custom->outputToContentScale();
  _textObject = std::make_shared<TextObject>();
  const auto free = static_cast<std::int64_t>(custom->outputWidth() * s - _textObject->width());
  _textObject->setPosition(static_cast<double>(free >> 1), -TextObject::TOP_OFFSET * s);
  attachTextDrag(
      *_textObject, *_textObject->field(), [model](const runtime::geom::Matrix& m) { model->matrix = m; },
      [model] { return !model->value().empty(); });
  addChild(_textObject);
  addOverlays();
  applyPlacement(_textObject.get(), model->matrix);
}

}  // namespace vesk::display::custom::normal::text

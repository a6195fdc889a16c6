#include "app/display/custom/sunglass/text/TextObject.h"

#include "app/Vesk.h"
#include "app/display/custom/normal/text/TextObject.h"
#include "app/events/TextEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassTextModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/bitmap/GlowFilter.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

namespace vesk::display::custom::sunglass::text {

using models::custom::sunglass::SunglassTextModel;
using runtime::events::MouseEvent;

namespace {
std::shared_ptr<SunglassTextModel> model() { return Vesk::model().custom()->sunglassText(); }

std::shared_ptr<runtime::bitmap::BitmapFilter> glow(double blur) {
  return std::make_shared<runtime::bitmap::GlowFilter>(0xFFFFFF, 1, blur, blur, 128, 1, false, false);
}

bool onColorButton(const runtime::display::DisplayObject* target) {
  for (auto* o = target; o; o = o->parent())
    if (o->name() == "_colorButton") return true;
  return false;
}
}  // namespace

TextObject::TextObject() : _outputBlur(8 * Vesk::model().custom()->contentToOutputScale() * 2.2) {
  _field = normal::text::TextObject::makeField();
  addChild(_field);
  applyFormat();
  showValue();
  setFilterForView();

  _formatHandler = framework::models::makeHandler([this] { applyFormat(); });
  _valueHandler = framework::models::makeHandler([this] { showValue(); });
  _focusOutHandler = framework::models::makeHandler([this] { startPressListening(); });
  _pressListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    auto* me = dynamic_cast<MouseEvent*>(&e);
    if (!me) return;
    stagePress(me->stageX(), me->stageY(), dynamic_cast<const runtime::display::DisplayObject*>(e.target()));
  });
  auto m = model();
  m->add(events::TextEvent::UPDATE_COLOR, _formatHandler);
  m->add(events::TextEvent::UPDATE_FONT, _formatHandler);
  m->add(events::TextEvent::UPDATE_VALUE, _valueHandler);
  m->add("clear", _valueHandler);
  m->add(SunglassTextModel::FOCUS_OUT, _focusOutHandler);
  _listening = true;
}

TextObject::~TextObject() { stopPressListening(); }

void TextObject::applyFormat() {
  auto m = model();
  normal::text::TextObject::applyFormatTo(*_field, m->fontName(), m->color());
}

void TextObject::showValue() { _field->setText(model()->value()); }

double TextObject::textWidth() const { return _field->width(); }
double TextObject::textHeight() const { return _field->height(); }

void TextObject::setFilterForDraw() {
  _outputGlow = true;
  setFilters({glow(_outputBlur)});
}

void TextObject::setFilterForView() {
  _outputGlow = false;
  setFilters({glow(8)});
}

void TextObject::startPressListening() {
  if (_pressListening) return;
  auto stage = Vesk::stage();
  if (!stage) return;
  stage->addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  _pressStage = stage;
  _pressListening = true;
}

void TextObject::stopPressListening() {
  if (!_pressListening) return;
  _pressListening = false;
  if (auto s = _pressStage.lock()) s->removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  _pressStage.reset();
}

void TextObject::stagePress(double stageX, double stageY, const runtime::display::DisplayObject* target) {
  if (!stage()) {
    stopPressListening();
    return;
  }
  auto custom = Vesk::model().custom();
  if (custom->view3d()->isShowing() || onColorButton(target)) return;
  auto m = model();
  if (!m->value().empty()) return;
  auto* canvas = parent();
  if (!canvas) return;
  const auto p = canvas->globalToLocal({stageX, stageY});
  const double toContent = custom->outputToContentScale();
  if (!(p.y > 0 && p.y < custom->outputHeight() * toContent)) return;
  m->focus();
  setPosition(p.x, p.y - TOP_OFFSET * toContent);
}

void TextObject::dispose() {
  stopPressListening();
  if (_listening) {
    auto m = model();
    m->remove(events::TextEvent::UPDATE_COLOR, _formatHandler);
    m->remove(events::TextEvent::UPDATE_FONT, _formatHandler);
    m->remove(events::TextEvent::UPDATE_VALUE, _valueHandler);
    m->remove("clear", _valueHandler);
    m->remove(SunglassTextModel::FOCUS_OUT, _focusOutHandler);
    _listening = false;
  }
  if (_field) _field->removeFromParent();
  MultiDraggable::dispose();
}

}  // namespace vesk::display::custom::sunglass::text

/*
 * Shows the model's text value in a single field and keeps it in step through subscriptions. Font
 * and color events reapply the format, value and clear events reread the text, and FOCUS_OUT
 * starts the placer that handles presses on the stage. The white glow has two sizes, one for
 * viewing and one for drawing into the print.
 */
#include "app/display/custom/sunglass/text/TextObject.h"

#include "app/Vesk.h"
#include "app/display/custom/normal/text/TextObject.h"
#include "app/events/TextEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassTextModel.h"
#include "runtime/bitmap/GlowFilter.h"

namespace vesk::display::custom::sunglass::text {

using models::custom::sunglass::SunglassTextModel;

namespace {
std::shared_ptr<SunglassTextModel> model() { return Vesk::model().custom()->sunglassText(); }

std::shared_ptr<runtime::bitmap::BitmapFilter> glow(double blur) {
  return std::make_shared<runtime::bitmap::GlowFilter>(0xFFFFFF, 1, blur, blur, 128, 1, false, false);
}

}  // namespace

// The print blur is worked out once, here: at a contentToOutputScale of 2 it is 8 * 2 * 2.2 =
// 35.2, against 8 on screen. The placer's callbacks ask the model anew at each call.
TextObject::TextObject()
    : _outputBlur(8 * Vesk::model().custom()->contentToOutputScale() * 2.2),
      _placer(*this, [] { return model()->value().empty(); }, [] { model()->focus(); }) {
  // applyFormat() and showValue() dereference the field, so it has to exist before either runs.
  _field = normal::text::TextObject::makeField();
  addChild(_field);
  applyFormat();
  showValue();
  setFilterForView();

  _formatHandler = framework::models::makeHandler([this] { applyFormat(); });
  _valueHandler = framework::models::makeHandler([this] { showValue(); });
  _focusOutHandler = framework::models::makeHandler([this] { _placer.start(); });
  auto m = model();
  _subscriptions.add(m, events::TextEvent::UPDATE_COLOR, _formatHandler);
  _subscriptions.add(m, events::TextEvent::UPDATE_FONT, _formatHandler);
  _subscriptions.add(m, events::TextEvent::UPDATE_VALUE, _valueHandler);
  _subscriptions.add(m, "clear", _valueHandler);
  _subscriptions.add(m, SunglassTextModel::FOCUS_OUT, _focusOutHandler);
}

TextObject::~TextObject() = default;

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

void TextObject::dispose() {
  // The handlers capture this, so the placer and the subscriptions are stopped before the field is
  // detached and the base class cleans up.
  _placer.stop();
  _subscriptions.clear();
  if (_field) _field->removeFromParent();
  MultiDraggable::dispose();
}

}  // namespace vesk::display::custom::sunglass::text

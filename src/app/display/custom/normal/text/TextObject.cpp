/*
 * Shows the text model's value, font and colour in one field and reports each refresh through
 * onTextChanged. Model events lead to applyFormat or showValue, which read the model again instead
 * of taking data from the event. Loss of focus starts the placer, which gets an emptiness test and
 * a way to focus the model.
 */
#include "app/display/custom/normal/text/TextObject.h"

#include "app/Vesk.h"
#include "app/events/TextEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/TextModel.h"

namespace vesk::display::custom::normal::text {

using models::custom::normal::TextModel;

namespace {
std::shared_ptr<TextModel> model() { return Vesk::model().custom()->text(); }

}  // namespace

double TextObject::letterSpacingOf(const std::string& font) { return font == "Journal" ? -1 : 0; }

TextObject::TextObject()
    : _placer(*this, [] { return model()->value().empty(); }, [] { model()->focus(); }) {
  _field = makeField();
  _field->setNeedsSoftKeyboard(true);
  addChild(_field);
  // The field must exist by now; no onTextChanged can be set yet, so these two calls notify
  // nobody.
  applyFormat();
  showValue();

  _formatHandler = framework::models::makeHandler([this] { applyFormat(); });
  _valueHandler = framework::models::makeHandler([this] { showValue(); });
  _focusOutHandler = framework::models::makeHandler([this] { _placer.start(); });
  auto m = model();
  _subscriptions.add(m, events::TextEvent::UPDATE_COLOR, _formatHandler);
  _subscriptions.add(m, events::TextEvent::UPDATE_FONT, _formatHandler);
  _subscriptions.add(m, events::TextEvent::UPDATE_VALUE, _valueHandler);
  // Clearing needs no handler of its own, since showValue reads whatever value the model then has.
  _subscriptions.add(m, "clear", _valueHandler);
  _subscriptions.add(m, TextModel::FOCUS_OUT, _focusOutHandler);
}

TextObject::~TextObject() = default;

runtime::text::TextFieldPtr TextObject::makeField() {
  auto field = std::make_shared<runtime::text::TextField>();
  field->setType(runtime::text::TextField::Type::Dynamic);
  field->setSelectable(false);
  field->setAutoSize(runtime::text::TextField::AutoSize::Left);
  field->setEmbedFonts(true);
  field->setMouseEnabled(false);
  return field;
}

void TextObject::applyFormatTo(runtime::text::TextField& field, const std::string& font, std::uint32_t color) {
  runtime::text::TextFormat format;
  format.size = FONT_SIZE;
  format.font = font;
  // Keeps the low 24 bits: 0xFF336699 becomes 0x336699.
  format.color = color & 0xFFFFFF;
  format.kerning = true;
  format.leftMargin = LEFT_MARGIN;
  format.letterSpacing = letterSpacingOf(font);
  // The default format serves text set later, the second call the characters already there; both
  // are needed for a change of font to show at once and last.
  field.setDefaultTextFormat(format);
  field.setTextFormat(format);
}

void TextObject::applyFormat() {
  auto m = model();
  applyFormatTo(*_field, m->fontName(), m->color());
  if (onTextChanged) onTextChanged();
}

void TextObject::showValue() {
  _field->setText(model()->value());
  if (onTextChanged) onTextChanged();
}

double TextObject::textWidth() const { return _field->width(); }
double TextObject::textHeight() const { return _field->height(); }

void TextObject::updateReflect(bool on) {
  if (on) {
    _field->setScaleX(-1);
    // A scale of -1 flips the field to the left of its origin, so it is moved right by its own
    // width: a field 200 wide covers 0 to 200 again.
    _field->setX(_field->fieldWidth());
  } else {
    _field->setX(0);
    _field->setScaleX(1);
  }
}

void TextObject::dispose() {
  // The placer, the subscriptions and the callback go first, so that giving up the focus below
  // cannot set them off. The base class is disposed last.
  _placer.stop();
  _subscriptions.clear();
  onTextChanged = nullptr;
  if (_field) {
    if (_field->hasFocus()) _field->setFocus(false);
    _field->removeFromParent();
  }
  MultiDraggable::dispose();
}

}  // namespace vesk::display::custom::normal::text

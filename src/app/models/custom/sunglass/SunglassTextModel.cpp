/*
 * Keeps the lens text's value, colour and font and sends one event per real change: each setter
 * returns early on an equal value and stores the new one before it dispatches. The font list is
 * the one of normal::TextModel.
 */
#include "app/models/custom/sunglass/SunglassTextModel.h"

#include "app/events/TextEvent.h"
#include "app/models/custom/normal/TextModel.h"

namespace vesk::models::custom::sunglass {

std::vector<std::string> SunglassTextModel::fontList() { return normal::TextModel::fontList(); }

// The first font of the list is the default, so the list must not be empty.
SunglassTextModel::SunglassTextModel() : _fontName(fontList().front()) {}

void SunglassTextModel::setValue(const std::string& value) {
  if (value == _value) return;
  _value = value;
  dispatch(events::TextEvent::UPDATE_VALUE);
}

void SunglassTextModel::setColor(std::uint32_t color) {
  if (color == _color) return;
  _color = color;
  dispatch(events::TextEvent::UPDATE_COLOR);
}

void SunglassTextModel::setFontName(const std::string& fontName) {
  if (fontName == _fontName) return;
  _fontName = fontName;
  dispatch(events::TextEvent::UPDATE_FONT);
}

void SunglassTextModel::focus() { dispatch(events::TextEvent::FOCUS); }

// The font name and fontScrollY stay as they are.
void SunglassTextModel::clear() {
  _value = DEFAULT_TEXT;
  _color = 0;
  matrix.reset();
  dispatch("clear");
}

}  // namespace vesk::models::custom::sunglass

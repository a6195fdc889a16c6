#include "app/models/custom/normal/TextModel.h"

#include "app/events/TextEvent.h"

namespace vesk::models::custom::normal {

const std::array<std::string, 3>& TextModel::fontList() {
  static const std::array<std::string, 3> list = {"VESK Next TT", "Linux Libertine", "Journal"};
  return list;
}

void TextModel::setValue(const std::string& value) {
  if (value == _value) return;
  _value = value;
  dispatch(events::TextEvent::UPDATE_VALUE);
}

void TextModel::setColor(std::uint32_t color) {
  if (color == _color) return;
  _color = color;
  dispatch(events::TextEvent::UPDATE_COLOR);
}

void TextModel::setFontName(const std::string& fontName) {
  if (fontName == _fontName) return;
  _fontName = fontName;
  dispatch(events::TextEvent::UPDATE_FONT);
}

void TextModel::focus() { dispatch(events::TextEvent::FOCUS); }

void TextModel::clear() {
  _value = DEFAULT_TEXT;
  _color = 0;
  matrix.reset();
  dispatch("clear");
}

}  // namespace vesk::models::custom::normal

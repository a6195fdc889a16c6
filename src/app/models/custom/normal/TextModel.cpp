/*
 * Stores the text tool's line, colour and font, and tells listeners only when a setter really
 * changes one.
 */
#include "app/models/custom/normal/TextModel.h"

#include "app/events/TextEvent.h"

namespace vesk::models::custom::normal {

// The first name is also the font a new model starts with, so reordering the list changes that
// default.
std::vector<std::string> TextModel::fontList() { return {"VESK Next TT", "Linux Libertine", "Journal"}; }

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
  // A later setColor(0) sends nothing, since 0 is already stored.
  _color = 0;
  matrix.reset();
  dispatch("clear");
}

}  // namespace vesk::models::custom::normal

/*
 * Keeps a tool's colour and the name of a colour set, and announces each accepted choice.
 */
#include "app/models/custom/normal/PaletModel.h"

#include "app/framework/utils/ArgumentError.h"

#include "app/datas/custom/ColorPattern.h"

namespace vesk::models::custom::normal {

using datas::custom::ColorPattern;

PaletModel::PaletModel() {
  for (const auto& name : ColorPattern::patternNameList()) _patterns[name] = ColorPattern::getPattern(name);
}

// The mask drops everything above the low 24 bits: 0xFF6BBDB8 is stored as 0x6BBDB8.
void PaletModel::setColor(std::uint32_t rgb) {
  _color = rgb & 0xFFFFFF;
  dispatch(PALET_UPDATE_COLOR);
}

void PaletModel::setPattern(const std::string& name) {
  if (!_patterns.count(name)) throw framework::utils::ArgumentError(name + " は未定義のパターンです。");
  _pattern = name;
  dispatch(PALET_UPDATE_PATTERN);
}

// Colour and set name are kept.
void PaletModel::clear() { dispatch("clear"); }

}  // namespace vesk::models::custom::normal

/*
 * Copies the named colour sets into a table at construction and answers the current colour from a
 * set name and an index. Both setters check their argument before storing it, so a throw leaves
 * the choice as it was and sends no event.
 */
#include "app/models/custom/normal/ColorModel.h"

#include "app/framework/utils/ArgumentError.h"

#include "app/datas/custom/ColorPattern.h"
#include <stdexcept>

namespace vesk::models::custom::normal {

using datas::custom::ColorPattern;

ColorModel::ColorModel() {
  for (const auto& name : ColorPattern::patternNameList()) _table[name] = ColorPattern::getPattern(name);
  clear();
}

void ColorModel::setPattern(const std::string& name) {
  if (!_table.count(name)) throw framework::utils::ArgumentError(name + " は未定義のパターンです。");
  _pattern = name;
  dispatch(COLOR_UPDATE_PATTERN);
}

void ColorModel::setColorIndex(unsigned index) {
  if (index >= colorList().size()) throw std::out_of_range("無効なカラーインデックスです。");
  _colorIndex = index;
  dispatch(COLOR_UPDATE_COLOR);
}

std::uint32_t ColorModel::color() const {
  auto it = _table.find(_pattern);
  if (it == _table.end()) throw std::logic_error("パターンが選択されていません。");
  return it->second.at(_colorIndex);
}

// An unknown set gives an empty list here, where color() throws. With an empty list
// setColorIndex() rejects every index, 0 included.
std::vector<std::uint32_t> ColorModel::colorList() const {
  auto it = _table.find(_pattern);
  return it == _table.end() ? std::vector<std::uint32_t>{} : it->second;
}

std::vector<std::string> ColorModel::patternNameList() const { return ColorPattern::patternNameList(); }

void ColorModel::clear() {
  _pattern = ColorPattern::MONOCHROME;
  _colorIndex = 0;
  dispatch("clear");
}

}  // namespace vesk::models::custom::normal

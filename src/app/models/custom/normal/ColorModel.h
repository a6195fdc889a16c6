#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"

namespace vesk::models::custom::normal {

// The flat-colour tool's choice: one colour of one of the four-colour sets.
class ColorModel : public core::models::VeskModel {
 public:
  static constexpr const char* COLOR_UPDATE_PATTERN = "color_update_pattern";
  static constexpr const char* COLOR_UPDATE_COLOR = "color_update_color";

  ColorModel();

  const std::string& pattern() const { return _pattern; }
  // Throws for a name outside the colour sets; the index stays.
  void setPattern(const std::string& name);
  unsigned colorIndex() const { return _colorIndex; }
  // Throws for an index outside the current set.
  void setColorIndex(unsigned index);
  std::uint32_t color() const;
  std::vector<std::uint32_t> colorList() const;
  std::vector<std::string> patternNameList() const;
  std::string border = "regular";
  double patternScrollY = 0;
  double penScrollY = 0;

  // "monochrome", index 0, without the update events; then "clear".
  void clear() override;

 private:
  std::map<std::string, std::vector<std::uint32_t>> _table;
  std::string _pattern;
  unsigned _colorIndex = 0;
};

}  // namespace vesk::models::custom::normal

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"

namespace vesk::models::custom::normal {

// The colour of a paint or stamp tool, with the colour sets it may be given by name.
class PaletModel : public core::models::VeskModel {
 public:
  static constexpr const char* PALET_UPDATE_COLOR = "palet_update_color";
  static constexpr const char* PALET_UPDATE_PATTERN = "palet_update_pattern";
  static constexpr std::uint32_t DEFAULT_COLOR = 0x6BBDB8;

  PaletModel();

  std::uint32_t color() const { return _color; }
  // Dispatches "palet_update_color" on every set, the same colour too.
  void setColor(std::uint32_t rgb);
  double patternScrollY = 0;
  const std::optional<std::string>& pattern() const { return _pattern; }
  // Throws for a name outside the colour sets.
  void setPattern(const std::string& name);

  void clear() override;

 private:
  std::uint32_t _color = DEFAULT_COLOR;
  std::optional<std::string> _pattern;
  std::map<std::string, std::vector<std::uint32_t>> _patterns;
};

}  // namespace vesk::models::custom::normal

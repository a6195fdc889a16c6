#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"
#include "runtime/geom/Matrix.h"

namespace vesk::models::custom::sunglass {

// State of the lens text: one line of text, its colour and font, the last placement of a
// gesture and the font sheet's scroll memory. Lives for the run.
class SunglassTextModel : public core::models::VeskModel {
 public:
  static constexpr const char* DEFAULT_TEXT = "";
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
  static constexpr const char* RESET = "reset";
  static std::vector<std::string> fontList();

  SunglassTextModel();

  const std::string& value() const { return _value; }
  void setValue(const std::string& value);
  std::uint32_t color() const { return _color; }
  void setColor(std::uint32_t color);
  const std::string& fontName() const { return _fontName; }
  void setFontName(const std::string& fontName);
  std::optional<runtime::geom::Matrix> matrix;
  double fontScrollY = 0;

  void focus();
  // Empties the text and colour and drops the placement without their events, then "clear".
  void clear() override;

 private:
  std::string _value = DEFAULT_TEXT;
  std::uint32_t _color = 0;
  std::string _fontName;
};

}  // namespace vesk::models::custom::sunglass

#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/geom/Matrix.h"

namespace vesk::models::custom::normal {

// State of the eyeglass text tool: the line of text, its colour, font and placement, and the
// scroll memories of the colour and font sheets. Lives for the run.
class TextModel : public core::models::VeskModel {
 public:
  static constexpr const char* DEFAULT_TEXT = "";
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
  // The three embedded fonts, in sheet order (the lens text reads the same list).
  static std::vector<std::string> fontList();

  const std::string& value() const { return _value; }
  void setValue(const std::string& value);
  std::uint32_t color() const { return _color; }
  void setColor(std::uint32_t color);
  const std::string& fontName() const { return _fontName; }
  void setFontName(const std::string& fontName);

  // Placement of the text object in canvas units; none means the default placement.
  std::optional<runtime::geom::Matrix> matrix;
  double scrollY = std::numeric_limits<double>::quiet_NaN();
  double fontScrollY = std::numeric_limits<double>::quiet_NaN();
  // A plain slot: nothing reads or writes it.
  std::shared_ptr<runtime::bitmap::BitmapData> bitmapData;

  void focus();
  // Empties text, colour and placement without their update events, then "clear"; the font
  // and the scroll memories stay.
  void clear() override;

 private:
  std::string _value = DEFAULT_TEXT;
  std::uint32_t _color = 0;
  std::string _fontName = fontList()[0];
};

}  // namespace vesk::models::custom::normal

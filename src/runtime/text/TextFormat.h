#pragma once

#include <cstdint>
#include <string>

namespace runtime::text {

enum class TextAlign { Left, Center, Right, Justify };

// How a text field's characters look. Sizes, spacing and margins are in pixels.
struct TextFormat {
  std::string font;  // an embedded font name or a device font family ("" = the device font)
  double size = 12;
  std::uint32_t color = 0x000000;  // 0xRRGGBB
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  bool kerning = false;
  double letterSpacing = 0;
  double leftMargin = 0;
  double rightMargin = 0;
  double leading = 0;  // extra space between lines

  bool operator==(const TextFormat&) const = default;
};

}  // namespace runtime::text

/*
 * Splits packed colours into channels and packs them again by shifts, with blue in the lowest
 * byte: argbToHex(255, 51, 102, 153) gives 0xFF336699.
 */
#pragma once

#include <array>
#include <cstdint>

namespace vesk::utils {

// Colour packing; channels 0 to 255.
class ColorUtil {
 public:
  ColorUtil() = delete;

  static std::array<std::uint32_t, 3> hexToRgb(std::uint32_t color) {
    // Red is everything above bit 15, so color must carry no alpha byte.
    return {color >> 16, (color >> 8) & 0xFF, color & 0xFF};
  }
  static std::array<std::uint32_t, 4> hexToArgb(std::uint32_t color) {
    return {(color >> 24) & 0xFF, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF};
  }
  static std::uint32_t argbToHex(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
  }
  static std::uint32_t rgbToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (r << 16) | (g << 8) | b; }
};

}  // namespace vesk::utils

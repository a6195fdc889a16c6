#pragma once

#include <cstdint>
#include <vector>

#include "runtime/bitmap/BitmapData.h"

namespace runtime::gl::textures {

// Moves pixels between Cairo's premultiplied native-endian ARGB32 and GL's RGBA bytes. Both
// sides stay premultiplied.
class PixelTransfer {
 public:
  // Rows top first, as glTF texture coordinates expect (v 0 is the image's top).
  static std::vector<std::uint8_t> toRgba(const bitmap::BitmapData& bitmap);
  // GL rows come bottom first; an opaque bitmap gets alpha 0xFF.
  static void fromRgbaBottomUp(const std::uint8_t* rgba, int width, int height, bitmap::BitmapData& target);
};

}  // namespace runtime::gl::textures

/*
 * Converts pixel layouts in both directions, to RGBA bytes for uploads and from them after a
 * read-back. Colour values are only moved, never multiplied; the row order is kept one way and
 * flipped the other.
 */
#include "runtime/gl/textures/PixelTransfer.h"

#include <cstring>
#include <stdexcept>

namespace runtime::gl::textures {

std::vector<std::uint8_t> PixelTransfer::toRgba(const bitmap::BitmapData& bitmap) {
  const int w = bitmap.width();
  const int h = bitmap.height();
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
  const unsigned char* base = bitmap.data();
  const int stride = bitmap.stride();
  for (int y = 0; y < h; ++y) {
    // Bitmap rows start stride bytes apart, which may exceed w * 4, while the output is packed
    // tightly.
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
    std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      // The shifts work on the value, not on memory, so byte order does not matter: 0x80402010
      // gives 40, 20, 10, 80 in hex.
      dst[0] = static_cast<std::uint8_t>(p >> 16);
      dst[1] = static_cast<std::uint8_t>(p >> 8);
      dst[2] = static_cast<std::uint8_t>(p);
      dst[3] = static_cast<std::uint8_t>(p >> 24);
      dst += 4;
    }
  }
  return out;
}

void PixelTransfer::fromRgbaBottomUp(const std::uint8_t* rgba, int width, int height,
                                     bitmap::BitmapData& target) {
  if (target.width() != width || target.height() != height) {
    throw std::invalid_argument("PixelTransfer::fromRgbaBottomUp: target size differs from the pixels");
  }
  const bool opaque = !target.transparent();
  unsigned char* base = target.data();
  const int stride = target.stride();
  for (int y = 0; y < height; ++y) {
    // With height 3, target row 0 reads source row 2.
    const std::uint8_t* src = rgba + static_cast<std::size_t>(height - 1 - y) * width * 4;
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t a = opaque ? 0xFFu : src[3];
      row[x] = (a << 24) | (static_cast<std::uint32_t>(src[0]) << 16) |
               (static_cast<std::uint32_t>(src[1]) << 8) | src[2];
      src += 4;
    }
  }
  target.markDirty();
}

}  // namespace runtime::gl::textures

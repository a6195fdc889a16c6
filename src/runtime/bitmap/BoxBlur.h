#pragma once

#include <cstdint>

namespace runtime::bitmap {

// Repeated box passes over interleaved 8-bit channels (premultiplied pixels, or one alpha
// plane). Outside the buffer counts as zero, so edges fade as transparency bleeds in.
class BoxBlur {
 public:
  // `width` of the box in pixels (fractional widths weigh the two outermost pixels);
  // a box of 1 or less leaves that axis alone.
  // channels: 1 to 4.
  static void blur(std::uint8_t* data, int width, int height, int rowBytes, int channels, double boxX, double boxY,
                   int passes);
  // How far `passes` boxes of `box` pixels reach beyond an edge.
  static int reach(double box, int passes);
};

}  // namespace runtime::bitmap

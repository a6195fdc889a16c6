#include "runtime/bitmap/BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace runtime::bitmap {

namespace {

struct Box {
  int r;    // whole pixels either side of the centre
  float f;  // weight of the one pixel just beyond r on each side
  float inv;
  explicit Box(double width)
      : r(static_cast<int>(std::floor((width - 1) / 2))),
        f(static_cast<float>((width - (2 * std::floor((width - 1) / 2) + 1)) / 2)),
        inv(static_cast<float>(1.0 / width)) {}
};

inline std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::min(255.0f, v + 0.5f)); }

// One horizontal pass over every row, `channels` interleaved.
void horizontal(std::uint8_t* data, int width, int height, int rowBytes, int channels, const Box& box,
                std::vector<std::uint32_t>& prefix, std::vector<std::uint8_t>& line) {
  const int n = width, cs = channels;
  prefix.resize(static_cast<std::size_t>(n + 1) * cs);
  line.resize(static_cast<std::size_t>(n) * cs);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = data + static_cast<std::size_t>(y) * rowBytes;
    std::copy(row, row + static_cast<std::size_t>(n) * cs, line.begin());
    for (int c = 0; c < cs; ++c) prefix[c] = 0;
    for (int i = 0; i < n * cs; ++i) prefix[i + cs] = prefix[i] + line[i];
    for (int i = 0; i < n; ++i) {
      const int lo = std::max(0, i - box.r), hi = std::min(n, i + box.r + 1);
      const bool left = box.f > 0 && i - box.r - 1 >= 0, right = box.f > 0 && i + box.r + 1 < n;
      for (int c = 0; c < cs; ++c) {
        float v = static_cast<float>(prefix[static_cast<std::size_t>(hi) * cs + c] - prefix[static_cast<std::size_t>(lo) * cs + c]);
        if (left) v += box.f * line[static_cast<std::size_t>(i - box.r - 1) * cs + c];
        if (right) v += box.f * line[static_cast<std::size_t>(i + box.r + 1) * cs + c];
        row[static_cast<std::size_t>(i) * cs + c] = toByte(v * box.inv);
      }
    }
  }
}

// One vertical pass: whole rows at a time, so memory is read in order.
void vertical(std::uint8_t* data, int width, int height, int rowBytes, int channels, const Box& box,
              std::vector<std::uint32_t>& prefix, std::vector<std::uint8_t>& copy) {
  const std::size_t m = static_cast<std::size_t>(width) * channels;
  prefix.assign((static_cast<std::size_t>(height) + 1) * m, 0);
  copy.resize(static_cast<std::size_t>(height) * m);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = data + static_cast<std::size_t>(y) * rowBytes;
    std::copy(row, row + m, copy.begin() + static_cast<std::ptrdiff_t>(y * m));
    const std::uint32_t* above = &prefix[static_cast<std::size_t>(y) * m];
    std::uint32_t* here = &prefix[static_cast<std::size_t>(y + 1) * m];
    for (std::size_t i = 0; i < m; ++i) here[i] = above[i] + row[i];
  }
  for (int y = 0; y < height; ++y) {
    const int lo = std::max(0, y - box.r), hi = std::min(height, y + box.r + 1);
    const std::uint32_t* a = &prefix[static_cast<std::size_t>(lo) * m];
    const std::uint32_t* b = &prefix[static_cast<std::size_t>(hi) * m];
    const std::uint8_t* up = (box.f > 0 && y - box.r - 1 >= 0) ? &copy[static_cast<std::size_t>(y - box.r - 1) * m] : nullptr;
    const std::uint8_t* down = (box.f > 0 && y + box.r + 1 < height) ? &copy[static_cast<std::size_t>(y + box.r + 1) * m] : nullptr;
    std::uint8_t* out = data + static_cast<std::size_t>(y) * rowBytes;
    for (std::size_t i = 0; i < m; ++i) {
      float v = static_cast<float>(b[i] - a[i]);
      if (up) v += box.f * up[i];
      if (down) v += box.f * down[i];
      out[i] = toByte(v * box.inv);
    }
  }
}

}  // namespace

void BoxBlur::blur(std::uint8_t* data, int width, int height, int rowBytes, int channels, double boxX, double boxY,
                   int passes) {
  if (!data || width <= 0 || height <= 0 || passes <= 0) return;
  std::vector<std::uint32_t> prefix;
  std::vector<std::uint8_t> scratch;
  const Box bx(boxX), by(boxY);
  for (int p = 0; p < passes; ++p) {
    if (boxX > 1) horizontal(data, width, height, rowBytes, channels, bx, prefix, scratch);
    if (boxY > 1) vertical(data, width, height, rowBytes, channels, by, prefix, scratch);
  }
}

int BoxBlur::reach(double box, int passes) {
  if (box <= 1 || passes <= 0) return 0;
  return static_cast<int>(std::ceil(box / 2)) * passes;
}

}  // namespace runtime::bitmap

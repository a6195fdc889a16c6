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

// One horizontal pass over every row, `channels` interleaved, with a running sum per channel.
template <int cs>
void horizontalFor(std::uint8_t* data, int width, int height, int rowBytes, const Box& box,
                   std::vector<std::uint8_t>& line) {
  const int n = width, r = box.r;
  line.resize(static_cast<std::size_t>(n) * cs);
  std::uint32_t sum[4];
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = data + static_cast<std::size_t>(y) * rowBytes;
    std::copy(row, row + static_cast<std::size_t>(n) * cs, line.begin());
    const std::uint8_t* in = line.data();
    for (int c = 0; c < cs; ++c) {
      sum[c] = 0;
      for (int k = 0; k <= std::min(r, n - 1); ++k) sum[c] += in[k * cs + c];
    }
    for (int i = 0; i < n; ++i) {
      const int left = i - r - 1, right = i + r + 1;
      for (int c = 0; c < cs; ++c) {
        float v = static_cast<float>(sum[c]);
        if (box.f > 0) {
          if (left >= 0) v += box.f * in[left * cs + c];
          if (right < n) v += box.f * in[right * cs + c];
        }
        row[i * cs + c] = toByte(v * box.inv);
        // Slide: the pixel at i + r + 1 comes in, the one at i - r goes out.
        if (right < n) sum[c] += in[right * cs + c];
        if (i - r >= 0) sum[c] -= in[(i - r) * cs + c];
      }
    }
  }
}

void horizontal(std::uint8_t* data, int width, int height, int rowBytes, int channels, const Box& box,
                std::vector<std::uint32_t>&, std::vector<std::uint8_t>& line) {
  switch (channels) {
    case 1: horizontalFor<1>(data, width, height, rowBytes, box, line); break;
    case 2: horizontalFor<2>(data, width, height, rowBytes, box, line); break;
    case 3: horizontalFor<3>(data, width, height, rowBytes, box, line); break;
    default: horizontalFor<4>(data, width, height, rowBytes, box, line); break;
  }
}

// One vertical pass: whole rows at a time with a running sum per column, so memory is read
// in order.
void vertical(std::uint8_t* data, int width, int height, int rowBytes, int channels, const Box& box,
              std::vector<std::uint32_t>& sums, std::vector<std::uint8_t>& copy) {
  const std::size_t m = static_cast<std::size_t>(width) * channels;
  const int r = box.r;
  copy.resize(static_cast<std::size_t>(height) * m);
  for (int y = 0; y < height; ++y)
    std::copy(data + static_cast<std::size_t>(y) * rowBytes, data + static_cast<std::size_t>(y) * rowBytes + m,
              copy.begin() + static_cast<std::ptrdiff_t>(y * m));
  sums.assign(m, 0);
  for (int k = 0; k <= std::min(r, height - 1); ++k) {
    const std::uint8_t* in = &copy[static_cast<std::size_t>(k) * m];
    for (std::size_t i = 0; i < m; ++i) sums[i] += in[i];
  }
  std::vector<float> acc(m);
  for (int y = 0; y < height; ++y) {
    const int up = y - r - 1, down = y + r + 1;
    std::uint8_t* out = data + static_cast<std::size_t>(y) * rowBytes;
    if (box.f > 0 && (up >= 0 || down < height)) {
      for (std::size_t i = 0; i < m; ++i) acc[i] = static_cast<float>(sums[i]);
      if (up >= 0) {
        const std::uint8_t* u = &copy[static_cast<std::size_t>(up) * m];
        for (std::size_t i = 0; i < m; ++i) acc[i] += box.f * u[i];
      }
      if (down < height) {
        const std::uint8_t* d = &copy[static_cast<std::size_t>(down) * m];
        for (std::size_t i = 0; i < m; ++i) acc[i] += box.f * d[i];
      }
      for (std::size_t i = 0; i < m; ++i) out[i] = toByte(acc[i] * box.inv);
    } else {
      for (std::size_t i = 0; i < m; ++i) out[i] = toByte(static_cast<float>(sums[i]) * box.inv);
    }
    if (down < height) {
      const std::uint8_t* d = &copy[static_cast<std::size_t>(down) * m];
      for (std::size_t i = 0; i < m; ++i) sums[i] += d[i];
    }
    if (y - r >= 0) {
      const std::uint8_t* u = &copy[static_cast<std::size_t>(y - r) * m];
      for (std::size_t i = 0; i < m; ++i) sums[i] -= u[i];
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

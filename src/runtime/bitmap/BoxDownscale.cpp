#include "runtime/bitmap/BoxDownscale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/bitmap/BitmapData.h"

namespace runtime::bitmap {

namespace {

constexpr double kLargest = 0.75;    // above this Cairo's good filter samples bilinearly
constexpr double kSmallest = 1.0 / 16;

// The source pixels each target pixel of one axis covers, with the share of each.
struct Taps {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<float> weights;  // `count` per target pixel, in order
  int maxCount = 0;
};

// Target pixels start..start+n-1 of an axis where target = scale * source + offset.
Taps tapsFor(double scale, double offset, int start, int n, int sourceSize) {
  Taps t;
  t.first.resize(static_cast<std::size_t>(n));
  t.count.resize(static_cast<std::size_t>(n));
  const double width = 1 / std::abs(scale);
  for (int i = 0; i < n; ++i) {
    double u0 = (start + i - offset) / scale, u1 = (start + i + 1 - offset) / scale;
    if (u0 > u1) std::swap(u0, u1);
    const int j0 = std::max(0, static_cast<int>(std::floor(u0)));
    const int j1 = std::min(sourceSize, static_cast<int>(std::ceil(u1)));
    t.first[static_cast<std::size_t>(i)] = j0;
    int c = 0;
    for (int j = j0; j < j1; ++j) {
      const double overlap = std::min(u1, j + 1.0) - std::max(u0, double(j));
      if (overlap <= 0) continue;
      if (c == 0) t.first[static_cast<std::size_t>(i)] = j;
      t.weights.push_back(static_cast<float>(overlap / width));
      ++c;
    }
    t.count[static_cast<std::size_t>(i)] = c;
    t.maxCount = std::max(t.maxCount, c);
  }
  return t;
}

}  // namespace

bool BoxDownscale::handles(const geom::Matrix& m) {
  if (m.b != 0 || m.c != 0) return false;
  const double sx = std::abs(m.a), sy = std::abs(m.d);
  return sx <= kLargest && sy <= kLargest && sx >= kSmallest && sy >= kSmallest;
}

std::unique_ptr<BitmapData> BoxDownscale::resample(const BitmapData& source, const geom::Matrix& m,
                                                   const geom::Rectangle& area) {
  const int x0 = static_cast<int>(area.x), y0 = static_cast<int>(area.y);
  const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
  if (w <= 0 || h <= 0) return nullptr;
  const Taps tx = tapsFor(m.a, m.tx, x0, w, source.width());
  const Taps ty = tapsFor(m.d, m.ty, y0, h, source.height());
  // The source rows any target row reads.
  int rowLo = source.height(), rowHi = 0;
  for (int i = 0; i < h; ++i)
    if (ty.count[static_cast<std::size_t>(i)] > 0) {
      rowLo = std::min(rowLo, ty.first[static_cast<std::size_t>(i)]);
      rowHi = std::max(rowHi, ty.first[static_cast<std::size_t>(i)] + ty.count[static_cast<std::size_t>(i)]);
    }
  if (rowLo >= rowHi) return nullptr;

  // Across first: each source row that is read, shrunk to the target's width. Four floats
  // per pixel, in the order of its bytes (blue, green, red, alpha).
  const unsigned char* src = source.data();
  const int stride = source.stride();
  std::vector<float> across(static_cast<std::size_t>(rowHi - rowLo) * w * 4);
  for (int y = rowLo; y < rowHi; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::size_t>(y) * stride);
    float* out = across.data() + static_cast<std::size_t>(y - rowLo) * w * 4;
    const float* wt = tx.weights.data();
    for (int i = 0; i < w; ++i) {
      const int first = tx.first[static_cast<std::size_t>(i)], n = tx.count[static_cast<std::size_t>(i)];
#if defined(__SSE2__)
      // One pixel's four channels per register.
      const __m128i zero = _mm_setzero_si128();
      __m128 sum = _mm_setzero_ps();
      for (int k = 0; k < n; ++k) {
        const __m128i p = _mm_cvtsi32_si128(static_cast<int>(row[first + k]));
        const __m128i lanes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(p, zero), zero);
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_cvtepi32_ps(lanes), _mm_set1_ps(wt[k])));
      }
      _mm_storeu_ps(out + 4 * i, sum);
#else
      float c[4] = {0, 0, 0, 0};
      for (int k = 0; k < n; ++k) {
        const std::uint32_t p = row[first + k];
        for (int ch = 0; ch < 4; ++ch) c[ch] += wt[k] * static_cast<float>((p >> (8 * ch)) & 0xFF);
      }
      std::copy(c, c + 4, out + 4 * i);
#endif
      wt += n;
    }
  }

  // Then down, into premultiplied pixels.
  auto result = std::make_unique<BitmapData>(w, h, true, 0);
  unsigned char* dst = result->data();
  const int dstride = result->stride();
  // Sums are never negative: adding a half and cutting rounds them.
  auto byte = [](float v) { return std::min<std::uint32_t>(255, static_cast<std::uint32_t>(v + 0.5f)); };
  const float* wt = ty.weights.data();
  std::vector<float> acc(static_cast<std::size_t>(w) * 4);
  for (int j = 0; j < h; ++j) {
    const int first = ty.first[static_cast<std::size_t>(j)], n = ty.count[static_cast<std::size_t>(j)];
    std::fill(acc.begin(), acc.end(), 0.0f);
    for (int k = 0; k < n; ++k) {
      const float f = wt[k];
      const float* in = across.data() + static_cast<std::size_t>(first + k - rowLo) * w * 4;
      for (int i = 0; i < w * 4; ++i) acc[static_cast<std::size_t>(i)] += f * in[i];
    }
    wt += n;
    auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::size_t>(j) * dstride);
    for (int i = 0; i < w; ++i) {
      // Lanes hold blue, green, red, alpha (the bytes of a pixel in memory).
      const std::uint32_t a = byte(acc[4 * i + 3]);
      // Premultiplied: no channel above alpha.
      const std::uint32_t r = std::min(a, byte(acc[4 * i + 2])), g = std::min(a, byte(acc[4 * i + 1])),
                          b = std::min(a, byte(acc[4 * i]));
      row[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  result->markDirty();
  return result;
}

}  // namespace runtime::bitmap

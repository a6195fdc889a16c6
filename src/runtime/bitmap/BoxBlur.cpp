#include "runtime/bitmap/BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VESK_BLUR_AVX2 1
#endif

namespace runtime::bitmap {

namespace {

// Weights in 16-bit fixed point: `whole` for each of the 2r + 1 pixels of the box, `edge` for
// the one pixel just beyond it on each side (a fractional width). Sums of up to 255 * 65536
// fit 32 bits.
struct Box {
  int r;
  std::uint32_t whole;
  std::uint32_t edge;
  explicit Box(double width) {
    r = static_cast<int>(std::floor((width - 1) / 2));
    double f = (width - (2.0 * r + 1)) / 2;
    whole = static_cast<std::uint32_t>(std::lround(65536.0 / width));
    edge = static_cast<std::uint32_t>(std::lround(65536.0 * f / width));
  }
};

inline std::uint8_t toByte(std::uint32_t v) { return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v + 32768) >> 16)); }

// Buffers kept between calls, so a blur every frame allocates nothing once they have grown.
struct Scratch {
  std::vector<std::uint8_t> line;
  std::vector<std::uint8_t> ring;
  std::vector<std::uint8_t> zero;
  std::vector<std::uint32_t> sums;
  std::vector<std::int16_t> sums16;
  std::vector<std::uint32_t> transposed;
};

Scratch& scratch() {
  thread_local Scratch s;
  return s;
}

template <typename T>
T* sized(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
  return v.data();
}

// One horizontal pass over every row with a running sum per channel. The middle of a row,
// where the whole box lies inside it, runs without edge tests.
template <int cs>
void horizontalFor(std::uint8_t* data, int n, int height, int rowBytes, const Box& box, Scratch& s) {
  const int r = box.r;
  const std::uint32_t whole = box.whole, edge = box.edge;
  std::uint8_t* in = sized(s.line, static_cast<std::size_t>(n) * cs);
  // i in [lo, hi): i - r - 1 >= 0 and i + r + 1 < n.
  const int lo = std::min(n, r + 1), hi = std::max(lo, n - r - 1);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = data + static_cast<std::size_t>(y) * rowBytes;
    std::memcpy(in, row, static_cast<std::size_t>(n) * cs);
    std::uint32_t sum[cs];
    for (int c = 0; c < cs; ++c) {
      sum[c] = 0;
      for (int k = 0; k <= std::min(r, n - 1); ++k) sum[c] += in[k * cs + c];
    }
    auto edgeStep = [&](int i) {
      const int left = i - r - 1, right = i + r + 1;
      for (int c = 0; c < cs; ++c) {
        std::uint32_t v = sum[c] * whole;
        if (left >= 0) v += edge * in[left * cs + c];
        if (right < n) v += edge * in[right * cs + c];
        row[i * cs + c] = toByte(v);
        if (right < n) sum[c] += in[right * cs + c];
        if (i - r >= 0) sum[c] -= in[(i - r) * cs + c];
      }
    };
    int i = 0;
    for (; i < lo; ++i) edgeStep(i);
    for (; i < hi; ++i) {
      const std::uint8_t* l = in + (i - r - 1) * cs;
      const std::uint8_t* rt = in + (i + r + 1) * cs;
      const std::uint8_t* o = in + (i - r) * cs;
      std::uint8_t* out = row + i * cs;
      for (int c = 0; c < cs; ++c) {
        out[c] = toByte(sum[c] * whole + edge * (std::uint32_t(l[c]) + rt[c]));
        sum[c] += std::uint32_t(rt[c]) - o[c];
      }
    }
    for (; i < n; ++i) edgeStep(i);
  }
}

void horizontal(std::uint8_t* data, int width, int height, int rowBytes, int channels, const Box& box, Scratch& s) {
  switch (channels) {
    case 1: horizontalFor<1>(data, width, height, rowBytes, box, s); break;
    case 2: horizontalFor<2>(data, width, height, rowBytes, box, s); break;
    case 3: horizontalFor<3>(data, width, height, rowBytes, box, s); break;
    default: horizontalFor<4>(data, width, height, rowBytes, box, s); break;
  }
}

// One vertical pass: whole rows at a time with a running sum per column, so memory is read in
// order. The rows above the current one are overwritten already; their original values wait
// in a ring of r + 2 rows.
// Built for AVX2 as well, picked at load time where the processor has it: the column loop
// runs on 8 lanes with a native 32-bit multiply.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void vertical(std::uint8_t* data, int width, int height, int rowBytes, int channels, const Box& box, Scratch& s) {
  const std::size_t m = static_cast<std::size_t>(width) * channels;
  const int r = box.r;
  const int ringRows = r + 2;
  std::uint8_t* ring = sized(s.ring, static_cast<std::size_t>(ringRows) * m);
  std::uint8_t* zero = sized(s.zero, m);
  std::memset(zero, 0, m);
  std::uint32_t* sums = sized(s.sums, m);
  std::memset(sums, 0, m * sizeof(std::uint32_t));
  auto rowAt = [&](int y) { return data + static_cast<std::size_t>(y) * rowBytes; };
  for (int k = 0; k <= std::min(r, height - 1); ++k) {
    const std::uint8_t* in = rowAt(k);
    for (std::size_t i = 0; i < m; ++i) sums[i] += in[i];
  }
  const std::uint32_t whole = box.whole, edge = box.edge;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = rowAt(y);
    std::memcpy(ring + static_cast<std::size_t>(y % ringRows) * m, out, m);
    const int up = y - r - 1, down = y + r + 1, leaving = y - r;
    const std::uint8_t* u = up >= 0 ? ring + static_cast<std::size_t>(up % ringRows) * m : zero;
    const std::uint8_t* d = down < height ? rowAt(down) : zero;
    const std::uint8_t* o = leaving >= 0 ? ring + static_cast<std::size_t>(leaving % ringRows) * m : zero;
    for (std::size_t i = 0; i < m; ++i) {
      out[i] = toByte(sums[i] * whole + edge * (std::uint32_t(u[i]) + d[i]));
      sums[i] += std::uint32_t(d[i]) - o[i];
    }
  }
}

#if VESK_BLUR_AVX2
// Whether verticalAvx2 computes the same bytes as vertical for this box: the running sums fit
// signed 16 bits and both weights are below 32768, so one multiply-add of 16-bit pairs gives
// sum * whole + edge * (up + down) exactly, for 16 bytes at a time instead of 8.
bool fitsAvx2(const Box& box) {
  return (2 * box.r + 1) * 255 <= 32767 && box.whole <= 32767 && box.edge <= box.whole &&
         __builtin_cpu_supports("avx2");
}

// When both weights are multiples of 2^k (boxes of a power-of-two width), sum * whole +
// edge * (up + down) + 32768 over 2^16 equals sum * (whole >> k) + edge * (up + down) >> k plus
// 2^(15 - k), over 2^(16 - k): the largest such k for which that fits signed 16 bits, so the
// weighing runs on 16-bit words alone; 0 when there is none.
int wordShift(const Box& box) {
  for (int k = 15; k >= 1; --k) {
    const std::uint32_t unit = 1u << k;
    if (box.whole % unit != 0 || box.edge % unit != 0) continue;
    const std::uint32_t most =
        static_cast<std::uint32_t>(2 * box.r + 1) * 255 * (box.whole >> k) + 2 * 255 * (box.edge >> k) + (1u << (15 - k));
    // A smaller k only makes the words larger.
    return most <= 32767 ? k : 0;
  }
  return 0;
}

// vertical with 16-bit running sums and madd: the same rounding. From `src` into `dst`
// (rows srcBytes and dstBytes apart); in place (src == dst) it keeps the same ring.
__attribute__((target("avx2"))) void verticalAvx2(const std::uint8_t* src, int srcBytes, std::uint8_t* dst,
                                                  int dstBytes, int width, int height, int channels, const Box& box,
                                                  Scratch& s) {
  const std::size_t m = static_cast<std::size_t>(width) * channels;
  const bool inPlace = src == dst;
  const int r = box.r;
  const int ringRows = r + 2;
  std::uint8_t* ring = inPlace ? sized(s.ring, static_cast<std::size_t>(ringRows) * m) : nullptr;
  std::uint8_t* zero = sized(s.zero, m);
  std::memset(zero, 0, m);
  std::int16_t* sums = sized(s.sums16, m);
  std::memset(sums, 0, m * sizeof(std::int16_t));
  auto rowAt = [&](int y) { return src + static_cast<std::size_t>(y) * srcBytes; };
  // A row above the current one as it was before this pass.
  auto original = [&](int y) { return inPlace ? ring + static_cast<std::size_t>(y % ringRows) * m : rowAt(y); };
  for (int k = 0; k <= std::min(r, height - 1); ++k) {
    const std::uint8_t* in = rowAt(k);
    for (std::size_t i = 0; i < m; ++i) sums[i] = static_cast<std::int16_t>(sums[i] + in[i]);
  }
  const std::uint32_t whole = box.whole, edge = box.edge;
  const __m256i weights = _mm256_set1_epi32(static_cast<int>(edge << 16 | whole));
  const __m256i half = _mm256_set1_epi32(32768);
  const int k = wordShift(box);
  const __m256i wholeWord = _mm256_set1_epi16(static_cast<short>(whole >> k));
  const __m256i edgeWord = _mm256_set1_epi16(static_cast<short>(edge >> k));
  const __m256i halfWord = _mm256_set1_epi16(static_cast<short>(k > 0 ? 1 << (15 - k) : 0));
  const __m128i wordCount = _mm_cvtsi32_si128(16 - k);
  const std::size_t vectorEnd = m / 16 * 16;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = dst + static_cast<std::size_t>(y) * dstBytes;
    if (inPlace) std::memcpy(ring + static_cast<std::size_t>(y % ringRows) * m, out, m);
    const int up = y - r - 1, down = y + r + 1, leaving = y - r;
    const std::uint8_t* u = up >= 0 ? original(up) : zero;
    const std::uint8_t* d = down < height ? rowAt(down) : zero;
    const std::uint8_t* o = leaving >= 0 ? original(leaving) : zero;
    std::size_t i = 0;
    for (; i < vectorEnd; i += 16) {
      const __m256i uu = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i)));
      const __m256i dd = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)));
      const __m256i oo = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i)));
      __m256i* sp = reinterpret_cast<__m256i*>(sums + i);
      const __m256i sum = _mm256_loadu_si256(sp);
      const __m256i ends = _mm256_add_epi16(uu, dd);
      __m256i words;
      if (k > 0) {
        words = _mm256_add_epi16(_mm256_mullo_epi16(sum, wholeWord), _mm256_mullo_epi16(ends, edgeWord));
        words = _mm256_srl_epi16(_mm256_add_epi16(words, halfWord), wordCount);
      } else {
        // Pairs (sum, up + down) times (whole, edge), within each 128-bit lane.
        __m256i lo = _mm256_madd_epi16(_mm256_unpacklo_epi16(sum, ends), weights);
        __m256i hi = _mm256_madd_epi16(_mm256_unpackhi_epi16(sum, ends), weights);
        lo = _mm256_srli_epi32(_mm256_add_epi32(lo, half), 16);
        hi = _mm256_srli_epi32(_mm256_add_epi32(hi, half), 16);
        // Back in order per lane.
        words = _mm256_packus_epi32(lo, hi);
      }
      // The pack saturates, as toByte clamps to 255.
      const __m128i bytes = _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bytes);
      _mm256_storeu_si256(sp, _mm256_add_epi16(sum, _mm256_sub_epi16(dd, oo)));
    }
    for (; i < m; ++i) {
      const std::uint32_t sum = static_cast<std::uint16_t>(sums[i]);
      out[i] = toByte(sum * whole + edge * (std::uint32_t(u[i]) + d[i]));
      sums[i] = static_cast<std::int16_t>(sum + d[i] - o[i]);
    }
  }
}
#endif

// One vertical pass, the fastest way this processor has.
void verticalPass(std::uint8_t* data, int width, int height, int rowBytes, int channels, const Box& box, Scratch& s) {
#if VESK_BLUR_AVX2
  if (fitsAvx2(box)) return verticalAvx2(data, rowBytes, data, rowBytes, width, height, channels, box, s);
#endif
  vertical(data, width, height, rowBytes, channels, box, s);
}

// The same from `src` into `dst`, which saves keeping the rows it has overwritten.
void verticalPass(const std::uint8_t* src, int srcBytes, std::uint8_t* dst, int dstBytes, int width, int height,
                  int channels, const Box& box, Scratch& s) {
#if VESK_BLUR_AVX2
  if (fitsAvx2(box)) return verticalAvx2(src, srcBytes, dst, dstBytes, width, height, channels, box, s);
#endif
  const std::size_t m = static_cast<std::size_t>(width) * channels;
  for (int y = 0; y < height; ++y)
    std::memcpy(dst + static_cast<std::size_t>(y) * dstBytes, src + static_cast<std::size_t>(y) * srcBytes, m);
  vertical(dst, width, height, dstBytes, channels, box, s);
}

// Pixels of 4 bytes from rows of `src` (rowBytes apart) into columns of `dst` (dstStride
// pixels apart): a horizontal pass becomes a vertical one, which runs over whole rows at a
// time. Blocks of 4 x 4 pixels go through SSE2 registers.
void transpose(const std::uint8_t* src, int width, int height, int rowBytes, std::uint32_t* dst, int dstStride) {
  auto at = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(src + static_cast<std::size_t>(y) * rowBytes) + x; };
  int y = 0;
#if defined(__SSE2__)
  for (; y + 4 <= height; y += 4) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
      __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at(x, y)));
      __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at(x, y + 1)));
      __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at(x, y + 2)));
      __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at(x, y + 3)));
      __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
      __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
      std::uint32_t* d = dst + static_cast<std::size_t>(x) * dstStride + y;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi64(t0, t1));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + dstStride), _mm_unpackhi_epi64(t0, t1));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 2 * static_cast<std::size_t>(dstStride)), _mm_unpacklo_epi64(t2, t3));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * static_cast<std::size_t>(dstStride)), _mm_unpackhi_epi64(t2, t3));
    }
    for (; x < width; ++x)
      for (int k = 0; k < 4; ++k) dst[static_cast<std::size_t>(x) * dstStride + y + k] = *at(x, y + k);
  }
#endif
  for (; y < height; ++y)
    for (int x = 0; x < width; ++x) dst[static_cast<std::size_t>(x) * dstStride + y] = *at(x, y);
}

}  // namespace

void BoxBlur::blur(std::uint8_t* data, int width, int height, int rowBytes, int channels, double boxX, double boxY,
                   int passes) {
  if (!data || width <= 0 || height <= 0 || passes <= 0) return;
  Scratch& s = scratch();
  const Box bx(boxX), by(boxY);
  if (channels == 4 && boxX > 1 && rowBytes % 4 == 0) {
    // The two axes are separable, so all horizontal passes may run first, on the transposed
    // pixels, and then all vertical ones.
    // Each pass goes from one buffer into another, so none keeps the rows it overwrites; the
    // buffers take turns so the last pass lands in `data`.
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    auto* t = reinterpret_cast<std::uint8_t*>(sized(s.transposed, 2 * pixels));
    std::uint8_t* t2 = t + pixels * 4;
    transpose(data, width, height, rowBytes, reinterpret_cast<std::uint32_t*>(t), height);
    // The transposed buffers have `width` rows of `height` pixels.
    for (int p = 0; p < passes; ++p) {
      verticalPass(t, height * 4, t2, height * 4, height, width, 4, bx, s);
      std::swap(t, t2);
    }
    const int verticalPasses = boxY > 1 ? passes : 0;
    // With an odd number of vertical passes the first starts from the spare buffer.
    std::uint8_t* spare = t2;
    const int spareBytes = width * 4;
    std::uint8_t* back = verticalPasses % 2 ? spare : data;
    const int backBytes = verticalPasses % 2 ? spareBytes : rowBytes;
    transpose(t, height, width, height * 4, reinterpret_cast<std::uint32_t*>(back), backBytes / 4);
    std::uint8_t* from = back;
    int fromBytes = backBytes;
    for (int p = 0; p < verticalPasses; ++p) {
      std::uint8_t* to = from == data ? spare : data;
      const int toBytes = from == data ? spareBytes : rowBytes;
      verticalPass(from, fromBytes, to, toBytes, width, height, 4, by, s);
      from = to;
      fromBytes = toBytes;
    }
    return;
  }
  for (int p = 0; p < passes; ++p) {
    if (boxX > 1) horizontal(data, width, height, rowBytes, channels, bx, s);
    if (boxY > 1) verticalPass(data, width, height, rowBytes, channels, by, s);
  }
}

int BoxBlur::reach(double box, int passes) {
  if (box <= 1 || passes <= 0) return 0;
  return static_cast<int>(std::ceil(box / 2)) * passes;
}

}  // namespace runtime::bitmap

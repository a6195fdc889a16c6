#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/geom/ColorTransform.h"

using namespace runtime;

namespace {

// The colour transform as it was first written, one pixel at a time in double precision: the
// bytes any faster form must give.
void referenceApplyColor(bitmap::BitmapData& bitmap, const geom::ColorTransform& ct, double s) {
  unsigned char* data = bitmap.data();
  const int stride = bitmap.stride();
  const bool identity = ct.isIdentity();
  const double lr = 0.3086, lg = 0.6094, lb = 0.0820;
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < bitmap.width(); ++x) {
      std::uint32_t p = row[x];
      if (p == 0 && ct.alphaOffset <= 0) continue;
      std::uint32_t c = bitmap::BitmapData::unpremultiply(p);
      if (s != 1) {
        double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        double nr = (lr * (1 - s) + s) * r + lg * (1 - s) * g + lb * (1 - s) * b;
        double ng = lr * (1 - s) * r + (lg * (1 - s) + s) * g + lb * (1 - s) * b;
        double nb = lr * (1 - s) * r + lg * (1 - s) * g + (lb * (1 - s) + s) * b;
        auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::round(v), 0.0, 255.0)); };
        c = (c & 0xFF000000u) | (ch(nr) << 16) | (ch(ng) << 8) | ch(nb);
      }
      if (!identity) c = ct.apply(c);
      row[x] = bitmap::BitmapData::premultiply(c);
    }
  }
  bitmap.markDirty();
}

// Every alpha value with every channel value (premultiplied values above alpha included), in
// rows whose length is not a multiple of the SIMD width, then runs of clear and of opaque pixels;
// all of it again down a taller layer.
constexpr int kPatternRows = 260;

std::unique_ptr<bitmap::BitmapData> everyPixel(int width = 259, int height = kPatternRows) {
  auto b = std::make_unique<bitmap::BitmapData>(width, height, true, 0);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(b->data() + y * b->stride());
    const int py = y % kPatternRows;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = static_cast<std::uint32_t>(x) & 0xFF;
      row[x] = py < 256   ? static_cast<std::uint32_t>(py) << 24 | c << 16 | (255 - c) << 8 | ((c * 7 + 3) & 0xFF)
               : py < 258 ? 0
                          : 0xFF336699;
    }
  }
  b->markDirty();
  return b;
}

// Counts the pixels that differ, reporting the first few.
int differing(const bitmap::BitmapData& fast, const bitmap::BitmapData& reference) {
  int differ = 0;
  for (int y = 0; y < fast.height(); ++y)
    for (int x = 0; x < fast.width(); ++x) {
      const auto* a = reinterpret_cast<const std::uint32_t*>(fast.data() + y * fast.stride());
      const auto* b = reinterpret_cast<const std::uint32_t*>(reference.data() + y * reference.stride());
      if (a[x] != b[x] && differ++ < 3)
        ADD_FAILURE() << "row " << y << " value " << x << ": " << std::hex << a[x] << " vs " << b[x];
    }
  return differ;
}

}  // namespace

TEST(ColorTransform, AppliedToALayerGivesTheBytesOfThePixelByPixelForm) {
  struct Case {
    std::string name;
    geom::ColorTransform ct;
    double saturation;
  };
  const std::vector<Case> cases = {
      {"brightness up", {0.6, 0.6, 0.6, 1, 102, 102, 102, 0}, 1},
      {"brightness down", {0.3, 0.3, 0.3, 1, 0, 0, 0, 0}, 1},
      {"tint 0.3", {0.7, 0.7, 0.7, 1, 0.3 * 0x30, 0.3 * 0xA0, 0.3 * 0xF0, 0}, 1},
      {"halves on every value", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, 1},
      {"faded", {1, 1, 1, 0.4, 0, 0, 0, 0}, 1},
      {"alpha raised", {1, 1, 1, 1, 0, 0, 0, 80}, 1},
      {"alpha offset negative", {1, 1, 1, 1.5, 0, 0, 0, -60}, 1},
      {"solid colour", {0, 0, 0, 1, 255, 12, 200, 0}, 1},
      {"inverted", {-1, -1, -1, 1, 255, 255, 255, 0}, 1},
      {"nearly the identity", {1.0000001, 0.9999999, 1, 1, 0, 0, 0, 0}, 1},
      {"thirds", {1.0 / 3, 2.0 / 3, 0.1, 0.9, 0.1, 84.5, 127.49999999, 0}, 1},
      {"large", {40, -3, 7.25, 2, -5000, 300, -0.5, 0}, 1},
      // Sums a fused multiply-add would round across a whole number (170, 125, 240 and 250).
      {"fused rounding", {0.95, 2.08, 0.45, 0.95, -104, -53.5, -67.5, -183}, 1},
      {"grey with a tint", {0.8, 0.8, 0.8, 1, 20, 0, 40, 0}, 0},
      {"half saturated", {1, 1, 1, 1, 0, 0, 0, 0}, 0.5},
  };
  // Each vector form the machine has (AVX-512, AVX2, none), and a layer large enough to be
  // coloured in bands on several threads.
  for (int level : {2, 1, 0}) {
    SCOPED_TRACE("vector level " + std::to_string(level));
    display::Renderer::limitColorVectors(level);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      auto fast = everyPixel(), reference = everyPixel();
      display::Renderer::applyColor(*fast, c.ct, c.saturation);
      referenceApplyColor(*reference, c.ct, c.saturation);
      EXPECT_EQ(differing(*fast, *reference), 0);
    }
  }
  display::Renderer::limitColorVectors(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " on a large layer");
    auto fast = everyPixel(1039, 2 * kPatternRows + 7), reference = everyPixel(1039, 2 * kPatternRows + 7);
    display::Renderer::applyColor(*fast, c.ct, c.saturation);
    referenceApplyColor(*reference, c.ct, c.saturation);
    EXPECT_EQ(differing(*fast, *reference), 0);
  }
}

TEST(ColorTransform, TheIdentityLeavesALayerAsItIs) {
  auto b = std::make_unique<bitmap::BitmapData>(16, 16, true, 0);
  b->fillRect({0, 0, 8, 16}, 0x80FF8000);
  const std::uint64_t version = b->version();
  const std::uint32_t before = *reinterpret_cast<const std::uint32_t*>(b->data());
  display::Renderer::applyColor(*b, geom::ColorTransform(), 1);
  EXPECT_EQ(b->version(), version) << "not touched";
  EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(b->data()), before);
}

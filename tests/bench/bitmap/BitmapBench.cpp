#include <benchmark/benchmark.h>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BlurFilter.h"
#include "runtime/bitmap/PngCodec.h"

using runtime::bitmap::BitmapData;
using runtime::bitmap::BlurFilter;
using runtime::bitmap::DrawOptions;
using runtime::geom::Matrix;

namespace {

void fillPattern(BitmapData& b) {
  for (int y = 0; y < b.height(); y += 8)
    for (int x = (y / 8) % 2 * 8; x < b.width(); x += 16) b.fillRect({double(x), double(y), 8, 8}, 0xC0FF4020);
}

// One compose of a temple print: empty the working print, draw the committed print back,
// then the print-size tool drawing smoothed on the primary face and mirrored on the twin.
void BM_ComposePrint(benchmark::State& state) {
  const int w = 1573, h = 312;
  BitmapData committed(w, h, true, 0), drawing(w, h, true, 0), primary(w, h, true, 0), twin(w, h, true, 0);
  fillPattern(committed);
  fillPattern(drawing);
  DrawOptions smooth;
  smooth.smoothing = true;
  DrawOptions mirrored = smooth;
  mirrored.matrix.concat(Matrix(-1, 0, 0, 1, w, 0));
  for (auto _ : state) {
    primary.fillRect(primary.rect(), 0);
    primary.draw(committed);
    primary.draw(drawing, smooth);
    twin.fillRect(twin.rect(), 0);
    twin.draw(committed);
    twin.draw(drawing, mirrored);
    benchmark::DoNotOptimize(twin.data());
  }
}
BENCHMARK(BM_ComposePrint)->Unit(benchmark::kMillisecond);

// The same, but the tool drawing is a canvas at content scale drawn up to print size.
void BM_ComposeScaledCanvas(benchmark::State& state) {
  const int w = 1573, h = 312;
  BitmapData committed(w, h, true, 0), canvas(1080, 214, true, 0), primary(w, h, true, 0), twin(w, h, true, 0);
  fillPattern(committed);
  fillPattern(canvas);
  const double k = 1573.0 / 1080.0;
  DrawOptions smooth;
  smooth.smoothing = true;
  smooth.matrix.scale(k, k);
  DrawOptions mirrored = smooth;
  mirrored.matrix.concat(Matrix(-1, 0, 0, 1, w, 0));
  for (auto _ : state) {
    primary.fillRect(primary.rect(), 0);
    primary.draw(committed);
    primary.draw(canvas, smooth);
    twin.fillRect(twin.rect(), 0);
    twin.draw(committed);
    twin.draw(canvas, mirrored);
    benchmark::DoNotOptimize(twin.data());
  }
}
BENCHMARK(BM_ComposeScaledCanvas)->Unit(benchmark::kMillisecond);

// The blur effect's work: a half-size temple layer blurred with quality 3.
void BM_BlurQuality3(benchmark::State& state) {
  BitmapData b(787, 156, true, 0);
  fillPattern(b);
  BlurFilter blur(static_cast<double>(state.range(0)), static_cast<double>(state.range(0)), 3);
  for (auto _ : state) {
    b.applyFilter(b, b.rect(), {0, 0}, blur);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_BlurQuality3)->Arg(4)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

// A print as a design holds it: white, brush strokes, a soft gradient and a photo-like noisy
// patch (the hardest part for zlib).
void fillPrint(BitmapData& b) {
  fillPattern(b);
  std::uint32_t seed = 12345;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width() / 3; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const std::uint32_t n = (seed >> 24) & 0x1F;
      const std::uint32_t r = 120 + n + x % 64, g = 90 + n + y % 64, bl = 60 + n;
      b.setPixel32(x + b.width() / 3, y, 0xFF000000u | (r << 16) | (g << 8) | bl);
    }
  for (int x = 0; x < b.width() / 3; ++x)
    b.fillRect({double(x), 0, 1, double(b.height())}, 0xFF000000u | ((x * 255 / (b.width() / 3)) << 8) | 0x400000);
}

// The zlib level and row filters of PNG encode: time and size of a temple print (1573 x 312)
// and of the 1024 x 1024 print texture, per level, with the "up" filter alone (0x20) or every
// filter tried per row (0xF8).
void BM_PngEncode(benchmark::State& state) {
  const bool texture = state.range(0) == 1;
  BitmapData b(texture ? 1024 : 1573, texture ? 1024 : 312, false, 0xFFFFFFFF);
  fillPrint(b);
  std::size_t bytes = 0;
  for (auto _ : state)
    bytes = runtime::bitmap::PngCodec::encode(b, static_cast<int>(state.range(1)), static_cast<int>(state.range(2))).size();
  state.counters["kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_PngEncode)->ArgsProduct({{0, 1}, {1, 2, 3, 6}, {0x20, 0xF8}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

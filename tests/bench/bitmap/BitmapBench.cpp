#include <benchmark/benchmark.h>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BlurFilter.h"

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

BENCHMARK_MAIN();

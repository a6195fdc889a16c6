// One effect computation on a print-size layer (a temple face and a lens), at the strengths
// that cost most and least.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/core/custom/effect/BlurEffect.h"
#include "app/core/custom/effect/MeshEffect.h"
#include "app/core/custom/effect/MosaicEffect.h"
#include "runtime/bitmap/BitmapData.h"

namespace {

using runtime::bitmap::BitmapData;
using namespace vesk::core::custom::effect;

std::shared_ptr<BitmapData> strokes(int width, int height) {
  auto b = std::make_shared<BitmapData>(width, height, true, 0x00000000);
  for (int i = 0; i < 40; ++i) b->fillRect({20.0 + i * 35, 40.0 + (i % 5) * 40, 24, 30}, 0xFF000000u | (i * 0x051A33u));
  return b;
}

template <class Effect>
void run(benchmark::State& state) {
  const int w = state.range(0) == 1 ? 1558 : 1573, h = state.range(0) == 1 ? 504 : 312;
  auto source = strokes(w, h);
  // A layer covered edge to edge: every triangle is filled opaque.
  if (state.range(0) == 2) source->fillRect(source->rect(), 0xFF6BBDB8);
  BitmapData result(w, h, true, 0);
  Effect effect;
  effect.setValue(state.range(1) / 100.0);
  for (auto _ : state) {
    result.fillRect(result.rect(), 0);
    effect.update(*source, result);
    benchmark::DoNotOptimize(result.getPixel32(10, 10));
  }
}

void BM_Mesh(benchmark::State& s) { run<MeshEffect>(s); }
void BM_Blur(benchmark::State& s) { run<BlurEffect>(s); }
void BM_Mosaic(benchmark::State& s) { run<MosaicEffect>(s); }

}  // namespace

// Arguments: layer (0 temple strokes, 1 lens strokes, 2 temple covered), strength in hundredths.
BENCHMARK(BM_Mesh)
    ->Unit(benchmark::kMillisecond)
    ->Args({0, 100})
    ->Args({0, 50})
    ->Args({0, 10})
    ->Args({1, 10})
    ->Args({2, 10})
    ->Args({2, 100})
    ->Args({0, 9});
BENCHMARK(BM_Blur)->Unit(benchmark::kMillisecond)->Args({0, 100})->Args({1, 100})->Args({0, 10});
BENCHMARK(BM_Mosaic)->Unit(benchmark::kMillisecond)->Args({0, 100})->Args({1, 100})->Args({0, 10});
BENCHMARK_MAIN();

// The lens stamp canvas's overlap boxing over 30 stamps' boxes.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/display/custom/sunglass/stamp/StampContainer.h"

namespace {

using vesk::display::custom::sunglass::stamp::StampContainer;

void BM_LensStampOverlapOfThirty(benchmark::State& state) {
  std::vector<runtime::geom::Rectangle> boxes;
  for (int i = 0; i < 30; ++i) boxes.push_back({i * 25.0, (i % 5) * 40.0, 120, 80});
  for (auto _ : state) benchmark::DoNotOptimize(StampContainer::overlapMarks(boxes));
}
BENCHMARK(BM_LensStampOverlapOfThirty)->Unit(benchmark::kMicrosecond);

}  // namespace

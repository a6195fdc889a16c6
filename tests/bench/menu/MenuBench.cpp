// The side chooser's animation step (its 16 corner points copied into the quads), a composed
// 1080 x 1920 part-index frame at rest and with a panel unfolding, and a composed frame of the
// tool-type menu while it scrolls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/assets/AtlasAsset.h"
#include "app/assets/PngCustomAsset.h"
#include "app/casts/menu/part/index/PartSelectPanelCast.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace {

using vesk::casts::menu::part::index::PartSelectPanelCast;

// Both folders are process-wide settings and have to be set before the first texture or artwork is
// asked for, so each benchmark gets here before it builds its scene.
void useAssets() {
  vesk::assets::AtlasAsset::setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/atlases");
  runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
}

// The panel is created first and its parts are fetched afterwards. The three labels are added
// after the four quads and so lie above them.
std::shared_ptr<PartSelectPanelCast> openPanel() {
  auto panel = std::make_shared<PartSelectPanelCast>("outer", nullptr);
  panel->create();
  for (int q = 0; q < 4; ++q) panel->addChild(panel->quad(q));
  for (int l = 0; l < 3; ++l) panel->addChild(panel->label(l));
  return panel;
}

// One step of a corner move: two points of one edge set by name, as the tween does.
void step(PartSelectPanelCast& panel, double t) {
  // Static, so the names are built only once and do not add to the cost or the allocation count of
  // each step.
  static const std::string names[4] = {"p0x", "p0y", "p2x", "p2y"};
  // At t = 0 the two points are (270, 100) and (270, 325), at t = 1 they are (0, 0) and (0, 320);
  // halfway they stand at (135, 50) and (135, 322.5).
  panel.setProperty(names[0], 270 * (1 - t));
  panel.setProperty(names[1], 100 * (1 - t));
  panel.setProperty(names[2], 270 * (1 - t));
  panel.setProperty(names[3], 325 - 5 * t);
}

void BM_PanelStep(benchmark::State& state) {
  useAssets();
  auto panel = openPanel();
  double t = 0;
  // Taken after the panel is open, so the allocations of its set-up are left out of the
  // difference.
  const auto before = bench::newCount();
  std::uint64_t steps = 0;
  for (auto _ : state) {
    // Moves on by a twelfth and starts again at 0 once it has reached 1, so the animation repeats
    // for as long as the benchmark runs.
    t = t >= 1 ? 0 : t + 1.0 / 12;
    step(*panel, t);
    ++steps;
  }
  // The average number of allocations in one step: 36 more over 12 steps would give 3.
  state.counters["new_per_step"] = static_cast<double>(bench::newCount() - before) / static_cast<double>(steps);
}

// Builds the page once for the two frame benchmarks. The panel is opened and positioned but not
// put on the stage, so the resting frame is composed without it and the unfolding one adds it
// itself.
struct IndexFrame {
  runtime::compositor::Compositor compositor{1080, 1920};
  std::shared_ptr<PartSelectPanelCast> panel;
  IndexFrame() {
    useAssets();
    auto& stage = compositor.stage2d();
    stage.addChild(std::make_shared<runtime::display::Quad>(1080, 980, 0xFFFFFF))->setY(940);
    for (int r = 0; r < 2; ++r) {
      auto row = std::make_shared<runtime::display::Sprite>();
      // The rows are 324 apart, at 943 and 1267; the coloured quad below takes the third place at
      // 1591 and ends at 1919.
      row->setY(943 + 324 * r);
      row->addChild(std::make_shared<runtime::display::Image>(
          vesk::assets::PngCustomAsset::getTextureByName(r ? "custom_index_symbol_inner" : "custom_index_symbol_outer")));
      stage.addChild(row);
    }
    stage.addChild(std::make_shared<runtime::display::Quad>(1080, 328, 0xDA0024))->setY(943 + 648);
    panel = openPanel();
    panel->setY(946);
    // The first frame is composed here, outside any timing.
    compositor.compose();
  }
};

// Nothing on the stage changes between passes, which gives the base figure for the unfolding
// frame.
void BM_IndexFrameAtRest(benchmark::State& state) {
  IndexFrame frame;
  for (auto _ : state) benchmark::DoNotOptimize(frame.compositor.compose().getPixel32(540, 1000));
}

void BM_IndexFrameWithPanelUnfolding(benchmark::State& state) {
  IndexFrame frame;
  // Added last, so the panel lies over the rows while its corners move.
  frame.compositor.stage2d().addChild(frame.panel);
  double t = 0;
  for (auto _ : state) {
    t = t >= 1 ? 0 : t + 1.0 / 12;
    step(*frame.panel, t);
    benchmark::DoNotOptimize(frame.compositor.compose().getPixel32(540, 1000));
  }
}

void BM_TypeMenuScrollFrame(benchmark::State& state) {
  useAssets();
  runtime::compositor::Compositor compositor(1080, 1920);
  auto menu = runtime::artwork::ArtworkLibrary::instance().create("TypeSelectAsset");
  compositor.stage().addChild(menu);
  // Draws the menu once before the timing, so its first drawing does not count towards the scroll.
  compositor.compose();
  double y = 167;
  for (auto _ : state) {
    // The menu moves up by 7 a frame from 167 to -505, the first value below -500, and then jumps
    // back to 167.
    y = y < -500 ? 167 : y - 7;
    menu->setY(y);
    benchmark::DoNotOptimize(compositor.compose().getPixel32(540, 1000));
  }
}

}  // namespace

BENCHMARK(BM_PanelStep);
BENCHMARK(BM_IndexFrameAtRest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexFrameWithPanelUnfolding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeMenuScrollFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

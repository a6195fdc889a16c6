// The paint tool's costs on the real canvas: a bold brush move at the start and at the end of
// a 600-move line, the editor frame with and without a live line, the bake on release, an
// eraser move, a stamp imprint, a fill and a frame of a dragged colour sheet.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "../support/AppGlobals.h"
#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/paint/PaintCanvasSprite.h"
#include "app/display/custom/normal/paint/PaintTool.h"
#include "app/display/custom/normal/panel/ColorPanel.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"

namespace {

using vesk::display::custom::normal::paint::PaintCanvasSprite;
namespace fs = std::filesystem;

// The app's globals over test services, the paint canvas in the canvas container on stage.
struct Editor : vesk::bench::AppGlobals {
  explicit Editor(int width, int height) : vesk::bench::AppGlobals("paint", width, height) {
    auto custom = vesk::Vesk::model().custom();
    custom->setEditPart("outer_left");
    custom->paint()->pen = "bold";
    container = vesk::Vesk::customContainer();
    compositor.stagePtr()->addChild(container);
    canvas = PaintCanvasSprite::getInstance();
    container->addChildAt(canvas, 0);
  }
  ~Editor() {
    PaintCanvasSprite::resetInstance();
    container->removeFromParent();
  }
  // A wavy bold line across the print, in content units.
  static std::pair<double, double> at(int i) { return {40 + i * 1.6, 100 + std::sin(i * 0.15) * 60}; }
  void line(int moves) {
    canvas->press(at(0).first, at(0).second);
    for (int i = 1; i <= moves; ++i) canvas->move(at(i).first, at(i).second);
  }
  std::shared_ptr<vesk::models::custom::normal::PaintModel> paint() { return vesk::Vesk::model().custom()->paint(); }

  std::shared_ptr<vesk::core::display::CustomContainer> container;
  std::shared_ptr<PaintCanvasSprite> canvas;
};

// Ten brush moves after `range(0)` moves of the line: the cost of a move at that point.
void BM_BrushTenMovesAfter(benchmark::State& state) {
  Editor e(540, 960);
  const int before = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    e.canvas->release();
    e.paint()->clear();
    e.line(before);
    state.ResumeTiming();
    for (int i = before + 1; i <= before + 10; ++i) e.canvas->move(Editor::at(i).first, Editor::at(i).second);
  }
  e.canvas->release();
}

// One composed editor frame, with a live line of `range(2)` moves or none.
void BM_EditorFrame(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (state.range(2) > 0) e.line(static_cast<int>(state.range(2)));
  // Whole frames: what the line costs to show, not what changed since the last frame.
  e.compositor.setDamageTracking(false);
  for (auto _ : state) benchmark::DoNotOptimize(e.compositor.compose().getPixel32(10, 10));
  e.canvas->release();
}

// The release of a 600-move bold line: the line baked into the paint layer.
void BM_BakeOnRelease(benchmark::State& state) {
  Editor e(540, 960);
  for (auto _ : state) {
    state.PauseTiming();
    e.line(600);
    state.ResumeTiming();
    e.canvas->release();
  }
}

void BM_EraserMove(benchmark::State& state) {
  Editor e(540, 960);
  e.paint()->setMode("eraser");
  vesk::display::custom::normal::paint::PaintTool::fill();
  e.canvas->press(40, 100);
  int i = 0;
  for (auto _ : state) {
    ++i;
    e.canvas->move(40 + (i % 600) * 1.6, 100 + std::sin(i * 0.15) * 60);
  }
  e.canvas->release();
}

// One imprint of a 250-pixel move, at the clip's own size.
void BM_StampImprint(benchmark::State& state) {
  Editor e(540, 960);
  e.paint()->setMode("stamp");
  e.paint()->setStamp("butterfly");
  const double s = vesk::Vesk::model().custom()->outputToContentScale();
  e.canvas->press(100 * s, 150 * s);
  bool right = true;
  for (auto _ : state) {
    e.canvas->move((right ? 350 : 100) * s, 150 * s);
    right = !right;
  }
  e.canvas->release();
}

void BM_Fill(benchmark::State& state) {
  Editor e(540, 960);
  for (auto _ : state) vesk::display::custom::normal::paint::PaintTool::fill();
}

// A composed frame while the open colour sheet's list is dragged (1080 x 1920).
void BM_ColourSheetDragFrame(benchmark::State& state) {
  Editor e(1080, 1920);
  auto ui = vesk::Vesk::customUserInterfaceContainer();
  e.compositor.stagePtr()->addChild(ui);
  auto sheet = std::make_shared<vesk::display::custom::normal::panel::ColorPanel>([](std::uint32_t, double) {}, 0, 0);
  ui->addChild(sheet);
  for (int i = 0; i < 30; ++i) e.compositor.advance();
  const double y = 1920 - 750 + 400;
  e.compositor.pointer({0, runtime::host::PointerInput::Phase::Began, 540, y, true});
  int i = 0;
  for (auto _ : state) {
    ++i;
    e.compositor.pointer({0, runtime::host::PointerInput::Phase::Moved, 540, y - (i % 40) * 20 + 0.0, true});
    e.compositor.advance();
    benchmark::DoNotOptimize(e.compositor.compose().getPixel32(10, 10));
  }
  state.counters["damage"] = static_cast<double>(e.compositor.damage().size());
  e.compositor.pointer({0, runtime::host::PointerInput::Phase::Ended, 540, y, true});
  ui->removeFromParent();
}

}  // namespace

// The untimed set-up (a line drawn anew) repeats for every iteration, so these two run a fixed
// count of iterations rather than until their timed part adds up.
BENCHMARK(BM_BrushTenMovesAfter)->Arg(10)->Arg(590)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorFrame)
    ->Args({540, 960, 0})
    ->Args({540, 960, 600})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 600})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BakeOnRelease)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EraserMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampImprint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourSheetDragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

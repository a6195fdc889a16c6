// One composed 1080 x 1920 frame while a rectangle spotlight moves (the dim layer redrawn),
// one while the swipe tutorial is dragged, and how much the swipe tutorial's frames hold.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "../support/AppGlobals.h"
#include "app/Vesk.h"
#include "app/core/display/tutorial/AbstractTutorial.h"
#include "app/display/tutorial/TutorialSprite.h"
#include "app/models/GlobalModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/MainLoop.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"

namespace {

using vesk::Vesk;

// The app's globals over test services on a 1080 x 1920 frame, its model made.
struct Globals : vesk::bench::AppGlobals {
  Globals() : vesk::bench::AppGlobals("tutorial", 1080, 1920) { Vesk::model(); }
};

// The engine's layers with a rectangle spotlight moved by hand, as its tween does each frame.
class MovingSpot : public vesk::core::display::tutorial::AbstractTutorial {
 public:
  MovingSpot() : AbstractTutorial("bench") {}
  void init() override {
    AbstractTutorial::init();
    addCaption("bench");
    _blackSprite->setAlpha(0.8);
  }
  void move(double t) {
    setSpot(0, 400 + 200 * t, W(), 426 * S() * t);
  }
};

long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

void BM_FrameWithMovingSpotlight(benchmark::State& state) {
  Globals g;
  auto spot = std::make_shared<MovingSpot>();
  spot->appendToStage();
  int i = 0;
  for (auto _ : state) {
    spot->move((i++ % 30) / 30.0);
    benchmark::DoNotOptimize(g.compositor.compose());
  }
}

void BM_SwipeTutorialDragFrame(benchmark::State& state) {
  Globals g;
  const long before = residentBytes();
  auto tutorial = std::make_shared<vesk::display::tutorial::TutorialSprite>([] {});
  Vesk::stage()->addChild(tutorial);
  // Every page once, so every piece the clip draws is rendered and held.
  for (double p = 0; p <= 3; p += 0.25) {
    tutorial->setPosition(p);
    g.compositor.compose();
  }
  int i = 0;
  for (auto _ : state) {
    tutorial->setPosition(1 + (i++ % 50) / 50.0);
    benchmark::DoNotOptimize(g.compositor.compose());
  }
  state.counters["resident_growth_bytes"] = static_cast<double>(residentBytes() - before);
  tutorial->removeFromParent();
}

BENCHMARK(BM_FrameWithMovingSpotlight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwipeTutorialDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

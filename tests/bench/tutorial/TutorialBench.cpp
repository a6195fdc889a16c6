// One composed 1080 x 1920 frame while a rectangle spotlight moves (the dim layer redrawn),
// one while the swipe tutorial is dragged, and how much the swipe tutorial's frames hold.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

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

// The app's globals over test services on a 1080 x 1920 frame.
struct Globals {
  Globals() : root(std::filesystem::temp_directory_path() / ("vesk_tutorial_bench_" + std::to_string(::getpid()))),
              services(loop, root), compositor(1080, 1920) {
    runtime::core::MainLoop::setCurrent(&loop);
    services.device->width = 1080;
    services.device->height = 1920;
    host = services.services();
    runtime::services::HostServices::setCurrent(&host);
    runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
    Vesk::reset();
    Vesk::setStage(compositor.stagePtr());
    Vesk::setEngine2d(compositor.stage2dPtr());
    Vesk::model();
  }
  ~Globals() {
    Vesk::reset();
    runtime::services::HostServices::setCurrent(nullptr);
    runtime::core::MainLoop::setCurrent(nullptr);
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  runtime::core::VirtualMainLoop loop;
  runtime::services::TestServices services;
  runtime::services::HostServices host;
  runtime::compositor::Compositor compositor;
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

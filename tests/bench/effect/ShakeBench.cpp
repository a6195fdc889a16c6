// One strength-screen computation as the throttle runs it on the real canvas: the paint layer
// drawn into the base, the effect, and the next frame composed with the result on show.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "../support/AppGlobals.h"
#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/display/custom/normal/shake/ShakeCanvasSprite.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/FilterModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"

namespace {

using vesk::display::custom::normal::shake::ShakeCanvasSprite;
namespace fs = std::filesystem;

// The application state with the shake canvas on its stage. The container and canvas are also held
// here, so both outlive the destructor body that detaches them.
struct Screen : vesk::bench::AppGlobals {
  Screen() : vesk::bench::AppGlobals("shake", 540, 960) {
    auto custom = vesk::Vesk::model().custom();
    custom->setEditPart("outer_left");
    custom->setEditType(std::string("paint"));
    auto layer = custom->paint()->bitmapData();
    // Forty separate bars in six staggered rows: i = 7 lands at x 286, y 70. The largest colour
    // product, 39 * 0x051A33, still fits in 24 bits, so the alpha stays 0xFF.
    for (int i = 0; i < 40; ++i)
      layer->fillRect({20.0 + i * 38, 30.0 + (i % 6) * 40, 30, 60}, 0xFF000000u | (i * 0x051A33u));
    container = vesk::Vesk::customContainer();
    compositor.stagePtr()->addChild(container);
    canvas = ShakeCanvasSprite::getInstance();
    container->addChildAt(canvas, 0);
  }
  // The library may run the benchmark function several times, each with its own Screen, so the
  // shared canvas instance is dropped and the container taken off the stage for the next one.
  ~Screen() {
    ShakeCanvasSprite::resetInstance();
    container->removeFromParent();
  }

  std::shared_ptr<vesk::core::display::CustomContainer> container;
  std::shared_ptr<ShakeCanvasSprite> canvas;
};

// Arguments: effect (0 mesh, 1 blur, 2 mosaic), strength in hundredths, layer covered edge to
// edge (1) or strokes (0).
void BM_ThrottledComputation(benchmark::State& state) {
  Screen s;
  const char* types[] = {"mesh", "blur", "mosaic"};
  auto filter = vesk::Vesk::model().custom()->filter();
  // Unchecked index: the first argument must stay within 0 to 2. The type is set before effector()
  // is asked for below, so that the strength goes to the chosen effect.
  filter->setEffectorType(types[state.range(0)]);
  if (state.range(2)) {
    auto layer = vesk::Vesk::model().custom()->paint()->bitmapData();
    layer->fillRect(layer->rect(), 0xFF6BBDB8);
  }
  s.canvas->start();
  filter->effector()->setValue(state.range(1) / 100.0);
  // Start, strength and this flush come before the loop, so their cost stays out of the timing.
  s.canvas->flush();
  for (auto _ : state) {
    s.canvas->compute();
    // Composing is part of the measured time, and reading one pixel of the frame keeps the result
    // in use.
    benchmark::DoNotOptimize(s.compositor.compose().getPixel32(270, 515));
  }
  s.canvas->stop();
}

}  // namespace

BENCHMARK(BM_ThrottledComputation)
    ->Unit(benchmark::kMillisecond)
    ->Args({0, 10, 0})
    ->Args({0, 10, 1})
    ->Args({0, 50, 1})
    ->Args({0, 100, 1})
    ->Args({1, 100, 1})
    ->Args({2, 100, 1});

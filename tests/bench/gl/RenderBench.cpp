// Render plus read-back of the eyeglass model: one snapshot-sized frame (800 x 334) and one
// full-window frame (540 x 960), with and without multisampling; and the frame after a print
// compose, which uploads the 1024 x 1024 print texture again. Reports frames per second.
// Against them, what every render spends on its context: the whole scope (make current, the
// check that it is, release) and the check alone.
#include <EGL/egl.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/library/AssetLibrary.h"
#include "runtime/gl/loaders/Loader3D.h"
#include "runtime/gl/scene/SkyBox.h"
#include "runtime/gl/textures/BitmapTexture.h"
#include "runtime/gl/view/View3D.h"

namespace {

using namespace runtime::gl;

// Loads the model, builds a scene with a white surround and renders one frame for each pass while
// the model turns. The multisampling setting is read from the benchmark's first argument, so every
// benchmark that calls this must be registered with an Arg.
void renderModel(benchmark::State& state, const char* code, int width, int height, bool redrawPrint = false) {
  library::AssetLibrary lib;
  auto loader = std::make_shared<loaders::Loader3D>(lib);
  if (!loader->load(std::string(VESK_SOURCE_DIR) + "/assets/models/" + code + ".glb")) {
    // Marks the run as failed with a message; the return then keeps the code below from rendering
    // an empty scene.
    state.SkipWithError("model file missing");
    return;
  }
  view::View3D view(width, height);
  view.setAntiAlias(static_cast<int>(state.range(0)));
  view.setBackgroundColor(0xFFFFFF);
  // A 2 x 2 opaque white picture is enough for a plain surround and keeps its texture tiny.
  auto white = std::make_shared<runtime::bitmap::BitmapData>(2, 2, false, 0xFFFFFFFF);
  view.scene()->addChild(std::make_shared<scene::SkyBox>(std::make_shared<textures::CubeTexture>(white)));
  view.camera()->setPosition(glm::vec3(0, 0, -240));
  view.camera()->setFieldOfView(80);
  view.scene()->addChild(loader);
  std::shared_ptr<runtime::bitmap::BitmapData> print;
  if (redrawPrint) {
    // The cast gives null both when the model has no asset of this name and when the asset is of
    // another type, so one check covers both.
    auto texture = std::dynamic_pointer_cast<textures::BitmapTexture>(lib.getAsset("print_texture"));
    if (!texture) {
      state.SkipWithError("no print texture");
      return;
    }
    print = texture->bitmapData();
  }
  float angle = 0.0f;
  std::uint32_t shade = 0;
  view.render();  // uploads and compiles outside the timing
  for (auto _ : state) {
    // The low byte of the colour differs from the previous pass, so the print really changes
    // before each render. It wraps from 255 to 0.
    if (print) print->fillRect({0, 0, 8, 8}, 0xFF000000u | (++shade & 0xFF));
    // About 2.9 degrees a frame, a full turn in some 126 frames. The transform is set from the
    // total angle, not multiplied onto the last one, so rounding does not build up in the matrix.
    angle += 0.05f;
    loader->setTransform(glm::mat4_cast(glm::angleAxis(angle, glm::vec3(0, 1, 0))));
    view.render();
    // Takes a pixel from the bitmap, so the read-back belongs to the measured frame.
    benchmark::DoNotOptimize(view.bitmap()->getPixel32(width / 2, height / 2));
  }
  // A rate counter is divided by the elapsed time: 100 frames in 2 seconds report 50. With
  // UseRealTime below, that is wall-clock time.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Snapshot800x334(benchmark::State& state) { renderModel(state, "KVA-21B-731", 800, 334); }
void BM_FullWindow540x960(benchmark::State& state) { renderModel(state, "KVA-21B-731", 540, 960); }
void BM_SunglassFullWindow540x960(benchmark::State& state) { renderModel(state, "TVA-22B-390", 540, 960); }
// Compared with BM_FullWindow540x960 at the same argument, the extra time is the cost of the
// changed print.
void BM_FullWindowAfterPrintCompose540x960(benchmark::State& state) {
  renderModel(state, "KVA-21B-731", 540, 960, true);
}

void BM_ContextScope(benchmark::State& state) {
  // Fetches the shared context once before the loop, so any set-up on first use stays out of the
  // timing.
  context::GlContext::shared();
  for (auto _ : state) {
    context::ContextScope scope;
    benchmark::ClobberMemory();
  }
}

void BM_CurrentCheck(benchmark::State& state) {
  auto& gl = context::GlContext::shared();
  // Held for the whole benchmark: the handle on the next line is taken while this scope keeps the
  // context current, and the comparison in the loop relies on that.
  context::ContextScope scope;
  const EGLContext ours = eglGetCurrentContext();
  for (auto _ : state) {
    // Compares the handle and also the generation. As the handles match here, the second
    // comparison runs too and is part of the time.
    bool current = eglGetCurrentContext() == ours && gl.generation() == context::GlContext::currentGeneration();
    benchmark::DoNotOptimize(current);
  }
}

// Wall-clock time is used because CPU time leaves out the periods in which the thread waits for
// the graphics driver.
BENCHMARK(BM_ContextScope)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CurrentCheck)->Unit(benchmark::kNanosecond)->UseRealTime();
// Each Arg makes a separate run: 4 with multisampling, 0 without.
BENCHMARK(BM_Snapshot800x334)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullWindow540x960)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SunglassFullWindow540x960)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullWindowAfterPrintCompose540x960)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

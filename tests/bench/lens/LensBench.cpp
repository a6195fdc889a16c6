// The lens tools' costs at 1080 x 1920 in sunglass mode: a pen release, compose and commit of
// the pen layer, a copy and a mirror, the black-and-white pass of a 12-megapixel photo, a
// frame while the photo is pinched, and the photo canvas drawn into the lens print.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "LensEditor.h"
#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/display/custom/sunglass/SunglassCopyPanel.h"
#include "app/display/custom/sunglass/paint/PaintCanvasSprite.h"
#include "app/display/custom/sunglass/photo/ImageObject.h"
#include "app/display/custom/sunglass/photo/UploadCanvasSprite.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"
#include "app/models/custom/sunglass/SunglassUploadModel.h"

namespace {

using Editor = vesk::bench::LensEditor;
using vesk::display::custom::sunglass::SunglassCopyPanel;
using vesk::display::custom::sunglass::paint::PaintCanvasSprite;
using vesk::display::custom::sunglass::photo::UploadCanvasSprite;
using vesk::models::custom::sunglass::SunglassUploadModel;

// Each pass is a complete stroke of press, one move and release, so the time includes the short
// line as well as the work done on release.
void BM_PenRelease(benchmark::State& state) {
  Editor e;
  e.custom->sunglassPaint()->pen = "bold";
  e.container->addChildAt(PaintCanvasSprite::getInstance(), 0);
  auto canvas = PaintCanvasSprite::getInstance();
  double y = 20;
  for (auto _ : state) {
    // Strokes step down by 7 and start again at 20 after passing 300: 27, 34 and so on to 307,
    // then 20. They are spread over the layer instead of repeating on one spot.
    y = y > 300 ? 20 : y + 7;
    canvas->press(40, y);
    canvas->move(500, y + 10);
    canvas->release(940, y + 20);
  }
  benchmark::DoNotOptimize(e.custom->sunglassPaint()->bitmapData()->getPixel32(100, 100));
}

// The layer is filled once; each pass draws it into the edit picture at scale 1 and then commits
// that picture to the fixed one. The commit has to come second, as it carries over what was just
// drawn.
void BM_ComposeAndCommit(benchmark::State& state) {
  Editor e;
  auto layer = e.custom->sunglassPaint()->bitmapData();
  layer->fillRect({100, 100, 1200, 200}, 0xFF000000);
  for (auto _ : state) {
    e.custom->drawBitmapData(*layer, 1);
    e.custom->drawEditDataToFixData();
  }
  // The point (200, 200) lies inside the filled area, which spans 100 to 1300 across and 100 to
  // 300 down.
  benchmark::DoNotOptimize(e.custom->fixSunglassBitmapData->getPixel32(200, 200));
}

// The filled block spans x 100 to 400, wholly in the left half of the 1558-wide layer, whose
// middle is at 779. The operation comes from the benchmark's argument, cast back to the enum.
void BM_CopyOrMirror(benchmark::State& state) {
  runtime::bitmap::BitmapData layer(1558, 504, true, 0);
  layer.fillRect({100, 100, 300, 200}, 0xFF000000);
  const auto op = static_cast<SunglassCopyPanel::Operation>(state.range(0));
  for (auto _ : state) SunglassCopyPanel::apply(layer, op);
  benchmark::DoNotOptimize(layer.getPixel32(1200, 200));
}

void BM_BlackAndWhiteOf12Megapixels(benchmark::State& state) {
  runtime::bitmap::BitmapData photo(4000, 3000, true, 0xFF406080);
  for (auto _ : state) {
    state.PauseTiming();
    // The conversion writes into the photo itself, so the left half gets its grey back before each
    // pass. This fill covers six million pixels and is kept out of the timing.
    photo.fillRect({0, 0, 2000, 3000}, 0xC0C0C0C0);
    state.ResumeTiming();
    SunglassUploadModel::toBlackAndWhite(photo);
  }
  benchmark::DoNotOptimize(photo.getPixel32(10, 10));
}

// Plays a pinch through the same calls for every frame: set the new matrix, report the update, let
// the compositor tick.
void BM_FrameWhilePinchingThePhoto(benchmark::State& state) {
  Editor e;
  e.placePhoto();
  auto image = UploadCanvasSprite::getInstance()->imageObject();
  // Draws the placed photo once before the gesture starts, so the first full drawing is not timed.
  e.compositor.tick();
  image->onBegin();
  // Each step scales the placement the fingers went down on, as the two-finger drag does.
  const auto base = image->transformationMatrix();
  double k = 1, step = 0.01;
  for (auto _ : state) {
    // The factor moves by 0.01 and turns back after passing 1.5 or 1, so the photo keeps changing
    // size however many passes are run.
    if (k > 1.5 || k < 1) step = -step;
    k += step;
    // Starts from a copy of the base each time. At k = 1.2 the scale is 1.2 times the base;
    // working on the current matrix instead would multiply all the steps together.
    auto m = base;
    m.a *= k;
    m.d *= k;
    image->setTransformationMatrix(m);
    image->onUpdate();
    e.compositor.tick();
  }
  // The final scale and the number of damaged areas in the last frame are reported beside the
  // time, so a run in which the photo did not change can be told from a real one.
  state.counters["scale"] = image->transformationMatrix().a;
  state.counters["damage"] = static_cast<double>(e.compositor.damage().size());
  benchmark::DoNotOptimize(e.compositor.frame());
}

void BM_PhotoOutputDraw(benchmark::State& state) {
  Editor e;
  e.placePhoto();
  auto canvas = UploadCanvasSprite::getInstance();
  for (auto _ : state) {
    // The padding is hidden only while the canvas is drawn, which keeps it out of the print, and
    // is shown again for the editor. The two calls must stay paired around the draw.
    canvas->hidePadding();
    // The canvas is laid out in content units and the print in output pixels, so the draw is
    // scaled from one to the other.
    e.custom->drawBitmapData(*canvas, e.custom->contentToOutputScale());
    canvas->showPadding();
  }
  benchmark::DoNotOptimize(e.custom->sunglassBitmapData()->getPixel32(10, 10));
}

}  // namespace

BENCHMARK(BM_PenRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndCommit)->Unit(benchmark::kMillisecond);
// The enum values travel as integer arguments, and each one makes a run of its own.
BENCHMARK(BM_CopyOrMirror)->Arg(SunglassCopyPanel::COPY_TO_RIGHT)->Arg(SunglassCopyPanel::REFLECT_TO_LEFT)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlackAndWhiteOf12Megapixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWhilePinchingThePhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoOutputDraw)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// The lens stamp tool's costs at 1080 x 1920: the overlap boxing over 30 boxes and over 30
// live stamps, a frame while one of 20 stamps is dragged, and the commit render of 10 stamps.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "LensEditor.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/display/custom/sunglass/stamp/CollaborationStamp.h"
#include "app/display/custom/sunglass/stamp/StampContainer.h"
#include "app/display/custom/sunglass/stamp/StampTool.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/host/Input.h"

namespace {

using vesk::datas::custom::collaboration::PsGroupData;
using vesk::datas::custom::collaboration::StampData;
using vesk::display::custom::sunglass::stamp::CollaborationStamp;
using vesk::display::custom::sunglass::stamp::StampCanvasSprite;
using vesk::display::custom::sunglass::stamp::StampContainer;
using vesk::display::custom::sunglass::stamp::StampTool;
using Json = nlohmann::ordered_json;

// A stamp record with its 200 x 200 image there, under a rule that keeps any placement.
class LoadedStamp : public StampData {
 public:
  // The record refers to the validation r and the rule list holds one entry under that same id;
  // the two must be kept equal.
  explicit LoadedStamp(const std::string& id)
      : StampData(Json{{"stampId", id}, {"validationId", "r"}},
                  Json::array({Json{{"validationId", "r"}, {"userControlType", "03"}}})) {
    auto image = std::make_shared<runtime::bitmap::BitmapData>(200, 200, true, 0);
    // An opaque block from 40 to 160 in both directions leaves a clear margin of 40 pixels on
    // every side.
    image->fillRect({40, 40, 120, 120}, 0xFFD01020);
    // The picture is handed over directly, so the stamp has its image from the start and no file
    // has to be loaded.
    takeImages({image});
  }
};

// The lens stamp canvas on stage with n stamps spread over both lenses, in a set that forbids
// stacking so that every release boxes.
struct StampEditor : vesk::bench::LensEditor {
  explicit StampEditor(int n) {
    // The set with its restriction is put in place before any stamp is added, so all stamps are
    // created under it.
    vesk::Vesk::model().collaboration()->setTempPsGroupData(
        std::make_shared<PsGroupData>(Json{{"psGroupId", "20000002"}, {"stampRestrictions", Json::array({"06"})}}));
    canvas = StampCanvasSprite::getInstance();
    container->addChildAt(canvas, 0);
    canvas->setY(600);  // below the header, where the editor shows the print
    for (int i = 0; i < n; ++i) {
      char id[16];
      // Gives each stamp its own id, such as S0007 for i = 7, well within the 16 characters.
      std::snprintf(id, sizeof id, "S%04d", i);
      auto stamp = canvas->addStamp(std::make_shared<LoadedStamp>(id));
      // At 0.3 the 200-pixel image is 60 wide, less than the grid steps of 95 and 100 below, so
      // the images start out apart.
      stamp->setScale(0.3);
      // Ten stamps to a row: stamp 23 goes to x 285, y 200. Thirty stamps fill three rows.
      stamp->setPosition((i % 10) * 95.0, (i / 10) * 100.0);
    }
    for (int i = 0; i < 60; ++i) compositor.tick();  // the pop-ins end
  }
  // Runs before the base destructor, so the canvas is emptied while it is still on stage. The set
  // lives in the shared model and is reset to null, or it would still apply to the next editor.
  ~StampEditor() {
    canvas->clear();
    canvas->clearUsePatterns();
    vesk::Vesk::model().collaboration()->setTempPsGroupData(nullptr);
  }
  std::shared_ptr<StampCanvasSprite> canvas;
};

// Works on plain rectangles without an editor, so only the overlap calculation is timed. The boxes
// are 120 x 80 but start only 25 apart, so many overlap: box 0 at (0, 0) and box 1 at (25, 40)
// already do.
void BM_LensStampOverlapOfThirty(benchmark::State& state) {
  std::vector<runtime::geom::Rectangle> boxes;
  for (int i = 0; i < 30; ++i) boxes.push_back({i * 25.0, (i % 5) * 40.0, 120, 80});
  for (auto _ : state) benchmark::DoNotOptimize(StampContainer::overlapMarks(boxes));
}

// Runs the overlap test through the canvas on real stamps. They are not moved between passes, so
// each pass meets the same layout.
void BM_LensStampTestLayerOfThirtyLiveStamps(benchmark::State& state) {
  StampEditor e(30);
  for (auto _ : state) e.canvas->testLayer();
  benchmark::DoNotOptimize(e.canvas->markCount());
}

void BM_LensStampFrameDraggingOneOfTwenty(benchmark::State& state) {
  StampEditor e(20);
  auto stamp = e.canvas->container()->stamps().front();
  // Measured against the stage, because pointer positions are given in stage coordinates. The
  // centre of this box is where the finger goes down.
  const auto box = stamp->getBounds(static_cast<const runtime::display::DisplayObject*>(e.compositor.stagePtr().get()));
  const double x = box.x + box.width / 2, y = box.y + box.height / 2;
  using Phase = runtime::host::PointerInput::Phase;
  e.compositor.pointer({0, Phase::Began, x, y, true});
  // The press gets a tick of its own, so the drag has begun before the first timed move.
  e.compositor.tick();
  double dx = 0;
  for (auto _ : state) {
    // The offset grows by 3 to 303 and then returns to 0; the finger goes down one unit for every
    // three across.
    dx = dx > 300 ? 0 : dx + 3;
    e.compositor.pointer({0, Phase::Moved, x + dx, y + dx / 3, true});
    e.compositor.tick();
  }
  // Read while the finger is still down, since the release may still change the layer.
  const double movedX = stamp->x();
  e.compositor.pointer({0, Phase::Ended, x + dx, y + dx / 3, true});
  e.compositor.tick();
  state.counters["moved"] = movedX;
  state.counters["damage"] = static_cast<double>(e.compositor.damage().size());
  benchmark::DoNotOptimize(e.compositor.frame());
}

// Each pass renders the stamps and then commits the edit picture to the fixed one, in that order,
// so the commit takes in what was just rendered.
void BM_LensStampCommitRenderOfTen(benchmark::State& state) {
  StampEditor e(10);
  for (auto _ : state) {
    StampTool::render();
    e.custom->drawEditDataToFixData();
  }
  benchmark::DoNotOptimize(e.custom->fixSunglassBitmapData->getPixel32(100, 100));
}

}  // namespace

// These lines only register the benchmarks at program start; the main function has to come from
// another source linked into the same program.
BENCHMARK(BM_LensStampOverlapOfThirty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LensStampTestLayerOfThirtyLiveStamps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LensStampFrameDraggingOneOfTwenty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LensStampCommitRenderOfTen)->Unit(benchmark::kMillisecond);

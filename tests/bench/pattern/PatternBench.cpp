// The texture and collaboration pattern tools' costs on their real canvases: a colour-set or
// turn choice (two redraws and the band rebuilt), a texture's first use, a frame while the band
// or a pattern is dragged or fitting, and OK's compose of both faces with and without commit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../support/AppGlobals.h"
#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/display/custom/normal/collaboration/CollaborationCanvasSprite.h"
#include "app/display/custom/normal/collaboration/CollaborationContainer.h"
#include "app/display/custom/normal/collaboration/CollaborationPattern.h"
#include "app/display/custom/normal/pattern/PatternCanvasSprite.h"
#include "app/display/custom/normal/pattern/TextureObject.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/TextureModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"

namespace {

using vesk::display::custom::normal::collaboration::CollaborationCanvasSprite;
using vesk::display::custom::normal::collaboration::CollaborationPattern;
using vesk::display::custom::normal::pattern::PatternCanvasSprite;
namespace fs = std::filesystem;

// The app's globals over test services, a tool canvas in the canvas container on stage.
struct Editor : vesk::bench::AppGlobals {
  explicit Editor(bool collaboration = false) : vesk::bench::AppGlobals("pattern", 1080, 1920) {
    custom = vesk::Vesk::model().custom();
    custom->setMode("temple");
    custom->setEditPart("outer_both");
    container = vesk::Vesk::customContainer();
    compositor.stagePtr()->addChild(container);
    if (collaboration) {
      auto canvas = CollaborationCanvasSprite::getInstance();
      container->addChildAt(canvas, 0);
      pattern = std::make_shared<CollaborationPattern>(patternData(), "outer_both");
      canvas->container()->setPattern(pattern);
    } else {
      auto canvas = PatternCanvasSprite::getInstance();
      canvas->setBitmapData(custom->texture()->bitmapData());
      container->addChildAt(canvas, 0);
    }
  }
  ~Editor() {
    pattern.reset();
    PatternCanvasSprite::resetInstance();
    CollaborationCanvasSprite::resetInstance();
    container->removeFromParent();
  }

  // A pattern record with the service fixtures' two full images.
  static std::shared_ptr<vesk::datas::custom::collaboration::PatternData> patternData() {
    struct Loaded : vesk::datas::custom::collaboration::PatternData {
      Loaded()
          : PatternData(Json{{"patternId", "P0001"}, {"validationId", "1"}},
                        Json::array({Json{{"validationId", "1"}, {"userControlType", "00"}}})) {
        const fs::path images = fs::path(VESK_SOURCE_DIR) / "assets/service/images";
        takeImages({Bitmap(runtime::bitmap::PngCodec::readFile(images / "pattern_flower_right.png").release()),
                    Bitmap(runtime::bitmap::PngCodec::readFile(images / "pattern_flower_left.png").release())});
      }
    };
    return std::make_shared<Loaded>();
  }

  std::shared_ptr<vesk::models::custom::CustomModel> custom;
  std::shared_ptr<vesk::core::display::CustomContainer> container;
  std::shared_ptr<CollaborationPattern> pattern;
};

// A colour-set choice as the sheet makes it: the set, then the turn (two redraws), the band
// rebuilt on each by the screen.
void BM_ColourSetTap(benchmark::State& state) {
  Editor e;
  auto texture = e.custom->texture();
  auto canvas = PatternCanvasSprite::getInstance();
  int i = 0;
  for (auto _ : state) {
    texture->setColorPattern(i++ % 2 ? "beach" : "forest");
    canvas->setBitmapData(texture->bitmapData());
    texture->setAngle(1);
    canvas->setBitmapData(texture->bitmapData());
  }
}

// A texture chosen in the sheet: its artwork made, tinted and drawn, the band rebuilt.
void BM_TextureFirstUse(benchmark::State& state) {
  Editor e;
  auto texture = e.custom->texture();
  auto canvas = PatternCanvasSprite::getInstance();
  const char* names[] = {"camouflage", "animal", "japan", "aloha"};
  int i = 0;
  for (auto _ : state) {
    texture->setTexturePattern(names[i++ % 4]);
    canvas->setBitmapData(texture->bitmapData());
  }
}

// A composed frame while the band (0) or a collaboration pattern (1) moves.
void BM_DragFrame(benchmark::State& state) {
  Editor e(state.range(0) == 1);
  std::shared_ptr<runtime::display::DisplayObject> moved =
      e.pattern ? std::static_pointer_cast<runtime::display::DisplayObject>(e.pattern)
                : PatternCanvasSprite::getInstance()->band();
  int i = 0;
  for (auto _ : state) {
    moved->setX((i++ % 40) * 2.0);
    moved->setRotation(i % 30);
    e.compositor.advance();
    benchmark::DoNotOptimize(e.compositor.compose().getPixel32(10, 10));
  }
}

// OK's compose of both faces (texture), and the collaboration compose with its commit.
void BM_OkCompose(benchmark::State& state) {
  const bool collaboration = state.range(0) == 1;
  Editor e(collaboration);
  for (auto _ : state) {
    if (collaboration) {
      e.custom->drawBitmapDataForCollaboration(*CollaborationCanvasSprite::getInstance(),
                                               e.custom->contentToOutputScale());
      e.custom->drawEditDataToFixData();
    } else {
      auto canvas = PatternCanvasSprite::getInstance();
      canvas->hidePadding();
      e.custom->drawBitmapData(*canvas, e.custom->contentToOutputScale());
      canvas->showPadding();
    }
  }
}

}  // namespace

BENCHMARK(BM_ColourSetTap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextureFirstUse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkCompose)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// The first look-up of the title and interface atlases (decode and region list), and one
// composed 1080 x 1920 frame of the eyeglass title rows while row 0 is dragged.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/assets/AtlasAsset.h"
#include "app/assets/PngCustomAsset.h"
#include "app/assets/PngTitleAsset.h"
#include "app/casts/title/HorizonSlideContainer.h"
#include "app/casts/title/NormalTitleCast.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/display/Quad.h"

namespace {

using vesk::assets::AtlasAsset;
using vesk::casts::title::HorizonSlideContainer;

// The path starts from the VESK_SOURCE_DIR macro, so the benchmark finds its atlases from any
// working directory.
void useAssets() { AtlasAsset::setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/atlases"); }

// Each round destroys the atlas before asking for a name, so every look-up pays for loading again
// instead of finding the sheet already held. The last round leaves its atlas loaded for the size
// counter, and the final destroy gives it back.
template <typename Atlas>
void firstLookUp(benchmark::State& state, const char* name) {
  useAssets();
  for (auto _ : state) {
    Atlas::destroy();
    benchmark::DoNotOptimize(Atlas::getTextureByName(name));
  }
  const auto& bitmap = Atlas::textureAtlas()->texture()->bitmapData();
  // Four bytes a pixel: a 1024 x 512 sheet would count 2,097,152. The cast comes first, so the
  // whole product is worked out in double.
  state.counters["sheet_bytes"] = static_cast<double>(bitmap->width()) * bitmap->height() * 4;
  Atlas::destroy();
}

void BM_PngTitleAssetFirstLookUp(benchmark::State& state) {
  firstLookUp<vesk::assets::PngTitleAsset>(state, "title_KVA22B418_1");
}
void BM_PngCustomAssetFirstLookUp(benchmark::State& state) {
  firstLookUp<vesk::assets::PngCustomAsset>(state, "header_ok");
}

// The white page and the four rows as the title screen lays them out, row 0 moved by a finger.
void BM_TitleFrameDuringRowDrag(benchmark::State& state) {
  useAssets();
  runtime::compositor::Compositor compositor(1080, 1920);
  auto page = std::make_shared<runtime::display::Quad>(1080, 1920, 0xFFFFFF);
  compositor.stage2d().addChild(page);
  auto list = std::make_shared<runtime::display::Sprite>();
  list->setY(167);
  compositor.stage2d().addChild(list);
  std::vector<std::shared_ptr<HorizonSlideContainer>> rows;
  const auto& codes = vesk::casts::title::NormalTitleCast::modelCodes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    auto row = std::make_shared<HorizonSlideContainer>(codes[i]);
    row->create();
    row->atAddedCommand()->execute();
    // Rows stand 420 apart inside a list at y 167, so row 0 starts at 167 on the stage and row 1
    // at 587.
    row->setY(420.0 * static_cast<double>(i));
    list->addChild(row);
    rows.push_back(row);
  }
  // One frame is composed before timing, which keeps the cost of the first draw out of the loop.
  compositor.compose();
  double x = 0;
  for (auto _ : state) {
    // The position keeps falling (-13, -26, -39), so no round repeats the last one's placement.
    x -= 13;
    rows[0]->setProperty("position", x);
    benchmark::DoNotOptimize(compositor.compose().getPixel32(540, 400));
  }
  for (auto& row : rows) row->destroy();
}

}  // namespace

BENCHMARK(BM_PngTitleAssetFirstLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngCustomAssetFirstLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleFrameDuringRowDrag)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

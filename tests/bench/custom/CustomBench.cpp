// One compose and commit of the two outer faces ("outer_both": the drawing plus its mirrored
// copy, both rebuilt from the committed prints), and one eyeglass texture composition with its
// upload to the GPU. Neither allocates a bitmap per call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/services/Files.h"

#include "app/datas/custom/GlassesFrame.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditPart.h"
#include "app/models/custom/view3d/EmbeddedModelAsset.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/net/VeskExplorer.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/library/AssetLibrary.h"

namespace {

using runtime::bitmap::BitmapData;
using vesk::models::custom::CustomModel;
using vesk::models::custom::view3d::View3dModel;

std::shared_ptr<BitmapData> strokes(int width, int height) {
  auto b = std::make_shared<BitmapData>(width, height, true, 0x00000000);
  for (int i = 0; i < 40; ++i) b->fillRect({20.0 + i * 35, 40.0 + (i % 5) * 40, 24, 30}, 0xFF000000u | (i * 0x051A33u));
  return b;
}

void composeAndCommit(benchmark::State& state, bool designUnits) {
  CustomModel model;
  model.setEditPart(vesk::models::custom::EditPart::OUTER_BOTH);
  model.fixOuterRightBitmapData = strokes(1573, 312);
  model.fixOuterLeftBitmapData = strokes(1573, 312);
  // The brush's print-size layer at scale 1, or a tool canvas in design units scaled up.
  auto source = designUnits ? strokes(1080, 214) : strokes(1573, 312);
  const double scale = designUnits ? model.contentToOutputScale() : 1.0;
  for (auto _ : state) {
    model.drawBitmapData(*source, scale);
    model.drawEditDataToFixData();
    benchmark::DoNotOptimize(model.fixOuterLeftBitmapData->getPixel32(100, 100));
  }
}

void BM_ComposeAndCommitOuterBoth(benchmark::State& state) { composeAndCommit(state, false); }
void BM_ComposeAndCommitOuterBothCanvas(benchmark::State& state) { composeAndCommit(state, true); }

void eyeglassTexture(benchmark::State& state, bool upload) {
  vesk::models::custom::view3d::EmbeddedModelAsset::setFolder(std::string(VESK_SOURCE_DIR) + "/assets/models");
  View3dModel::screenProvider = [] { return vesk::models::custom::view3d::View3dScreen{}; };
  runtime::gl::library::AssetLibrary library;
  View3dModel model(library);
  model.addAssetLibraryListener();
  model.load(std::make_shared<vesk::datas::custom::GlassesFrame>());  // no main loop: loads inside the call
  if (!model.printTexture()) {
    state.SkipWithError("model not loaded");
    return;
  }
  auto ol = strokes(1573, 312), orr = strokes(1573, 312), il = strokes(1573, 312), ir = strokes(1573, 312);
  runtime::gl::context::ContextScope scope;
  for (auto _ : state) {
    model.drawAndUploadBitmapTexture(ol, orr, il, ir);
    if (upload) benchmark::DoNotOptimize(model.printTexture()->prepare());
    else benchmark::DoNotOptimize(model.textureBitmapData()->getPixel32(100, 100));
  }
  View3dModel::screenProvider = nullptr;
}

// The four prints, the logo and the upload of the 1024 x 1024 print texture.
void BM_EyeglassTextureComposeAndUpload(benchmark::State& state) { eyeglassTexture(state, true); }
// The composition alone.
void BM_EyeglassTextureCompose(benchmark::State& state) { eyeglassTexture(state, false); }

// The files of a design save: composing the faces (or the lens), encoding every PNG side by
// side, writing them and "glasses.json" into a fresh folder. The texture and the previews
// carry drawn content, as a real design's do.
void designSave(benchmark::State& state, bool sunglass) {
  runtime::artwork::ArtworkLibrary::instance().setFolder(std::string(VESK_SOURCE_DIR) + "/assets/artwork");
  CustomModel model;
  for (auto* print : {&model.fixOuterLeftBitmapData, &model.fixOuterRightBitmapData, &model.fixInnerLeftBitmapData,
                      &model.fixInnerRightBitmapData})
    *print = strokes(1573, 312);
  model.fixSunglassBitmapData = strokes(1080, 400);
  const auto folder = std::filesystem::temp_directory_path() / ("vesk-bench-save-" + std::to_string(::getpid()));
  int n = 0;
  for (auto _ : state) {
    auto images = vesk::net::VeskExplorer::composeDesignImages(model, sunglass);
    for (auto& image : images) {
      if (image.name == "texture.png") image.bitmap = strokes(1024, 1024);
      if (image.name.rfind("preview", 0) == 0) image.bitmap = strokes(800, 334);
    }
    vesk::net::VeskExplorer::encodeDesignImages(images);
    const auto dir = folder / std::to_string(n++ % 4);
    vesk::net::VeskExplorer::writeDesignImages(dir, images);
    runtime::services::Files::write(dir / vesk::net::VeskExplorer::GLASSES_JSON, R"({"sku":"PVA-21B-847-84"})");
  }
  std::filesystem::remove_all(folder);
}

void BM_EyeglassDesignSave(benchmark::State& state) { designSave(state, false); }
void BM_LensDesignSave(benchmark::State& state) { designSave(state, true); }

}  // namespace

BENCHMARK(BM_EyeglassDesignSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LensDesignSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComposeAndCommitOuterBoth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndCommitOuterBothCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EyeglassTextureComposeAndUpload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EyeglassTextureCompose)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// The photo and text tools' costs on the real canvases at 1080 x 1920: a 12-megapixel JPEG
// from the camera roll's answer to the fitted photo on screen, a frame while it is dragged,
// and OK on both outer faces with that photo and with a line of text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "../../support/ImageFiles.h"
#include "../support/AppGlobals.h"
#include "app/Vesk.h"
#include "app/assets/fonts/EmbeddedFont.h"
#include "app/core/display/CustomContainer.h"
#include "app/display/custom/normal/photo/ImageObject.h"
#include "app/display/custom/normal/photo/PhotoCanvasSprite.h"
#include "app/display/custom/normal/text/TextCanvasSprite.h"
#include "app/display/custom/normal/text/TextObject.h"
#include "app/events/PhotoEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PhotoModel.h"
#include "app/models/custom/normal/TextModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/ScriptedCameraRoll.h"
#include "runtime/services/TestServices.h"

namespace {

using vesk::display::custom::normal::photo::PhotoCanvasSprite;
using vesk::display::custom::normal::text::TextCanvasSprite;
namespace fs = std::filesystem;

// A camera photo's worth of detail: a gradient with a fine checker, at quality 92.
void writeJpeg(const fs::path& file, int w, int h) {
  const std::string bytes = vesk::testing::encodeJpeg(w, h, 3, 92, [w, h](int y, unsigned char* row) {
    for (int x = 0; x < w; ++x) {
      const int checker = ((x / 7 + y / 7) % 2) * 40;
      row[x * 3] = static_cast<unsigned char>(x * 255 / w);
      row[x * 3 + 1] = static_cast<unsigned char>(y * 255 / h);
      row[x * 3 + 2] = static_cast<unsigned char>(120 + checker);
    }
  });
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The app's globals over test services, the canvas container on stage, both outer faces.
struct Editor : vesk::bench::AppGlobals {
  Editor() : vesk::bench::AppGlobals("photo", 1080, 1920) {
    vesk::assets::fonts::EmbeddedFont::embedTextFonts();
    custom = vesk::Vesk::model().custom();
    custom->setEditPart("outer_both");
    container = vesk::Vesk::customContainer();
    compositor.stagePtr()->addChild(container);
    fs::create_directories(storage);
    photoFile = storage / "photo.jpg";
    writeJpeg(photoFile, 4032, 3024);
  }
  ~Editor() {
    PhotoCanvasSprite::resetInstance();
    TextCanvasSprite::resetInstance();
    container->removeFromParent();
    custom.reset();
  }
  // The camera roll answers, the photo is decoded, fitted and shown on the canvas.
  void pick() {
    auto photo = custom->photo();
    services.cameraRoll->queueSelect({photoFile.string(), "image", "image/jpeg"});
    photo->brows();
    while (photo->browsing()) loop.advance(1);
    PhotoCanvasSprite::getInstance()->setBitmapData(photo->bitmapData());
  }

  fs::path photoFile;
  std::shared_ptr<vesk::models::custom::CustomModel> custom;
  std::shared_ptr<vesk::core::display::CustomContainer> container;
};

void BM_PickToFittedPhotoOnScreen(benchmark::State& state) {
  Editor e;
  e.container->addChildAt(PhotoCanvasSprite::getInstance(), 0);
  for (auto _ : state) {
    e.pick();
    benchmark::DoNotOptimize(e.compositor.compose().getPixel32(10, 10));
  }
}

void BM_DragFrameWithThePhoto(benchmark::State& state) {
  Editor e;
  e.container->addChildAt(PhotoCanvasSprite::getInstance(), 0);
  e.pick();
  auto image = PhotoCanvasSprite::getInstance()->imageObject();
  e.compositor.tick();
  image->onBegin();
  // Each step moves the placement the finger went down on; each update writes it back.
  const auto base = image->transformationMatrix();
  double dx = 0;
  for (auto _ : state) {
    dx = dx > 100 ? 0 : dx + 3;
    auto m = base;
    m.tx += dx;
    image->setTransformationMatrix(m);
    image->onUpdate();
    e.compositor.tick();
  }
  state.counters["damage"] = static_cast<double>(e.compositor.damage().size());
  benchmark::DoNotOptimize(e.compositor.frame());
}

void BM_OkOnOuterBothWithThePhoto(benchmark::State& state) {
  Editor e;
  auto canvas = PhotoCanvasSprite::getInstance();
  e.container->addChildAt(canvas, 0);
  e.pick();
  for (auto _ : state) {
    canvas->hidePadding();
    e.custom->drawBitmapData(*canvas, e.custom->contentToOutputScale());
    canvas->showPadding();
    benchmark::DoNotOptimize(e.custom->outerLeftBitmapData()->getPixel32(10, 10));
  }
}

void BM_OkOnOuterBothWithText(benchmark::State& state) {
  Editor e;
  auto text = e.custom->text();
  text->setValue("Vesk Design 2026 +-*");
  auto canvas = TextCanvasSprite::getInstance();
  e.container->addChildAt(canvas, 0);
  canvas->textObject()->setPosition(600, 20);
  for (auto _ : state) {
    canvas->hidePadding();
    e.custom->drawBitmapDataForText(*canvas, e.custom->contentToOutputScale());
    canvas->showPadding();
    benchmark::DoNotOptimize(e.custom->outerLeftBitmapData()->getPixel32(10, 10));
  }
}

}  // namespace

BENCHMARK(BM_PickToFittedPhotoOnScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrameWithThePhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkOnOuterBothWithThePhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkOnOuterBothWithText)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

/*
 * Puts a lens editor on stage for a benchmark and takes it down again afterwards. The constructor
 * switches the shared model to sunglass mode and adds the app's canvas container to the stage;
 * placePhoto() then passes a large photo through the upload model and shows the result on the
 * photo canvas. The canvases are shared instances that outlive the fixture, so the destructor has
 * to detach them and drop the photo before the next benchmark builds its own editor.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../support/AppGlobals.h"
#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/display/custom/sunglass/paint/PaintCanvasSprite.h"
#include "app/display/custom/sunglass/photo/UploadCanvasSprite.h"
#include "app/display/custom/sunglass/stamp/StampCanvasSprite.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassUploadModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"

namespace vesk::bench {

namespace fs = std::filesystem;

// The app's globals over test services in sunglass mode, the canvas container on stage.
struct LensEditor : vesk::bench::AppGlobals {
  LensEditor() : vesk::bench::AppGlobals("lens", 1080, 1920) {
    custom = Vesk::model().custom();
    custom->setMode("sunglass");
    container = Vesk::customContainer();
    compositor.stagePtr()->addChild(container);
  }
  // Runs before the base class is torn down, so the canvases and the container are unhooked while
  // the stage still exists. A canvas left attached would carry its old parent into the next
  // editor.
  ~LensEditor() {
    display::custom::sunglass::paint::PaintCanvasSprite::getInstance()->removeFromParent();
    display::custom::sunglass::photo::UploadCanvasSprite::getInstance()->setBitmapData(nullptr);
    display::custom::sunglass::photo::UploadCanvasSprite::getInstance()->removeFromParent();
    display::custom::sunglass::stamp::StampCanvasSprite::getInstance()->removeFromParent();
    container->removeFromParent();
    custom.reset();
  }
  // A 12-megapixel photo, black and white, fitted and on the photo canvas.
  void placePhoto() {
    // 4000 x 3000 is 12,000,000 pixels. The left half is then painted light grey over the
    // blue-grey ground, so the conversion meets two different tones.
    auto photo = std::make_shared<runtime::bitmap::BitmapData>(4000, 3000, false, 0xFF406080);
    photo->fillRect({0, 0, 2000, 3000}, 0xFFC0C0C0);
    custom->sunglassUpload()->loaded(photo);
    auto canvas = display::custom::sunglass::photo::UploadCanvasSprite::getInstance();
    // Index 0 puts the canvas beneath whatever else the container holds.
    container->addChildAt(canvas, 0);
    canvas->setY(600);  // below the header, where the editor shows the print
    // The canvas gets the bitmap held by the upload model, not the raw photo, so loaded() must
    // have run first.
    display::custom::sunglass::photo::UploadCanvasSprite::getInstance()->setBitmapData(custom->sunglassUpload()->bitmapData());
  }

  std::shared_ptr<models::custom::CustomModel> custom;
  std::shared_ptr<core::display::CustomContainer> container;
};

}  // namespace vesk::bench

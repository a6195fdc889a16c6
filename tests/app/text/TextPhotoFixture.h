/*
 * Shared base for the text and photo tool tests: it starts the editor with fresh canvases, moves
 * between scenes, finds the cast of a tool scene, and makes and measures test images. The canvases
 * are singletons and the scene hooks are static, so they are cleared both before and after a test
 * to keep one test's state out of the next.
 */
#pragma once

#include <memory>
#include <string>

#include "app/casts/custom/normal/photo/PhotoCast.h"
#include "app/casts/custom/normal/text/TextCast.h"
#include "app/display/custom/normal/photo/PhotoCanvasSprite.h"
#include "app/display/custom/normal/text/TextCanvasSprite.h"
#include "app/editor/EditorFixture.h"
#include "app/models/custom/normal/PhotoModel.h"
#include "app/models/custom/normal/TextModel.h"
#include "app/scenes/custom/CustomScene.h"
#include "app/scenes/custom/normal/ToolScene.h"
#include "runtime/services/ScriptedCameraRoll.h"

namespace vesk::testing {

// The editor on the real scene tree with the text and photo canvases; the tutorial of the
// text screen marked done unless a test says otherwise.
class TextPhotoFixture : public EditorFixture {
 protected:
  TextPhotoFixture() {
    // The hooks and canvases are cleared before the text and photo models are fetched, so the test
    // starts without a canvas from an earlier one.
    scenes::custom::CustomScene::canvasForPath = nullptr;
    models::custom::CustomModel::canvasProvider = nullptr;
    display::custom::normal::text::TextCanvasSprite::resetInstance();
    display::custom::normal::photo::PhotoCanvasSprite::resetInstance();
    text = custom_->text();
    photo = custom_->photo();
  }
  ~TextPhotoFixture() override {
    display::custom::normal::text::TextCanvasSprite::resetInstance();
    display::custom::normal::photo::PhotoCanvasSprite::resetInstance();
    scenes::custom::CustomScene::canvasForPath = nullptr;
    models::custom::CustomModel::canvasProvider = nullptr;
  }
  // The constructor does not call this, so a test that wants the tutorial skipped must do so
  // before it enters custom/text. The marker is a file in the application storage, whose folder
  // may not exist yet.
  void markTextTutorialDone() {
    auto dir = services_.storage->applicationStorage();
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "tutorial_custom_text") << "{}";
  }
  void go(const std::string& path, double seconds = 2) {
    Vesk::manager()->gotoScene(path);
    run(seconds);
  }
  template <typename Cast>
  std::shared_ptr<Cast> castAt(const std::string& path) {
    // The result is null when the path is not a tool scene or its cast is of another type, so
    // callers check it before use.
    auto scene = std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(Vesk::manager()->getSceneByPath(path));
    return scene ? std::dynamic_pointer_cast<Cast>(scene->cast()) : nullptr;
  }
  std::shared_ptr<casts::custom::normal::text::TextCast> textCast() {
    return castAt<casts::custom::normal::text::TextCast>("custom/text");
  }
  std::shared_ptr<display::custom::normal::text::TextCanvasSprite> textCanvas() {
    return display::custom::normal::text::TextCanvasSprite::getInstance();
  }
  std::shared_ptr<display::custom::normal::photo::PhotoCanvasSprite> photoCanvas() {
    return display::custom::normal::photo::PhotoCanvasSprite::getInstance();
  }
  // Opaque pixels of a print inside a column range.
  static int opaqueIn(const runtime::bitmap::BitmapData& b, int x0, int x1) {
    // The range is half open, x0 included and x1 not, and must lie inside the bitmap. A pixel
    // counts above alpha 0x80, so faint antialiased edges are left out.
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = x0; x < x1; ++x)
        if ((b.getPixel32(x, y) >> 24) > 0x80) ++n;
    return n;
  }
  // A PNG photo of w x h, red on its left half and blue on its right.
  std::filesystem::path writePhoto(const std::string& name, int w, int h) {
    runtime::bitmap::BitmapData b(w, h, false, 0xFF0000FF);
    // The bitmap starts out blue and the left half is painted over. The halving is in whole
    // numbers: a width of 5 gives 2 red columns and 3 blue ones.
    b.fillRect({0, 0, static_cast<double>(w / 2), static_cast<double>(h)}, 0xFFFF0000);
    auto p = dir_.path() / name;
    runtime::bitmap::PngCodec::writeFile(b, p);
    return p;
  }
  runtime::services::ScriptedCameraRoll& roll() { return *services_.cameraRoll; }

  std::shared_ptr<models::custom::normal::TextModel> text;
  std::shared_ptr<models::custom::normal::PhotoModel> photo;
};

}  // namespace vesk::testing

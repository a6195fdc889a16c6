#pragma once

#include <memory>
#include <string>

#include "app/display/custom/normal/paint/PaintCanvasSprite.h"
#include "app/editor/EditorFixture.h"
#include "app/scenes/custom/CustomScene.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/normal/PaletModel.h"
#include "runtime/services/StorageFile.h"

namespace vesk::testing {

// The editor on the real scene tree with the real tool canvases; drawing in canvas units.
class PaintFixture : public EditorFixture {
 protected:
  PaintFixture() {
    scenes::custom::CustomScene::canvasForPath = nullptr;
    models::custom::CustomModel::canvasProvider = nullptr;
    display::custom::normal::paint::PaintCanvasSprite::resetInstance();
    paint = custom_->paint();
    // The paint tutorial was seen before: presses reach the canvas and the bar at once.
    runtime::services::StorageFile(services_.storage->applicationStorage() / "tutorial_custom_paint")
        .write({{"completed", true}});
  }
  ~PaintFixture() override {
    display::custom::normal::paint::PaintCanvasSprite::resetInstance();
    scenes::custom::CustomScene::canvasForPath = nullptr;
    models::custom::CustomModel::canvasProvider = nullptr;
  }
  void go(const std::string& path, double seconds = 2) {
    Vesk::manager()->gotoScene(path);
    run(seconds);
  }
  std::shared_ptr<display::custom::normal::paint::PaintCanvasSprite> canvas() const {
    return display::custom::normal::paint::PaintCanvasSprite::getInstance();
  }
  // A press, moves along a straight line and a release, in canvas units.
  void stroke(double x0, double y0, double x1, double y1, int moves) {
    auto c = canvas();
    c->press(x0, y0);
    for (int i = 1; i <= moves; ++i) c->move(x0 + (x1 - x0) * i / moves, y0 + (y1 - y0) * i / moves);
    c->release();
  }
  std::uint32_t layerAt(int x, int y) const { return paint->bitmapData()->getPixel32(x, y); }
  int opaque(const runtime::bitmap::BitmapData& b) const {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if ((b.getPixel32(x, y) >> 24) > 0) ++n;
    return n;
  }

  std::shared_ptr<models::custom::normal::PaintModel> paint;
};

}  // namespace vesk::testing

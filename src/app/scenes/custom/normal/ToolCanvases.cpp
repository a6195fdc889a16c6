#include "app/scenes/custom/normal/ToolCanvases.h"

#include "app/display/custom/normal/color/ColorCanvasSprite.h"
#include "app/display/custom/normal/paint/PaintCanvasSprite.h"
#include "app/display/custom/normal/photo/PhotoCanvasSprite.h"
#include "app/display/custom/normal/stamp/StampCanvasSprite.h"
#include "app/display/custom/normal/text/TextCanvasSprite.h"
#include "app/models/custom/CustomModel.h"
#include "app/scenes/custom/CustomScene.h"

namespace vesk::scenes::custom::normal {

std::shared_ptr<runtime::display::DisplayObject> ToolCanvases::forPath(const std::string& path) {
  if (path == "custom/paint") return display::custom::normal::paint::PaintCanvasSprite::getInstance();
  if (path == "custom/stamp") return display::custom::normal::stamp::StampCanvasSprite::getInstance();
  if (path == "custom/text") return display::custom::normal::text::TextCanvasSprite::getInstance();
  if (path == "custom/photo") {
    auto photo = display::custom::normal::photo::PhotoCanvasSprite::getInstance();
    photo->setBitmapData(nullptr);
    return photo;
  }
  return nullptr;
}

// The flat-colour canvas is never placed by the editor (no screen shows it), only detached.
void ToolCanvases::bind() {
  // Bindings made by whoever set up the editor first stay.
  if (!CustomScene::canvasForPath) CustomScene::canvasForPath = forPath;
  if (models::custom::CustomModel::canvasProvider) return;
  models::custom::CustomModel::canvasProvider = [] {
    return std::vector<std::shared_ptr<runtime::display::DisplayObject>>{
        display::custom::normal::paint::PaintCanvasSprite::getInstance(),
        display::custom::normal::stamp::StampCanvasSprite::getInstance(),
        display::custom::normal::color::ColorCanvasSprite::getInstance(),
        display::custom::normal::text::TextCanvasSprite::getInstance(),
        display::custom::normal::photo::PhotoCanvasSprite::getInstance()};
  };
}

}  // namespace vesk::scenes::custom::normal

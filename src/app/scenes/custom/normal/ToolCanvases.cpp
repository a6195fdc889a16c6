#include "app/scenes/custom/normal/ToolCanvases.h"

#include "app/display/custom/normal/paint/PaintCanvasSprite.h"
#include "app/display/custom/normal/shake/ShakeCanvasSprite.h"
#include "app/models/custom/CustomModel.h"
#include "app/scenes/custom/CustomScene.h"

namespace vesk::scenes::custom::normal {

std::shared_ptr<runtime::display::DisplayObject> ToolCanvases::forPath(const std::string& path) {
  if (path == "custom/paint") return display::custom::normal::paint::PaintCanvasSprite::getInstance();
  return nullptr;
}

void ToolCanvases::bind() {
  CustomScene::canvasForPath = forPath;
  models::custom::CustomModel::canvasProvider = [] {
    return std::vector<std::shared_ptr<runtime::display::DisplayObject>>{
        display::custom::normal::paint::PaintCanvasSprite::getInstance(),
        display::custom::normal::shake::ShakeCanvasSprite::getInstance()};
  };
}

}  // namespace vesk::scenes::custom::normal

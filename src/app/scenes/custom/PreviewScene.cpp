#include "app/scenes/custom/PreviewScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/menu/part/preview/PreviewCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::scenes::custom {

using framework::command::CommandPtr;

PreviewScene::PreviewScene() : VeskSceneObject("preview", "sprite", VeskStr::getStringById("003")) { _overlap = false; }

void PreviewScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  auto custom = model.custom();
  custom->setPreviewMode(true);
  if (custom->state() == "zoom") custom->setState("standby");
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(false);
  _cast = std::make_shared<casts::menu::part::preview::PreviewCast>();
  custom->removeCanvas();
}

CommandPtr PreviewScene::atSceneLoadCommand() { return std::make_shared<framework::command::AddChild>(content(), _cast); }

CommandPtr PreviewScene::atSceneUnloadCommand() { return std::make_shared<framework::command::RemoveChild>(_cast); }

void PreviewScene::destroy() {
  VeskSceneObject::destroy();
  Vesk::model().custom()->setPreviewMode(false);
  _cast.reset();
}

}  // namespace vesk::scenes::custom

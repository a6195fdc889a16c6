/*
 * Puts the custom model into preview mode for the length of the visit and shows the 3D frame with
 * the preview cast. create() does the set-up, the two commands only add and remove the cast, and
 * destroy() ends the mode.
 */
#include "app/scenes/menu/part/PartPreviewScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/menu/part/preview/PreviewCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"

namespace vesk::scenes::menu::part {

using framework::command::CommandPtr;

PartPreviewScene::PartPreviewScene() : VeskSceneObject("preview", "sprite", VeskStr::getStringById("085")) {
  _overlap = false;
}

void PartPreviewScene::create() {
  VeskSceneObject::create();
  content()->setY(Vesk::headerHeight());
  auto& model = Vesk::model();
  auto custom = model.custom();
  custom->setPreviewMode(true);
  // A zoom left over from editing is ended, so the preview starts in "standby"; other states are
  // kept.
  if (custom->state() == "zoom") custom->setState("standby");
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(false);
  _cast = std::make_shared<casts::menu::part::preview::PreviewCast>();
  custom->removeCanvas();
  custom->view3d()->show();
}

CommandPtr PartPreviewScene::atSceneLoadCommand() {
  return std::make_shared<framework::command::AddChild>(content(), _cast);
}

// Takes _cast at the moment of the call, so it must be asked for before destroy() resets the
// pointer.
CommandPtr PartPreviewScene::atSceneUnloadCommand() { return std::make_shared<framework::command::RemoveChild>(_cast); }

void PartPreviewScene::destroy() {
  VeskSceneObject::destroy();
  auto custom = Vesk::model().custom();
  custom->setPreviewMode(false);
  // The part index shows the same frame, so it is left visible on the way there; for other
  // destinations it is hidden here.
  if (Vesk::manager()->destinationPath().find("menu/part/index") == std::string::npos) custom->view3d()->hide();
  _cast.reset();
}

}  // namespace vesk::scenes::menu::part

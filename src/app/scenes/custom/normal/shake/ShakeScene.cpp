/*
 * Shows a ShakeCast and makes sure that a zoomed design state is carried neither into the screen
 * nor out of it. create sets the step and header buttons and makes the cast, the load and unload
 * commands add and remove it, and destroy lets it go.
 */
#include "app/scenes/custom/normal/shake/ShakeScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/normal/shake/ShakeCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::scenes::custom::normal::shake {

using framework::command::CommandPtr;
using models::custom::CustomModel;

ShakeScene::ShakeScene() : VeskSceneObject("shake", "scrollContainer", "") { setOverlap(false); }

void ShakeScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  auto custom = model.custom();
  custom->setStep(3);
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(true);
  // Only zoom is reset; a design in another state keeps that state.
  if (custom->state() == CustomModel::STATE_ZOOM) custom->setState(CustomModel::STATE_STANDBY);
  _cast = std::make_shared<casts::custom::normal::shake::ShakeCast>();
}

void ShakeScene::destroy() {
  auto custom = Vesk::model().custom();
  // The customer may have zoomed while on this screen, so the check from create is repeated before
  // the base class is destroyed.
  if (custom->state() == CustomModel::STATE_ZOOM) custom->setState(CustomModel::STATE_STANDBY);
  VeskSceneObject::destroy();
  _cast.reset();
}

CommandPtr ShakeScene::atSceneLoadCommand() {
  // The list takes _cast as it is now, so create must come before this call.
  return std::make_shared<framework::command::list::SerialList>(
      VeskSceneObject::atSceneLoadCommand(), std::make_shared<framework::command::AddChild>(content(), _cast));
}

CommandPtr ShakeScene::atSceneUnloadCommand() {
  return std::make_shared<framework::command::list::SerialList>(std::make_shared<framework::command::RemoveChild>(_cast),
                                                                VeskSceneObject::atSceneUnloadCommand());
}

}  // namespace vesk::scenes::custom::normal::shake

/*
 * Opens the lens tool menu with the design's own 3D view as the active one. create sets the header
 * buttons and makes the SunglassCast, which the load command adds and the unload command removes,
 * after a return to standby if one is needed. destroy decides from the destination whether finish
 * stays on.
 */
#include "app/scenes/custom/sunglass/SunglassIndexScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/sunglass/SunglassCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::scenes::custom::sunglass {

using framework::command::CommandPtr;
using framework::command::list::SerialList;
using models::custom::CustomModel;

SunglassIndexScene::SunglassIndexScene() : VeskSceneObject("index", "sprite", "") {}

void SunglassIndexScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.setActive3dModel(model.custom()->view3d());
  model.setBackButtonEnabled(true);
  model.setMenuButtonEnabled(false);
  model.setFinishButtonEnabled(true);
  model.setOkButtonEnabled(false);
  _cast = std::make_shared<casts::custom::sunglass::SunglassCast>();
}

void SunglassIndexScene::destroy() {
  // A substring test on the path: going to "sunglass_custom/paint" keeps finish on, going to
  // "gallery" turns it off.
  if (Vesk::manager()->destinationPath().find("sunglass") == std::string::npos)
    Vesk::model().setFinishButtonEnabled(false);
  VeskSceneObject::destroy();
  _cast.reset();
}

CommandPtr SunglassIndexScene::atSceneLoadCommand() {
  // The cast is added before the base load command runs, so it is already in the content by then.
  return std::make_shared<SerialList>(std::make_shared<framework::command::AddChild>(content(), _cast),
                                      VeskSceneObject::atSceneLoadCommand());
}

CommandPtr SunglassIndexScene::atSceneUnloadCommand() {
  auto list = std::make_shared<SerialList>();
  // The state is checked when the list is built. Outside standby, the change to standby and a wait
  // of 0.2 come ahead of the removal, so the cast is still there while the view returns.
  if (Vesk::model().custom()->state() != CustomModel::STATE_STANDBY)
    list->addCommands(std::make_shared<framework::command::Func>(
                          [] { Vesk::model().custom()->setState(CustomModel::STATE_STANDBY); }),
                      std::make_shared<framework::command::Wait>(0.2));
  list->addCommands(std::make_shared<framework::command::RemoveChild>(_cast), VeskSceneObject::atSceneUnloadCommand());
  return list;
}

}  // namespace vesk::scenes::custom::sunglass

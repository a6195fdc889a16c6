#include "app/scenes/custom/normal/ToolScene.h"

#include "app/Vesk.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::scenes::custom::normal {

using framework::command::CommandPtr;
using models::custom::CustomModel;

ToolScene::ToolScene(std::string name, std::string editType,
                     std::function<std::shared_ptr<core::casts::VeskCast>()> makeCast)
    : VeskSceneObject(std::move(name), "sprite", ""), _editType(std::move(editType)), _makeCast(std::move(makeCast)) {
  setOverlap(false);
}

void ToolScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  auto custom = model.custom();
  custom->setStep(2);
  custom->setEditType(_editType);
  if (custom->state() == CustomModel::STATE_ZOOM) custom->setState(CustomModel::STATE_STANDBY);
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(true);
  _cast = _makeCast();
}

void ToolScene::destroy() {
  auto custom = Vesk::model().custom();
  if (custom->state() == CustomModel::STATE_ZOOM) custom->setState(CustomModel::STATE_STANDBY);
  VeskSceneObject::destroy();
  _cast.reset();
}

CommandPtr ToolScene::atSceneLoadCommand() {
  return std::make_shared<framework::command::list::SerialList>(
      VeskSceneObject::atSceneLoadCommand(), std::make_shared<framework::command::AddChild>(content(), _cast));
}

CommandPtr ToolScene::atSceneUnloadCommand() {
  return std::make_shared<framework::command::list::SerialList>(std::make_shared<framework::command::RemoveChild>(_cast),
                                                                VeskSceneObject::atSceneUnloadCommand());
}

}  // namespace vesk::scenes::custom::normal

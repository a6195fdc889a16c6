#include "app/scenes/gallery/index/IndexScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/gallery/index/IndexCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::gallery::index {

using framework::command::list::SerialList;

IndexScene::IndexScene() : VeskSceneObject("index", "sprite", VeskStr::getStringById("080")) {}

void IndexScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(false);
  model.setMenuButtonEnabled(true);
  _cast = std::make_shared<casts::gallery::index::IndexCast>();
}

void IndexScene::destroy() {
  _cast.reset();
  VeskSceneObject::destroy();
}

framework::command::CommandPtr IndexScene::atSceneLoadCommand() {
  auto list = std::make_shared<SerialList>();
  list->addCommands(VeskSceneObject::atSceneLoadCommand());
  list->addCommands(std::make_shared<framework::command::AddChild>(content(), _cast));
  return list;
}

framework::command::CommandPtr IndexScene::atSceneUnloadCommand() {
  auto list = std::make_shared<SerialList>();
  list->addCommands(std::make_shared<framework::command::Func>([] { Vesk::model().setMenuButtonEnabled(false); }));
  list->addCommands(VeskSceneObject::atSceneUnloadCommand());
  if (_cast) list->addCommands(std::make_shared<framework::command::RemoveChild>(_cast));
  return list;
}

}  // namespace vesk::scenes::gallery::index

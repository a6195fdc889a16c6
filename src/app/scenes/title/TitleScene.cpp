/*
 * Runs the part that the title scenes share and leaves the choice of cast to makeCast(). create()
 * sets the buttons and makes the cast, the load command puts it on the content, the unload command
 * takes it off, and destroy() lets it go.
 */
#include "app/scenes/title/TitleScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::title {

TitleScene::TitleScene(std::string name) : VeskSceneObject(std::move(name), "sprite", VeskStr::getStringById("115")) {
  _overlap = false;
}

void TitleScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.setBackButtonEnabled(false);
  model.setOkButtonEnabled(false);
  model.setMenuButtonEnabled(true);
  content()->setY(Vesk::headerHeight());
  _cast = makeCast();
}

framework::command::CommandPtr TitleScene::atSceneLoadCommand() {
  // create() must have run before, because AddChild is given _cast as it is now. The base command
  // comes first, and unloading mirrors that order.
  return std::make_shared<framework::command::list::SerialList>(
      VeskSceneObject::atSceneLoadCommand(), std::make_shared<framework::command::AddChild>(content(), _cast));
}

framework::command::CommandPtr TitleScene::atSceneUnloadCommand() {
  return std::make_shared<framework::command::list::SerialList>(std::make_shared<framework::command::RemoveChild>(_cast),
                                                                VeskSceneObject::atSceneUnloadCommand());
}

void TitleScene::destroy() {
  Vesk::model().setMenuButtonEnabled(false);
  _cast.reset();
  VeskSceneObject::destroy();
}

}  // namespace vesk::scenes::title

/*
 * Keeps a FilterCast on screen while the scene is loaded. create makes the cast and switches the
 * header's back and OK on, the load command adds the cast to the content, the unload command takes
 * it off, and destroy drops the scene's reference to it.
 */
#include "app/scenes/custom/normal/filter/FilterScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/normal/filter/FilterCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::scenes::custom::normal::filter {

using framework::command::CommandPtr;

FilterScene::FilterScene() : VeskSceneObject("filter", "sprite", "") { setOverlap(false); }

void FilterScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.custom()->setEditType(std::string("filter"));
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(true);
  _cast = std::make_shared<casts::custom::normal::filter::FilterCast>();
}

void FilterScene::destroy() {
  VeskSceneObject::destroy();
  _cast.reset();
}

CommandPtr FilterScene::atSceneLoadCommand() {
  // _cast and content() are read while the list is being built, so create has to have run before
  // this.
  return std::make_shared<framework::command::list::SerialList>(
      VeskSceneObject::atSceneLoadCommand(), std::make_shared<framework::command::AddChild>(content(), _cast));
}

CommandPtr FilterScene::atSceneUnloadCommand() {
  // Mirrors the load order: the cast comes off before the base class unloads.
  return std::make_shared<framework::command::list::SerialList>(std::make_shared<framework::command::RemoveChild>(_cast),
                                                                VeskSceneObject::atSceneUnloadCommand());
}

}  // namespace vesk::scenes::custom::normal::filter

/*
 * Gives the object-placing screens their shared OK, back and 3D preview handling. Both OK and the
 * preview event end in the subclass's compose(), and leavingSteps() starts the list a subclass
 * leaves with.
 */
#include "app/casts/custom/normal/ObjectToolCast.h"

#include "app/Vesk.h"
#include "app/casts/custom/normal/ToolCastSteps.h"
#include "app/events/CustomEvent.h"
#include "app/framework/command/Goto.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"

namespace vesk::casts::custom::normal {

ObjectToolCast::ObjectToolCast() { _composeHandler = framework::models::makeHandler([this] { compose(); }); }

ObjectToolCast::~ObjectToolCast() {
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
}

void ObjectToolCast::create() {
  VeskCast::create();
  onTrigerdOk = [this] {
    auto collaboration = Vesk::model().collaboration();
    // OK does nothing during a collaboration touch, so a half-moved object is not composed. With
    // no collaboration model there is nothing to wait for.
    if (collaboration && collaboration->isTouching) return;
    compose();
    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/filter")->execute();
  };
  onTrigerdBack = ToolCastSteps::back;
  Vesk::model().custom()->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = true;
}

void ObjectToolCast::destroy() {
  // The flag is shared with the destructor, so the handler is removed once, whichever runs first.
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = false;
  VeskCast::destroy();
}

std::shared_ptr<framework::command::list::SerialList> ObjectToolCast::leavingSteps() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  // The clear happens at once, while the list is built, and not as a step of it. A destination
  // such as "menu/filter" keeps the tool's work.
  if (Vesk::manager()->destinationPath().find("menu/type") != std::string::npos) clearTool();
  ToolCastSteps::returnToStandby(*list);
  return list;
}

}  // namespace vesk::casts::custom::normal

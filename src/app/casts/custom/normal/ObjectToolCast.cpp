#include "app/casts/custom/normal/ObjectToolCast.h"

#include "app/Vesk.h"
#include "app/events/CustomEvent.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/Wait.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/view3d/View3dModel.h"

namespace vesk::casts::custom::normal {

using framework::command::Func;
using models::custom::CustomModel;

ObjectToolCast::ObjectToolCast() { _composeHandler = framework::models::makeHandler([this] { compose(); }); }

ObjectToolCast::~ObjectToolCast() {
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
}

void ObjectToolCast::create() {
  VeskCast::create();
  onTrigerdOk = [this] {
    auto collaboration = Vesk::model().collaboration();
    if (collaboration && collaboration->isTouching) return;
    compose();
    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/filter")->execute();
  };
  onTrigerdBack = [] {
    auto custom = Vesk::model().custom();
    if (custom->view3d()->isShowing()) {
      custom->view3d()->hide();
      custom->setState(CustomModel::STATE_STANDBY);
    } else {
      Vesk::manager()->gotoHistoryBack();
    }
  };
  Vesk::model().custom()->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = true;
}

void ObjectToolCast::destroy() {
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = false;
  VeskCast::destroy();
}

std::shared_ptr<framework::command::list::SerialList> ObjectToolCast::leavingSteps() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  if (Vesk::manager()->destinationPath().find("menu/type") != std::string::npos) clearTool();
  auto custom = Vesk::model().custom();
  if (custom->state() != CustomModel::STATE_STANDBY) {
    list->addCommands(std::make_shared<Func>([] { Vesk::model().custom()->setState(CustomModel::STATE_STANDBY); }),
                      std::make_shared<framework::command::Wait>(0.2));
  }
  return list;
}

}  // namespace vesk::casts::custom::normal

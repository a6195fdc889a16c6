/*
 * Holds the back action and the return to "standby" that the tool screens share, both working on
 * the global model's current design.
 */
#include "app/casts/custom/normal/ToolCastSteps.h"

#include "app/Vesk.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Wait.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"

namespace vesk::casts::custom::normal {

using models::custom::CustomModel;

void ToolCastSteps::back() {
  auto custom = Vesk::model().custom();
  if (custom->view3d()->isShowing()) {
    // The first press only closes the 3D view; the next one leaves the screen.
    custom->view3d()->hide();
    custom->setState(CustomModel::STATE_STANDBY);
  } else {
    Vesk::manager()->gotoHistoryBack();
  }
}

void ToolCastSteps::returnToStandby(framework::command::list::SerialList& list) {
  // The state is read while the list is built, so a design already at "standby" adds no steps and
  // no wait.
  if (Vesk::model().custom()->state() == CustomModel::STATE_STANDBY) return;
  list.addCommands(std::make_shared<framework::command::Func>(
                       [] { Vesk::model().custom()->setState(CustomModel::STATE_STANDBY); }),
                   std::make_shared<framework::command::Wait>(0.2));
}

}  // namespace vesk::casts::custom::normal

/*
 * Starts a design at step 1 with no part chosen and shows the part list together with the 3D
 * frame. The frame's visibility is shared with PartPreviewScene: each of the two leaves it showing
 * when the other comes next and hides it otherwise. The type menu gets a transition in both
 * directions, other neighbours don't.
 */
#include "app/scenes/menu/part/PartIndexScene.h"

#include "app/Vesk.h"
#include "app/casts/menu/part/index/PartCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/EditPart.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/utils/TweenUtil.h"

namespace vesk::scenes::menu::part {

using framework::command::CommandPtr;

namespace {
// Matches anywhere in the path, so a longer path that contains the part counts as well.
bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

PartIndexScene::PartIndexScene() : VeskSceneObject("index", "sprite", "") {}

void PartIndexScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  auto custom = model.custom();
  // Back is offered in sunglass mode only; in the other modes the button is turned off.
  model.setBackButtonEnabled(custom->mode() == models::custom::EditMode::SUNGLASS);
  model.setSkipButtonEnabled(false);
  model.setOkButtonEnabled(false);
  model.setFinishButtonEnabled(false);
  model.setMenuButtonEnabled(true);
  custom->setEditPart("none");
  custom->setStep(1);
  model.setActive3dModel(custom->view3d());
  // Made anew on each visit. Both commands take _cast when they are built, so they must be asked
  // for after this and before destroy() resets it.
  _cast = std::make_shared<casts::menu::part::index::PartCast>();
}

void PartIndexScene::destroy() {
  VeskSceneObject::destroy();
  _cast.reset();
}

CommandPtr PartIndexScene::atSceneLoadCommand() {
  auto parallel = std::make_shared<framework::command::list::ParallelList>();
  auto view3d = Vesk::model().custom()->view3d();
  parallel->addCommands([view3d] { view3d->show(); });
  // Takes away the canvas that an editing step may have left on the custom model.
  parallel->addCommands([] { Vesk::model().custom()->removeCanvas(); });
  parallel->addCommands(std::make_shared<framework::command::AddChild>(content(), _cast));
  // The cast slides in only when the customer comes from the type menu; otherwise it is simply
  // added.
  if (has(Vesk::manager()->departurePath(), "menu/type"))
    parallel->addCommands(utils::TweenUtil::getInitTransitionTweenCommand({_cast}));
  return parallel;
}

CommandPtr PartIndexScene::atSceneUnloadCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  auto manager = Vesk::manager();
  const std::string destination = manager->destinationPath();
  // The destination is read while the list is built. On the way to the preview the frame isn't
  // hidden, so it stays visible across the change.
  if (!has(destination, "menu/part/preview")) {
    auto view3d = Vesk::model().custom()->view3d();
    list->addCommands([view3d] { view3d->hide(); });
  }
  if (has(destination, "menu/type")) list->addCommands(utils::TweenUtil::getGotoTransitionCommand({_cast}));
  // Comes after the transition in the serial list, so the cast is still on screen while it slides
  // out.
  list->addCommands(std::make_shared<framework::command::RemoveChild>(_cast));
  return list;
}

}  // namespace vesk::scenes::menu::part

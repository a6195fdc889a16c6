/*
 * Shows the lens tool menu and holds the two back steps that the lens tool screens share with it.
 * Back first tries closePreview(); if no preview was showing, askLeave() asks the question and, on
 * yes, cleans up, trims the scene history and goes back. Finish draws and commits nothing here, as
 * that is done by the tool screens before they move on. The canvas is a shared instance, so the
 * commands add and remove it without owning it.
 */
#include "app/casts/custom/sunglass/SunglassCast.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/sunglass/SunglassCanvasSprite.h"
#include "app/display/custom/sunglass/SunglassTool.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"
#include "app/models/custom/view3d/View3dModel.h"

namespace vesk::casts::custom::sunglass {

using display::custom::sunglass::SunglassCanvasSprite;
using display::custom::sunglass::SunglassTool;
using framework::command::Func;
using framework::command::list::SerialList;
using models::custom::CustomModel;

SunglassCast::SunglassCast() = default;
SunglassCast::~SunglassCast() = default;

bool SunglassCast::closePreview() {
  auto custom = Vesk::model().custom();
  // False tells the caller that back has not been used up and that it should go on to the leave
  // question.
  if (!custom->view3d()->isShowing()) return false;
  custom->view3d()->hide();
  custom->setState(CustomModel::STATE_STANDBY);
  return true;
}

void SunglassCast::askLeave(std::function<void()> onYes) {
  Vesk::model().yesNoAlert("", VeskStr::getStringById("137"), "", "", [onYes] {
    // onYes runs before any scene change, so the caller can still empty its layer while its screen
    // is up. An empty function is allowed.
    if (onYes) onYes();
    auto manager = Vesk::manager();
    // Drops the run of lens scenes at the end of the history, so that going back does not land in
    // another lens tool. A history ending in "menu/part/index", "sunglass_custom/paint" loses its
    // last entry and stops at "menu/part/index". An empty history ends the loop too.
    auto& history = manager->history();
    while (!history.empty() && history.back().find("sunglass_custom") != std::string::npos) history.pop_back();
    manager->gotoHistoryBack();
  });
}

void SunglassCast::create() {
  VeskCast::create();
  onTrigerdOk = [] {
    auto custom = Vesk::model().custom();
    // An open panel blocks finish completely: neither the state nor the scene changes.
    if (custom->panelShowing()) return;
    custom->setState(CustomModel::STATE_STANDBY);
    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/part/index")->execute();
  };
  onTrigerdBack = [] {
    if (closePreview()) return;
    // The pen layer is emptied inside the callback, so answering no leaves the drawn lines as they
    // were.
    askLeave([] { Vesk::model().custom()->sunglassPaint()->clearLayer(); });
  };
  _tool = std::make_shared<SunglassTool>();
  _tool->setPosition(Vesk::stageWidth() / 2, Vesk::stageHeight() - 75);
}

void SunglassCast::destroy() {
  VeskCast::destroy();
  _tool.reset();
}

framework::command::CommandPtr SunglassCast::atAddedCommand() {
  // The steps capture this copy and not the member, so the bar stays alive for them even after
  // destroy() resets _tool.
  auto tool = _tool;
  return std::make_shared<SerialList>(
      VeskCast::atAddedCommand(),
      std::make_shared<Func>([] { Vesk::customContainer()->addChildAt(SunglassCanvasSprite::getInstance(), 0); }),
      std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), tool),
      std::make_shared<Func>([tool] { tool->getShowTween()->play(); }));
}

framework::command::CommandPtr SunglassCast::atRemovedCommand() {
  // Null when create() has not run or destroy() has; the hide and remove steps are then passed as
  // null. Otherwise the hide tween comes first in the list, ahead of the canvas removal.
  auto tool = _tool;
  return std::make_shared<SerialList>(
      VeskCast::atRemovedCommand(), tool ? tool->getHideTween() : nullptr,
      std::make_shared<Func>([] { SunglassCanvasSprite::getInstance()->removeFromParent(); }),
      tool ? std::make_shared<framework::command::RemoveChild>(tool) : nullptr);
}

}  // namespace vesk::casts::custom::sunglass

#include "app/casts/custom/normal/paint/PaintCast.h"

#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/paint/PaintCanvasSprite.h"
#include "app/display/custom/normal/paint/PaintTool.h"
#include "app/display/tutorial/PaintTutorial.h"
#include "app/events/CustomEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/view3d/View3dModel.h"

namespace vesk::casts::custom::normal::paint {

using display::custom::normal::paint::PaintCanvasSprite;
using display::custom::normal::paint::PaintTool;
using framework::command::Func;
using framework::command::list::SerialList;
using models::custom::CustomModel;

PaintCast::PaintCast() { _composeHandler = framework::models::makeHandler([this] { compose(); }); }

PaintCast::~PaintCast() {
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
}

void PaintCast::create() {
  VeskCast::create();
  display::tutorial::PaintTutorial().appendToStage();
  onTrigerdOk = [this] {
    auto custom = Vesk::model().custom();
    if (custom->panelShowing()) return;
    compose();
    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/filter")->execute();
  };
  Vesk::model().custom()->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = true;
  _tool = std::make_shared<PaintTool>();
  _tool->setPosition(Vesk::stageWidth() / 2, Vesk::stageHeight() - 75);
  onTrigerdBack = [] {
    auto custom = Vesk::model().custom();
    if (custom->view3d()->isShowing()) {
      custom->view3d()->hide();
      custom->setState(CustomModel::STATE_STANDBY);
    } else {
      Vesk::manager()->gotoHistoryBack();
    }
  };
}

void PaintCast::compose() {
  auto custom = Vesk::model().custom();
  custom->drawBitmapData(*custom->paint()->bitmapData(), 1);
}

void PaintCast::destroy() {
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = false;
  VeskCast::destroy();
  _tool.reset();
}

framework::command::CommandPtr PaintCast::atAddedCommand() {
  return std::make_shared<SerialList>(VeskCast::atAddedCommand(), std::make_shared<Func>([] {
                                        Vesk::customContainer()->addChildAt(PaintCanvasSprite::getInstance(), 0);
                                      }),
                                      std::make_shared<framework::command::AddChild>(
                                          Vesk::customUserInterfaceContainer(), _tool));
}

framework::command::CommandPtr PaintCast::atRemovedCommand() {
  auto list = std::make_shared<SerialList>();
  auto custom = Vesk::model().custom();
  if (custom->state() != CustomModel::STATE_STANDBY) {
    // The container moves back before the bar hides.
    list->addCommands(std::make_shared<Func>([] { Vesk::model().custom()->setState(CustomModel::STATE_STANDBY); }),
                      std::make_shared<framework::command::Wait>(0.2));
  }
  list->addCommands(VeskCast::atRemovedCommand());
  if (_tool) list->addCommands(_tool->getHideTween(), std::make_shared<framework::command::RemoveChild>(_tool));
  return list;
}

}  // namespace vesk::casts::custom::normal::paint

/*
 * Carries the drawn paint layer into the working print and stages the screen's canvas and tool
 * bar. create() hooks the OK, back and 3D preview actions and makes the bar, so it has to run
 * before atAddedCommand() puts that bar on the stage. Subclasses supply the bar, its hiding and
 * the canvas.
 */
#include "app/casts/custom/normal/LayerToolCast.h"

#include "app/Vesk.h"
#include "app/casts/custom/normal/ToolCastSteps.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/core/display/DisposableSprite.h"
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

namespace vesk::casts::custom::normal {

using framework::command::Func;
using framework::command::list::SerialList;
using models::custom::CustomModel;

LayerToolCast::LayerToolCast() { _composeHandler = framework::models::makeHandler([this] { compose(); }); }

LayerToolCast::~LayerToolCast() {
  // Covers an object that goes without destroy(); the flag keeps the handler, which holds a bare
  // this, from being removed twice.
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
}

void LayerToolCast::create() {
  VeskCast::create();
  offerTutorial();
  onTrigerdOk = [this] {
    auto custom = Vesk::model().custom();
    if (custom->panelShowing()) return;
    // The layer is drawn before the scene change starts, as leaving takes this screen down.
    compose();
    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/filter")->execute();
  };
  Vesk::model().custom()->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = true;
  _bar = makeBar();
  _bar->setPosition(Vesk::stageWidth() / 2, Vesk::stageHeight() - 75);
  onTrigerdBack = ToolCastSteps::back;
}

void LayerToolCast::compose() {
  // Reads the model's current bitmap on each call, so the print gets the latest strokes.
  auto custom = Vesk::model().custom();
  custom->drawBitmapData(*custom->paint()->bitmapData(), 1);
}

void LayerToolCast::destroy() {
  // Unhooked first, so a preview event cannot call compose() on a screen being torn down.
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = false;
  VeskCast::destroy();
  _bar.reset();
}

framework::command::CommandPtr LayerToolCast::atAddedCommand() {
  // The canvas is fetched when the list is built, and the step keeps it alive until it runs. Index
  // 0 puts it below the container's other children.
  auto shown = canvas();
  return std::make_shared<SerialList>(
      VeskCast::atAddedCommand(),
      std::make_shared<Func>([shown] { Vesk::customContainer()->addChildAt(shown, 0); }),
      std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), _bar), afterBarAdded());
}

framework::command::CommandPtr LayerToolCast::atRemovedCommand() {
  auto list = std::make_shared<SerialList>();
  // The container moves back before the bar hides.
  ToolCastSteps::returnToStandby(*list);
  list->addCommands(VeskCast::atRemovedCommand());
  // The bar hides before it is removed, or its hiding would not be seen. Without a bar both steps
  // are left out.
  if (_bar) list->addCommands(hideBar(), std::make_shared<framework::command::RemoveChild>(_bar));
  return list;
}

}  // namespace vesk::casts::custom::normal

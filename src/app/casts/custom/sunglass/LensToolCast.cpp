/*
 * Gives the lens tools one shared screen flow and leaves what differs to virtual hooks such as
 * compose(), canvas() and makeBar(). create() wires finish, back and the preview trigger and then
 * builds the bar, so it has to run before the enter and leave commands are asked for. Finish and
 * the preview trigger both go through compose(), but only finish goes on to commit and change
 * scene.
 */
#include "app/casts/custom/sunglass/LensToolCast.h"

#include "app/Vesk.h"
#include "app/casts/custom/sunglass/SunglassCast.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/DisposableSprite.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/events/CustomEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::casts::custom::sunglass {

using framework::command::Func;
using framework::command::list::SerialList;
using models::custom::CustomModel;

// The handler is kept as a member because add and remove must be given the same object. It calls
// compose() later, through the virtual table, so the concrete tool's version runs.
LensToolCast::LensToolCast() { _composeHandler = framework::models::makeHandler([this] { compose(); }); }

LensToolCast::~LensToolCast() {
  // Covers a screen that is dropped without destroy(); the flag stops a second removal after
  // destroy() has already done it.
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
}

void LensToolCast::create() {
  VeskCast::create();
  onTrigerdOk = [this] {
    auto custom = Vesk::model().custom();
    if (okBlocked() || custom->panelShowing()) return;
    custom->setState(CustomModel::STATE_STANDBY);
    // The order matters: compose() draws the work into the edit print, the next call commits that
    // print, and afterCommit() may then empty the layer the work was drawn from.
    compose();
    custom->drawEditDataToFixData();
    afterCommit();
    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/part/index")->execute();
  };
  onTrigerdBack = [this] {
    if (SunglassCast::closePreview()) return;
    // The question can outlive this screen, so its callback holds a weak pointer. If the screen is
    // gone by then, onLeave() is skipped but askLeave() still goes back.
    std::weak_ptr<LensToolCast> weak = sharedAs<LensToolCast>();
    SunglassCast::askLeave([weak] {
      if (auto self = weak.lock()) self->onLeave();
    });
  };
  Vesk::model().custom()->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = true;
  // makeBar() is pure virtual here, so it is called from create() and not from the constructor,
  // where the concrete tool's override could not be reached yet.
  _bar = makeBar();
  _bar->setPosition(Vesk::stageWidth() / 2, Vesk::stageHeight() - 75);
}

void LensToolCast::destroy() {
  if (_listening) Vesk::model().custom()->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listening = false;
  VeskCast::destroy();
  _bar.reset();
}

framework::command::CommandPtr LensToolCast::atAddedCommand() {
  // The canvas is fetched now and captured by value, so the step that adds it does not need this
  // object.
  auto shown = canvas();
  return std::make_shared<SerialList>(
      VeskCast::atAddedCommand(), std::make_shared<Func>([shown] { Vesk::customContainer()->addChildAt(shown, 0); }),
      entryCommand(), std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), _bar));
}

framework::command::CommandPtr LensToolCast::atRemovedCommand() {
  auto shown = canvas();
  // hideBar() is called while the list is being built, and the tools' overrides dereference the
  // bar, hence the test. The bar's hide step comes before the canvas and the bar are taken off.
  return std::make_shared<SerialList>(VeskCast::atRemovedCommand(), _bar ? hideBar() : nullptr,
                                      std::make_shared<Func>([shown] { shown->removeFromParent(); }),
                                      _bar ? std::make_shared<framework::command::RemoveChild>(_bar) : nullptr);
}

}  // namespace vesk::casts::custom::sunglass

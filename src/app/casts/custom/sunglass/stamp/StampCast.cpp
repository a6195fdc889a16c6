/*
 * Supplies the stamp tool's part of the lens screen flow and adds a dust box that slides in at the
 * bottom edge. The collaboration model sends the events: one handler moves the box by the
 * outside-area flag, the other switches its frame by the delete-area flag. listen() pairs every
 * add with a remove, and create(), destroy() and the destructor go through it. The enter command
 * is built here in full, because the dust box and the stamp load belong between the canvas and the
 * bar.
 */
#include "app/casts/custom/sunglass/stamp/StampCast.h"

#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/Loading.h"
#include "app/display/custom/sunglass/stamp/CollaborationStamp.h"
#include "app/display/custom/sunglass/stamp/StampCanvasSprite.h"
#include "app/display/custom/sunglass/stamp/StampTool.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::custom::sunglass::stamp {

using display::custom::sunglass::stamp::CollaborationStamp;
using display::custom::sunglass::stamp::StampCanvasSprite;
using display::custom::sunglass::stamp::StampTool;
using framework::command::Func;
using framework::command::list::SerialList;
using models::custom::normal::CollaborationModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// How far below the bottom edge the box is parked while out of use.
constexpr double DUST_HEIGHT = 225;
}

StampCast::StampCast() {
  _slideHandler = framework::models::makeHandler([this] { slideDust(); });
  // Frame 2 shows while a stamp is over the delete area and frame 1 otherwise.
  _openHandler = framework::models::makeHandler([this] {
    if (_dust) _dust->gotoAndStop(Vesk::model().collaboration()->isDeleteArea() ? 2 : 1);
  });
}

StampCast::~StampCast() { listen(false); }

void StampCast::listen(bool on) {
  // Makes repeated calls harmless: the destructor's listen(false) does nothing when destroy() has
  // already run or create() never did.
  if (on == _listening) return;
  _listening = on;
  auto c = Vesk::model().collaboration();
  // These events share one handler, as it reads the current flag from the model and does not need
  // to know which event came.
  const char* slides[] = {CollaborationModel::CHANGE_OUTSIDE_AREA, CollaborationStamp::STAMP_DELETED,
                          "collaboration_pattern_fit"};
  for (const char* type : slides) {
    if (on) c->add(type, _slideHandler);
    else c->remove(type, _slideHandler);
  }
  if (on) c->add(CollaborationModel::CHANGE_DELETE_AREA, _openHandler);
  else c->remove(CollaborationModel::CHANGE_DELETE_AREA, _openHandler);
}

void StampCast::create() {
  LensToolCast::create();
  _dust = runtime::artwork::ArtworkLibrary::instance().create("StampDustAsset");
  _dust->gotoAndStop(1);
  // The box must not take touches away from the stamps dragged over it.
  _dust->setTouchable(false);
  // Starts in the parked place, so the first slide has the full way to go.
  _dust->setPosition(Vesk::stageWidth() / 2, Vesk::stageHeight() + DUST_HEIGHT);
  listen(true);
}

void StampCast::destroy() {
  listen(false);
  LensToolCast::destroy();
}

void StampCast::slideDust() {
  if (!_dust) return;
  const bool outside = Vesk::model().collaboration()->isOutsideArea();
  // With a stage height of 1000 the box moves to y 1000 while a stamp is outside the area and back
  // to 1225 when none is. The target is absolute, so a repeated event asks for the same place
  // again.
  Tweens::to(_dust, {{"y", Vesk::stageHeight() + (outside ? 0 : DUST_HEIGHT)}}, 0.2, Easing::cubicOut)->play();
}

std::shared_ptr<StampTool> StampCast::tool() const { return std::dynamic_pointer_cast<StampTool>(bar()); }

void StampCast::compose() { StampTool::render(); }

std::shared_ptr<core::display::DisposableSprite> StampCast::makeBar() { return std::make_shared<StampTool>(); }

framework::command::CommandPtr StampCast::hideBar() { return tool()->getHideTween(); }

std::shared_ptr<runtime::display::DisplayObject> StampCast::canvas() { return StampCanvasSprite::getInstance(); }

bool StampCast::okBlocked() const {
  // The touch test comes first, so layeringRefused() is not asked while a stamp is still under a
  // finger.
  if (Vesk::model().collaboration()->isTouching) return true;
  return StampTool::layeringRefused();
}

void StampCast::afterCommit() {
  // The stamps are recorded before settle() finishes the work on them.
  StampTool::record();
  StampTool::settle(false);
}

framework::command::CommandPtr StampCast::atAddedCommand() {
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration->tempPsGroupData();
  auto dust = _dust;
  // Starts from VeskCast's command and not LensToolCast's, which would add the bar before the
  // stamps are loaded. The dust box is added ahead of the bar and so lies under it.
  auto list = std::make_shared<SerialList>(
      VeskCast::atAddedCommand(),
      std::make_shared<Func>([] { Vesk::customContainer()->addChildAt(StampCanvasSprite::getInstance(), 0); }),
      std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), _dust));
  // Without a set no load is started, so waiting for its answer would hold up the list for good;
  // the bar is then added straight away.
  if (set) {
    std::weak_ptr<datas::custom::collaboration::PsGroupData> weakSet = set;
    // Listening is listed before loading so that an answer sent during loadStamps() is still
    // caught.
    list->addCommands(std::make_shared<framework::command::list::ParallelList>(
        std::make_shared<framework::command::Listen>(collaboration, events::VeskEvent::COLLABORATION_STAMP_THUMBS_LOAD_COMPLETE),
        std::make_shared<Func>([weakSet] {
          display::Loading::show();
          display::Loading::setProgress(0.5);
          if (auto s = weakSet.lock()) s->loadStamps();
        })));
  }
  // These steps run with or without a set. The overlay stays up until the bar is in place.
  list->addCommands(std::make_shared<Func>([] { display::Loading::setProgress(1); }),
                    std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), bar()),
                    std::make_shared<Func>([] { display::Loading::hide(); }));
  return list;
}

framework::command::CommandPtr StampCast::atRemovedCommand() {
  auto dust = _dust;
  // The box is captured by value and leaves last, after the base list has taken off the canvas and
  // the bar.
  return std::make_shared<SerialList>(LensToolCast::atRemovedCommand(), std::make_shared<Func>([dust] {
                                        if (dust) dust->removeFromParent();
                                      }));
}

}  // namespace vesk::casts::custom::sunglass::stamp

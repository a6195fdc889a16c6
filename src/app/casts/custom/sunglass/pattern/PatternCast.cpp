/*
 * Supplies the pattern tool's part of the lens screen flow and loads the patterns of the set in
 * work on entry. The set, the touch flag and the panel's scroll position live in the collaboration
 * model, while composing and finishing are passed on to static methods of PatternTool. On the way
 * out the canvas and bar come off first, and the pattern images are unloaded last.
 */
#include "app/casts/custom/sunglass/pattern/PatternCast.h"

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/Loading.h"
#include "app/display/custom/sunglass/pattern/PatternCanvasSprite.h"
#include "app/display/custom/sunglass/pattern/PatternTool.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"

namespace vesk::casts::custom::sunglass::pattern {

using display::custom::sunglass::pattern::PatternCanvasSprite;
using display::custom::sunglass::pattern::PatternTool;
using framework::command::Func;

void PatternCast::create() {
  LensToolCast::create();
  Vesk::model().setBackButtonEnabled(true);
}

void PatternCast::destroy() {
  LensToolCast::destroy();
  // The canvas sprite is a shared instance that outlives this screen, so it is cleared here or the
  // pattern would still be on it at the next visit.
  PatternCanvasSprite::getInstance()->clear();
}

std::shared_ptr<PatternTool> PatternCast::tool() const { return std::dynamic_pointer_cast<PatternTool>(bar()); }

void PatternCast::compose() { PatternTool::compose(); }

std::shared_ptr<core::display::DisposableSprite> PatternCast::makeBar() { return std::make_shared<PatternTool>(); }

framework::command::CommandPtr PatternCast::hideBar() { return tool()->getHideTween(); }

std::shared_ptr<runtime::display::DisplayObject> PatternCast::canvas() { return PatternCanvasSprite::getInstance(); }

// While a finger is on the pattern its placement may still change, so finish is refused until the
// touch ends.
bool PatternCast::okBlocked() const { return Vesk::model().collaboration()->isTouching; }

void PatternCast::afterCommit() { PatternTool::finishWork(); }

// Only a confirmed back resets the choice: after "no" the placed pattern is still the chosen one.
void PatternCast::onLeave() {
  auto collaboration = Vesk::model().collaboration();
  // Index -1 stands for no chosen pattern. The set can be null, but the scroll position is put
  // back to the top either way.
  if (auto set = collaboration->tempPsGroupData()) set->setIndex(-1);
  collaboration->panelScrollY = 0;
}

framework::command::CommandPtr PatternCast::entryCommand() {
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration->tempPsGroupData();
  // Without a set in work there is nothing to list, and no answer would come.
  if (!set) return nullptr;
  // The load step holds the set weakly, so a waiting command does not keep it alive; if the set
  // has gone, nothing is loaded.
  std::weak_ptr<datas::custom::collaboration::PsGroupData> weakSet = set;
  // The listener is listed ahead of the load in the parallel list, so that an answer sent during
  // loadPatterns() is not missed. The overlay is hidden in the outer serial list, after both the
  // answer and the load step are done.
  return std::make_shared<framework::command::list::SerialList>(
      std::make_shared<framework::command::list::ParallelList>(
          std::make_shared<framework::command::Listen>(collaboration, events::VeskEvent::COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE),
          std::make_shared<Func>([weakSet] {
            display::Loading::show();
            display::Loading::setProgress(0.5);
            if (auto s = weakSet.lock()) s->loadPatterns();
          })),
      std::make_shared<Func>([] { display::Loading::hide(); }));
}

framework::command::CommandPtr PatternCast::atRemovedCommand() {
  // Unloading comes after the base list, when the canvas that may show one of these images is
  // already off the stage.
  return std::make_shared<framework::command::list::SerialList>(
      LensToolCast::atRemovedCommand(),
      std::make_shared<Func>([] { Vesk::model().collaboration()->unloadPatterns(); }));
}

}  // namespace vesk::casts::custom::sunglass::pattern

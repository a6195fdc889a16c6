/*
 * Lets the user place a collaboration pattern on the shared canvas and commits it to the design.
 * Arrival puts the canvas on the stage, loads the thumbnails of the chosen set, adds the tool and
 * loads a starting pattern. OK records the pattern, draws it and goes to the part index, while
 * back leaves without recording. destroy() empties the canvas, which is a single instance that
 * outlives this screen, and the removal steps unload the patterns.
 */
#include "app/casts/custom/normal/collaboration/CollaborationPatternCast.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/Loading.h"
#include "app/display/custom/normal/collaboration/CollaborationCanvasSprite.h"
#include "app/display/custom/normal/collaboration/CollaborationPattern.h"
#include "app/display/custom/normal/collaboration/CollaborationPatternTool.h"
#include "app/display/tutorial/CollaborationTutorial.h"
#include "app/events/CustomEvent.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"

namespace vesk::casts::custom::normal::collaboration {

using display::custom::normal::collaboration::CollaborationCanvasSprite;
using display::custom::normal::collaboration::CollaborationPatternTool;
using framework::command::Func;
using framework::command::list::SerialList;
using models::custom::CustomModel;

CollaborationPatternCast::CollaborationPatternCast() {
  // Holds a bare this, so the destructor has to unhook it through listen(false).
  _composeHandler = framework::models::makeHandler([this] {
    Vesk::model().setBackButtonEnabled(true);
    compose();
  });
}

CollaborationPatternCast::~CollaborationPatternCast() { listen(false); }

void CollaborationPatternCast::listen(bool on) {
  // Removes the handler from the very model it was added to, even if the global model has another
  // design by now. Removing first also means that calling listen(true) twice leaves one
  // registration, and the weak pointer does not keep an old design alive.
  if (auto custom = _listened.lock()) custom->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listened.reset();
  if (!on) return;
  auto custom = Vesk::model().custom();
  custom->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  _listened = custom;
}

void CollaborationPatternCast::create() {
  VeskCast::create();
  _tool = std::make_shared<CollaborationPatternTool>();
  // Rounded down to a whole pixel: a stage width of 375 gives 187, not 187.5.
  _tool->setPosition(std::floor(Vesk::stageWidth() / 2.0), Vesk::stageHeight() - 75);
  Vesk::model().setBackButtonEnabled(true);
  onTrigerdOk = [this] { ok(); };
  onTrigerdBack = [this] { back(); };
  listen(true);
}

void CollaborationPatternCast::compose() {
  auto custom = Vesk::model().custom();
  custom->drawBitmapDataForCollaboration(*CollaborationCanvasSprite::getInstance(), custom->contentToOutputScale());
}

void CollaborationPatternCast::ok() {
  auto& model = Vesk::model();
  auto collaboration = model.collaboration();
  // A finger still on the canvas makes OK do nothing, so a pattern is not committed in mid-drag.
  if (collaboration->isTouching) return;
  auto custom = model.custom();
  auto canvas = CollaborationCanvasSprite::getInstance();
  // Kept in a local because it is used again after the scene change, to reset its index.
  auto set = collaboration->tempPsGroupData();
  auto pattern = canvas->pattern();
  if (pattern && set) {
    // A pattern still gliding into its rule is committed where the glide ends.
    pattern->finishFitting();
    // Recorded for the part being edited, then composed, and only then is the edit data drawn to
    // the fixed data, which would otherwise miss this pattern.
    collaboration->usePsData()->addCollaborationPattern(custom->editPart(), pattern->data()->patternId());
    model.setBackButtonEnabled(true);
    compose();
    custom->drawEditDataToFixData();
    // The part index draws the design's copyright.
    collaboration->setSelectedPsGroupData(set);
  } else {
    // Nothing on the canvas: nothing to record or commit, and the design keeps its set.
    runtime::core::Log::info(NO_PATTERN_LOG);
  }
  // Reached with or without a pattern, so OK leaves the screen either way.
  std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/part/index")->execute();
  if (set) set->setIndex(-1);
  collaboration->panelScrollY = 0;
}

// Tries again about every 16.7 ms until the scene change has ended, then goes back. It takes a
// weak pointer, so a waiting retry neither keeps the screen alive nor touches one that is gone.
void CollaborationPatternCast::leaveWhenSettled(std::weak_ptr<CollaborationPatternCast> weak) {
  auto cast = weak.lock();
  auto manager = Vesk::manager();
  if (!cast || !manager) return;
  // The tool's own arrival is still under way: go once it has ended.
  if (manager->isTransition()) {
    // Without a running main loop there is no retry and the call simply ends.
    if (runtime::core::MainLoop::hasCurrent())
      runtime::core::MainLoop::current().setTimeout(1000.0 / 60, [weak] { leaveWhenSettled(weak); });
    return;
  }
  // The user may have moved on during the wait; going back from another scene would then skip a
  // step of the history.
  if (manager->path() != "custom/collaboration_pattern") return;
  cast->back();
}

void CollaborationPatternCast::back() {
  auto custom = Vesk::model().custom();
  if (custom->view3d()->isShowing()) {
    custom->view3d()->hide();
    custom->setState(CustomModel::STATE_STANDBY);
    // Nothing is reset here, as the user stays in the tool with the pattern still on the canvas.
    return;
  }
  auto manager = Vesk::manager();
  // A reference, so the pops change the manager's own history. Only entries at the end go: with
  // "a", "pattern_detail", "b", "pattern_detail" the last one is dropped and the search stops at
  // "b".
  auto& history = manager->history();
  while (!history.empty() && history.back().find("pattern_detail") != std::string::npos) history.pop_back();
  manager->gotoHistoryBack();
  auto collaboration = Vesk::model().collaboration();
  // The same reset as after OK, so neither the set's index nor the panel's scroll position carries
  // over to the next visit.
  if (auto set = collaboration->tempPsGroupData()) set->setIndex(-1);
  collaboration->panelScrollY = 0;
}

void CollaborationPatternCast::destroy() {
  listen(false);
  // Without this the next user of the shared canvas would find the old pattern on it.
  CollaborationCanvasSprite::getInstance()->clear();
  VeskCast::destroy();
  _tool.reset();
}

framework::command::CommandPtr CollaborationPatternCast::atAddedCommand() {
  auto collaboration = Vesk::model().collaboration();
  // Read once while the list is built; with no set the loading steps are left out and the tool
  // appears at once.
  auto set = collaboration->tempPsGroupData();
  auto list = std::make_shared<SerialList>(VeskCast::atAddedCommand(), std::make_shared<Func>([] {
                                             Vesk::customContainer()->addChildAt(CollaborationCanvasSprite::getInstance(), 0);
                                           }));
  if (set) {
    // Weak, so the waiting steps keep neither the set nor the screen alive.
    std::weak_ptr<datas::custom::collaboration::PsGroupData> weakSet = set;
    std::weak_ptr<CollaborationPatternCast> weakCast = sharedAs<CollaborationPatternCast>();
    // The listener stands before the load in the parallel list, so a load that finishes at once is
    // still heard. The progress goes from 0.5 to 1 when the thumbnails are in.
    list->addCommands(
        std::make_shared<Func>([] {
          display::Loading::show();
          display::Loading::setProgress(0.5);
        }),
        std::make_shared<framework::command::list::ParallelList>(
            std::make_shared<framework::command::Listen>(collaboration,
                                                         events::VeskEvent::COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE),
            std::make_shared<Func>([weakSet, weakCast] {
              // Cancel on the missing-thumbnail alert leaves the tool as its back does.
              if (auto s = weakSet.lock()) s->loadPatterns([weakCast] { leaveWhenSettled(weakCast); });
            })),
        std::make_shared<Func>([] { display::Loading::setProgress(1); }));
  }
  list->addCommands(std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), _tool));
  if (set) {
    std::weak_ptr<datas::custom::collaboration::PsGroupData> weakSet = set;
    // Comes after the tool is added, so the loading display covers the stage until the tool is
    // there.
    list->addCommands(std::make_shared<Func>([weakSet] {
      display::Loading::hide();
      // A set without patterns opens empty.
      if (auto s = weakSet.lock())
        if (auto first = s->getPatternAt(-1)) first->load();
    }));
  }
  list->addCommands(std::make_shared<Func>([] { std::make_shared<display::tutorial::CollaborationTutorial>()->appendToStage(); }));
  return list;
}

framework::command::CommandPtr CollaborationPatternCast::atRemovedCommand() {
  auto list = std::make_shared<SerialList>(VeskCast::atRemovedCommand());
  // Skipped when destroy() has already dropped the tool.
  if (_tool) list->addCommands(std::make_shared<framework::command::RemoveChild>(_tool));
  // Last in the list, so the tool is off the stage before the patterns it shows are unloaded.
  list->addCommands(std::make_shared<Func>([] { Vesk::model().collaboration()->unloadPatterns(); }));
  return list;
}

}  // namespace vesk::casts::custom::normal::collaboration

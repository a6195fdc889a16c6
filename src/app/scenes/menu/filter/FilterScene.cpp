/*
 * Brings a new effect menu onto the stage for each visit and slides it in and out. create() must
 * run before the load command is asked for, since that uses the menu without a null check. The
 * lists keep their own pointer to the menu, so destroy() can drop the member.
 */
#include "app/scenes/menu/filter/FilterScene.h"

#include "app/Vesk.h"
#include "app/display/menu/filter/FilterSprite.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/utils/TweenUtil.h"
#include "runtime/display/Stage.h"

namespace vesk::scenes::menu::filter {

using display::menu::filter::FilterSprite;
using framework::command::CommandPtr;

FilterScene::FilterScene() : VeskSceneObject("filter", "scrollContainer", "") {
  // A back press during a transition is ignored, so it can't start a second scene change on top of
  // the first.
  _backHandler = framework::models::makeHandler([] {
    if (Vesk::manager()->isTransition()) return;
    Vesk::manager()->gotoHistoryBack();
  });
}

void FilterScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.custom()->setStep(3);
  _menu = std::make_shared<FilterSprite>();
  model.setOkButtonEnabled(false);
  model.setBackButtonEnabled(true);
  model.setMenuButtonEnabled(false);
  model.add(events::VeskEvent::TRIGRERD_BACK, _backHandler);
}

void FilterScene::destroy() {
  // The handler is kept as a member so that the same object added in create() can be removed here.
  Vesk::model().remove(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  VeskSceneObject::destroy();
  _menu.reset();
}

CommandPtr FilterScene::atSceneLoadCommand() {
  auto menu = _menu;
  // The menu waits one stage width outside before it is added: on the left when coming back in
  // history, on the right otherwise.
  menu->setX(Vesk::manager()->fromHistoryBack() ? -Vesk::stageWidth() : Vesk::stageWidth());
  auto list = std::make_shared<framework::command::list::SerialList>(VeskSceneObject::atSceneLoadCommand());
  list->addCommands([menu] {
    if (auto stage = Vesk::stage()) stage->addChild(menu);
  });
  list->addCommands(utils::TweenUtil::getInitTransitionTweenCommand({menu}));
  return list;
}

CommandPtr FilterScene::atSceneUnloadCommand() {
  auto menu = _menu;
  auto list = std::make_shared<framework::command::list::SerialList>();
  if (menu) {
    list->addCommands(utils::TweenUtil::getGotoTransitionCommand({menu}));
    // The menu is a child of the stage and not of content(), so the list takes it off itself,
    // after the transition.
    list->addCommands([menu] { menu->removeFromParent(); });
  }
  list->addCommands(VeskSceneObject::atSceneUnloadCommand());
  return list;
}

}  // namespace vesk::scenes::menu::filter

/*
 * Slides the tool menu in and out over the stage and drops the work of the last tool once the menu
 * is in place. The menu is made when the first load command is built and is kept after destroy(),
 * so later visits skip the loading display. Its null state is what tells the first visit from the
 * others.
 */
#include "app/scenes/menu/type/TypeScene.h"

#include "app/Vesk.h"
#include "app/display/Loading.h"
#include "app/display/menu/type/MenuTypeSprite.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/normal/StampModel.h"
#include "app/utils/TweenUtil.h"
#include "runtime/display/Stage.h"

namespace vesk::scenes::menu::type {

using display::menu::type::MenuTypeSprite;
using framework::command::CommandPtr;
using framework::command::Func;
using framework::command::Wait;

TypeScene::TypeScene() : VeskSceneObject("type", "scrollContainer", "") {
  // Kept as a member because create() and destroy() have to add and remove the same handler
  // object.
  _backHandler = framework::models::makeHandler([] { Vesk::manager()->gotoHistoryBack(); });
}

void TypeScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.custom()->setStep(2);
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(false);
  model.setMenuButtonEnabled(false);
  model.add(events::VeskEvent::TRIGRERD_BACK, _backHandler);
}

void TypeScene::destroy() {
  Vesk::model().remove(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  VeskSceneObject::destroy();
}

CommandPtr TypeScene::atSceneLoadCommand() {
  const bool first = !_menu;
  if (first) _menu = std::make_shared<MenuTypeSprite>();
  auto menu = _menu;
  // Set on each visit, as the same sprite is used again: one stage width to the left when coming
  // back in history, to the right otherwise.
  menu->setX(Vesk::manager()->fromHistoryBack() ? -Vesk::stageWidth() : Vesk::stageWidth());
  const auto addMenu = [menu] {
    if (auto stage = Vesk::stage()) stage->addChild(menu);
  };
  auto list = std::make_shared<framework::command::list::SerialList>();
  if (first) {
    list->addCommands([] {
      display::Loading::show();
      display::Loading::setProgress(0.3);
    });
    // The progress values are fixed steps, not measured work. The menu joins the stage between 0.5
    // and 0.8, still under the loading display, and the waits add up to 0.1 + 0.2 + 0.4 = 0.7
    // before it is hidden and the slide begins.
    list->addCommands(std::make_shared<Wait>(0.1), [] { display::Loading::setProgress(0.5); }, addMenu,
                      [] { display::Loading::setProgress(0.8); }, std::make_shared<Wait>(0.2),
                      [] { display::Loading::setProgress(0.9); }, std::make_shared<Wait>(0.4), [] {
                        display::Loading::setProgress(1);
                        display::Loading::hide();
                      });
  } else {
    list->addCommands(addMenu);
  }
  list->addCommands(utils::TweenUtil::getInitTransitionTweenCommand({menu}));
  // Runs after the slide, so the canvas is there until the menu has come in. Coming back to this
  // menu from a tool therefore discards its paint and stamps, while a return from FilterScene to
  // the tool doesn't pass through here.
  list->addCommands([] {
    auto custom = Vesk::model().custom();
    custom->removeCanvas();
    custom->paint()->clear();
    custom->stamp()->clear();
  });
  return list;
}

CommandPtr TypeScene::atSceneUnloadCommand() {
  auto menu = _menu;
  auto list = std::make_shared<framework::command::list::SerialList>();
  // No load command was built yet, so there is nothing to take off the stage and the list stays
  // empty.
  if (!menu) return list;
  list->addCommands(utils::TweenUtil::getGotoTransitionCommand({menu}));
  // Only the stage lets go of the menu; _menu still holds it for the next visit.
  list->addCommands([menu] { menu->removeFromParent(); });
  return list;
}

}  // namespace vesk::scenes::menu::type

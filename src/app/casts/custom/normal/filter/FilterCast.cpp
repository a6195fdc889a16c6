/*
 * Keeps one effect menu sprite on the custom UI layer while the screen is up. create() builds it,
 * the added and removed commands attach and detach it after the base class's own steps, and
 * destroy() drops this cast's reference.
 */
#include "app/casts/custom/normal/filter/FilterCast.h"

#include "app/Vesk.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/menu/filter/FilterSprite.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"

namespace vesk::casts::custom::normal::filter {

using framework::command::Func;
using framework::command::list::SerialList;

void FilterCast::create() {
  VeskCast::create();
  _menu = std::make_shared<display::menu::filter::FilterSprite>();
  onTrigerdBack = [] { Vesk::manager()->gotoHistoryBack(); };
}

void FilterCast::destroy() {
  VeskCast::destroy();
  _menu.reset();
}

framework::command::CommandPtr FilterCast::atAddedCommand() {
  // The step holds its own reference to the menu, so it still works if destroy() has reset _menu
  // by the time it runs; a null menu is skipped.
  auto menu = _menu;
  return std::make_shared<SerialList>(VeskCast::atAddedCommand(), std::make_shared<Func>([menu] {
                                        if (menu) Vesk::customUserInterfaceContainer()->addChild(menu);
                                      }));
}

framework::command::CommandPtr FilterCast::atRemovedCommand() {
  auto menu = _menu;
  return std::make_shared<SerialList>(VeskCast::atRemovedCommand(), std::make_shared<Func>([menu] {
                                        if (menu) menu->removeFromParent();
                                      }));
}

}  // namespace vesk::casts::custom::normal::filter

/*
 * Runs the preview screen by tying the gallery's 3D frame to the time the screen is shown. create
 * makes the menu bar, the added command shows the frame while the bar slides in, and the removed
 * command hides the frame again. The frame belongs to the gallery model, so it is fetched anew
 * each time and may be null.
 */
#include "app/casts/gallery/preview/PreviewCast.h"

#include "app/Vesk.h"
#include "app/casts/gallery/preview/MenuCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::gallery::preview {

using framework::command::list::ParallelList;
using framework::command::list::SerialList;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<models::custom::view3d::View3dModel> galleryView3d() {
  auto gallery = Vesk::model().galleryModel();
  return gallery ? gallery->view3d() : nullptr;
}

// Both the back action and the removed command call this; the isShowing test skips a frame that is
// already down.
void hideIfShowing() {
  auto view3d = galleryView3d();
  if (view3d && view3d->isShowing()) view3d->hide();
}

// The bottom of the visible content, in the preview's space below the header.
double visibleBottom() { return Vesk::stageHeight() - Vesk::headerHeight(); }
}  // namespace

PreviewCast::PreviewCast() {
  onTrigerdBack = [] {
    hideIfShowing();
    if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
  };
}

void PreviewCast::create() {
  VeskCast::create();
  _menu = std::make_shared<MenuCast>();
}

void PreviewCast::destroy() {
  VeskCast::destroy();
  _menu.reset();
}

framework::command::CommandPtr PreviewCast::atAddedCommand() {
  auto menu = _menu;
  // The bar's top starts on the bottom edge, so it is out of view at first.
  menu->setY(visibleBottom());
  auto list = std::make_shared<ParallelList>();
  list->addCommands(std::make_shared<framework::command::Func>([] {
    if (auto view3d = galleryView3d()) view3d->show();
  }));
  // The bar must be added before it slides, hence the serial list inside the parallel one. With a
  // visible bottom of 1700 it moves from 1700 to 1700 - 287 = 1413.
  list->addCommands(std::make_shared<SerialList>(
      std::make_shared<framework::command::AddChild>(sharedAs<runtime::display::DisplayObjectContainer>(), menu),
      std::make_shared<framework::command::PlayTween>(
          Tweens::to(menu, {{"y", visibleBottom() - MenuCast::HEIGHT}}, 1.2, Easing::expoOut))));
  return list;
}

framework::command::CommandPtr PreviewCast::atRemovedCommand() {
  auto menu = _menu;
  auto list = std::make_shared<ParallelList>();
  list->addCommands(std::make_shared<framework::command::PlayTween>(
      Tweens::delay(Tweens::to(menu, {{"y", Vesk::stageHeight()}}, 0.4, Easing::cubicIn), 0.2)));
  // Leaving by another way than the back action still has to hide the frame.
  list->addCommands(std::make_shared<framework::command::Func>([] { hideIfShowing(); }));
  list->addCommands(std::make_shared<framework::command::RemoveChild>(menu));
  return list;
}

}  // namespace vesk::casts::gallery::preview

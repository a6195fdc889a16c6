/*
 * Fills a scrolling list with a fixed set of rows bound to the gallery model's entries, and keeps
 * the scroll state in that model, not in the cast. create builds the rows, the added command puts
 * them on the stage, and enterFrame then moves the position and rebinds the rows through
 * updatePosition. The removed command stops the frames before destroy disposes of the rows.
 */
#include "app/casts/gallery/index/IndexCast.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/gallery/index/ItemCast.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "app/utils/TweenUtil.h"
#include "runtime/display/Sprite.h"

namespace vesk::casts::gallery::index {

using models::gallery::GalleryModel;

namespace {
constexpr const char* PREVIEW = "gallery/preview";

GalleryModel& gallery() { return *Vesk::model().galleryModel(); }
}  // namespace

IndexCast::IndexCast() {
  onTrigerdBack = [] {
    auto view3d = gallery().view3d();
    if (view3d && view3d->isShowing()) view3d->hide();
    auto manager = Vesk::manager();
    std::make_shared<framework::command::Goto>(manager, "mode")->execute();
    if (manager) manager->clearHistory();
  };
}

void IndexCast::create() {
  VeskCast::create();
  auto& model = gallery();
  model.isTouch = false;
  model.v = 0;
  model.viewHeight = makeContainer();
  // A list that fits in the view takes no drag; enterFrame turns the touches on once a further
  // page makes it taller.
  if (model.viewHeight >= model.height()) listenTouches(false);
  for (int k = 0; k < GalleryModel::ITEM_MAX; ++k) {
    // With 3 entries, the rows from index 3 on get null and hide themselves until an entry is
    // bound to them.
    auto entry = k < static_cast<int>(model.length()) ? model.dataList()[k] : nullptr;
    auto item = std::make_shared<ItemCast>(entry);
    item->setY(GalleryModel::SPACE * k);
    _items.push_back(item);
  }
  auto sdk = Vesk::sdk();
  if (sdk && !sdk->isOnline()) Vesk::model().alert(VeskStr::getStringById("007"), "");
  updatePosition();
}

void IndexCast::destroy() {
  for (auto& item : _items) item->dispose();
  _items.clear();
  disposeContainer();
  // A first row of 0 then differs from -1, so the next create releases far entries even when the
  // list opens at the same place.
  _shownFirst = -1;
  VeskCast::destroy();
}

framework::command::CommandPtr IndexCast::atAddedCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  auto self = sharedAs<runtime::display::DisplayObjectContainer>();
  list->addCommands(std::make_shared<framework::command::AddChild>(self, _container));
  for (auto& item : _items) list->addCommands(std::make_shared<framework::command::AddChild>(_container, item));
  auto manager = Vesk::manager();
  if (manager && manager->departurePath() == PREVIEW)
    list->addCommands(utils::TweenUtil::getInitTransitionTweenCommand({_container}));
  return list;
}

framework::command::CommandPtr IndexCast::atRemovedCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  // The command may run after the cast is gone; the weak pointer is checked before this is used.
  std::weak_ptr<runtime::events::EventDispatcher> weak = weak_from_this();
  list->addCommands(std::make_shared<framework::command::Func>([this, weak] {
    if (weak.lock()) startFrames(false);
  }));
  auto manager = Vesk::manager();
  if (manager && manager->destinationPath() == PREVIEW)
    list->addCommands(utils::TweenUtil::getGotoTransitionCommand({_container}));
  return list;
}

utils::ListDrag::State IndexCast::dragState() {
  auto& model = gallery();
  return {model.position, model.v, model.isTouch, model.positionMax()};
}

void IndexCast::enterFrame() {
  auto& model = gallery();
  if (model.v != 0) model.position += model.v;
  // Above the top the position halves on each frame, 40 to 20 to 10, and the speed loses half on
  // top of the usual tenth.
  if (model.position > 0) {
    model.position /= 2;
    model.v /= 2;
  }
  // Past the end, half of the overshoot goes per frame: with positionMax 1000, -1100 becomes
  // -1050. next() is called again on each frame that starts past the end.
  if (model.position < -model.positionMax()) {
    model.position += (-model.positionMax() - model.position) / 2;
    model.v /= 2;
    model.next();
    // A new page may make the list long enough to drag.
    if (model.viewHeight < model.height()) listenTouches(true);
  }
  updatePosition();
  model.v *= 0.9;
}

void IndexCast::updatePosition() {
  auto& model = gallery();
  const long first = placeRows(_items, model.dataList(), model.position, GalleryModel::SPACE);
  // Scrolling within the same first row releases nothing.
  if (first != _shownFirst) {
    _shownFirst = first;
    model.releaseFarFrom(first);
  }
}

}  // namespace vesk::casts::gallery::index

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
#include "app/utils/RowRecycler.h"
#include "app/utils/TweenUtil.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/TouchEvent.h"

namespace vesk::casts::gallery::index {

using models::gallery::GalleryModel;
using runtime::events::TouchEvent;

namespace {
constexpr const char* PREVIEW = "gallery/preview";

GalleryModel& gallery() { return *Vesk::model().galleryModel(); }
}  // namespace

IndexCast::IndexCast() {
  _touchListener = runtime::events::listenerFor<TouchEvent>([this](TouchEvent& e) { onTouch(e); });
  _frame = framework::utils::makeFrameFunction([this] { enterFrame(); });
  onTrigerdBack = [] {
    auto view3d = gallery().view3d();
    if (view3d && view3d->isShowing()) view3d->hide();
    auto manager = Vesk::manager();
    std::make_shared<framework::command::Goto>(manager, "mode")->execute();
    if (manager) manager->clearHistory();
  };
}

IndexCast::~IndexCast() {
  startFrames(false);
  listenTouches(false);
}

void IndexCast::create() {
  VeskCast::create();
  auto& model = gallery();
  model.isTouch = false;
  model.v = 0;
  const double top = Vesk::headerHeight();
  const double height = Vesk::stageHeight() - top;
  _container = std::make_shared<runtime::display::Sprite>();
  _container->setY(top);
  _container->setClipRect(runtime::geom::Rectangle{0, 0, Vesk::stageWidth(), height});
  model.viewHeight = height;
  listenTouches(true);
  if (model.viewHeight >= model.height()) listenTouches(false);
  for (int k = 0; k < GalleryModel::ITEM_MAX; ++k) {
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
  startFrames(false);
  listenTouches(false);
  for (auto& item : _items) item->dispose();
  _items.clear();
  if (_container) {
    _container->removeFromParent();
    _container->dispose();
  }
  _container.reset();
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
  std::weak_ptr<runtime::events::EventDispatcher> weak = weak_from_this();
  list->addCommands(std::make_shared<framework::command::Func>([this, weak] {
    if (weak.lock()) startFrames(false);
  }));
  auto manager = Vesk::manager();
  if (manager && manager->destinationPath() == PREVIEW)
    list->addCommands(utils::TweenUtil::getGotoTransitionCommand({_container}));
  return list;
}

void IndexCast::listenTouches(bool on) {
  if (!_container || on == _touchListening) return;
  _touchListening = on;
  if (on)
    _container->addEventListener(TouchEvent::TOUCH, _touchListener);
  else
    _container->removeEventListener(TouchEvent::TOUCH, _touchListener);
}

void IndexCast::startFrames(bool on) {
  if (on)
    framework::utils::EnterFrameUtil::addEnterFrameFunction(_frame);
  else
    framework::utils::EnterFrameUtil::removeEnterFrameFunction(_frame);
}

void IndexCast::onTouch(TouchEvent& event) {
  auto& model = gallery();
  switch (_drag.handle(event, _container.get(), {model.position, model.v, model.isTouch, model.positionMax()})) {
    case utils::ListDrag::Phase::Began:
      startFrames(false);
      break;
    case utils::ListDrag::Phase::Moved:
      updatePosition();
      break;
    case utils::ListDrag::Phase::Ended:
      startFrames(true);
      break;
    case utils::ListDrag::Phase::None:
      break;
  }
}

void IndexCast::enterFrame() {
  auto& model = gallery();
  if (model.v != 0) model.position += model.v;
  if (model.position > 0) {
    model.position /= 2;
    model.v /= 2;
  }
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
  const auto slots = utils::RowRecycler::place(model.position, GalleryModel::SPACE, GalleryModel::ITEM_MAX,
                                               model.length());
  for (std::size_t i = 0; i < _items.size() && i < slots.size(); ++i) {
    auto& item = _items[i];
    item->py = GalleryModel::SPACE * static_cast<double>(i) + model.position;
    item->setY(slots[i].y);
    item->setData(slots[i].index >= 0 ? model.dataList()[static_cast<std::size_t>(slots[i].index)] : nullptr);
  }
  const long first = utils::RowRecycler::firstIndex(model.position, GalleryModel::SPACE);
  if (first != _shownFirst) {
    _shownFirst = first;
    model.releaseFarFrom(first);
  }
}

}  // namespace vesk::casts::gallery::index

#include "app/casts/mypage/index/IndexCast.h"

#include "app/Vesk.h"
#include "app/casts/mypage/index/ItemCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/mypage/MypageModel.h"
#include "app/utils/RowRecycler.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/TouchEvent.h"

namespace vesk::casts::mypage::index {

using models::mypage::MypageModel;
using runtime::events::TouchEvent;

namespace {
MypageModel& mypage() { return *Vesk::model().mypageModel(); }
bool fits(const MypageModel& model) { return model.viewHeight >= model.dataList().size() * MypageModel::SPACE; }
}  // namespace

IndexCast::IndexCast() {
  _touchListener = runtime::events::listenerFor<TouchEvent>([this](TouchEvent& e) { onTouch(e); });
  _frame = framework::utils::makeFrameFunction([this] { enterFrame(); });
  _deleteHandler = framework::models::makeHandler([this] { onDelete(); });
  onTrigerdBack = [] {
    if (auto manager = Vesk::manager()) {
      manager->gotoScene("mode");
      manager->clearHistory();
    }
  };
}

IndexCast::~IndexCast() {
  startFrames(false);
  listenTouches(false);
  if (auto model = Vesk::model().mypageModel()) model->remove(MypageModel::DELETE, _deleteHandler);
}

void IndexCast::create() {
  VeskCast::create();
  auto& model = mypage();
  model.add(MypageModel::DELETE, _deleteHandler);
  model.isTouch = false;
  model.v = 0;
  model.position = 0;
  const double top = Vesk::headerHeight();
  const double height = Vesk::stageHeight() - top;
  _container = std::make_shared<runtime::display::Sprite>();
  _container->setY(top);
  _container->setClipRect(runtime::geom::Rectangle{0, 0, Vesk::stageWidth(), height});
  model.viewHeight = height;
  listenTouches(true);
  if (fits(model)) listenTouches(false);
  std::weak_ptr<runtime::events::EventDispatcher> weak = weak_from_this();
  for (int k = 0; k < MypageModel::ITEM_MAX; ++k) {
    auto record = k < static_cast<int>(model.dataList().size()) ? model.dataList()[k] : nullptr;
    auto item = std::make_shared<ItemCast>(record);
    item->setY(MypageModel::SPACE * k);
    item->onListTouch = [this, weak](bool on) {
      if (weak.lock() && _container) _container->setTouchable(on);
    };
    _items.push_back(item);
  }
  updatePosition();
}

void IndexCast::destroy() {
  startFrames(false);
  listenTouches(false);
  mypage().remove(MypageModel::DELETE, _deleteHandler);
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
  list->addCommands(
      std::make_shared<framework::command::AddChild>(sharedAs<runtime::display::DisplayObjectContainer>(), _container));
  for (auto& item : _items) list->addCommands(std::make_shared<framework::command::AddChild>(_container, item));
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
  auto& model = mypage();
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

void IndexCast::onDelete() {
  auto& model = mypage();
  if (fits(model)) {
    listenTouches(false);
    model.position = 0;
  }
  updatePosition();
}

void IndexCast::enterFrame() {
  auto& model = mypage();
  if (model.v != 0) model.position += model.v;
  if (model.position < -model.positionMax()) {
    model.v = 0;
    model.position += (-model.positionMax() - model.position) / 2;
  }
  if (model.position > 0) {
    model.v = 0;
    model.position = 0;
  }
  updatePosition();
  model.v *= 0.9;
}

void IndexCast::updatePosition() {
  auto& model = mypage();
  const auto& records = model.dataList();
  const auto slots = utils::RowRecycler::place(model.position, MypageModel::SPACE, MypageModel::ITEM_MAX, records.size());
  for (std::size_t i = 0; i < _items.size() && i < slots.size(); ++i) {
    auto& item = _items[i];
    item->py = MypageModel::SPACE * static_cast<double>(i) + model.position;
    item->setY(slots[i].y);
    item->setData(slots[i].index >= 0 ? records[static_cast<std::size_t>(slots[i].index)] : nullptr);
  }
  const long first = utils::RowRecycler::firstIndex(model.position, MypageModel::SPACE);
  if (first != _shownFirst) {
    _shownFirst = first;
    model.releaseFarFrom(first);
  }
}

}  // namespace vesk::casts::mypage::index

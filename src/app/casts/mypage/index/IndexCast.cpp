/*
 * Scrolls a long list of saved designs with a fixed set of rows that are placed again as the
 * position changes. The scroll state (position, speed, touch) lives in the shared model, where
 * dragState() hands it to the drag code and enterFrame() moves it on. Deletions arrive as a model
 * event and end in updatePosition(), which gives the rows their records.
 */
#include "app/casts/mypage/index/IndexCast.h"

#include "app/Vesk.h"
#include "app/casts/mypage/index/ItemCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/mypage/MypageModel.h"
#include "runtime/display/Sprite.h"

namespace vesk::casts::mypage::index {

using models::mypage::MypageModel;

namespace {
MypageModel& mypage() { return *Vesk::model().mypageModel(); }
bool fits(const MypageModel& model) { return model.viewHeight >= model.dataList().size() * MypageModel::SPACE; }
}  // namespace

IndexCast::IndexCast() {
  // Kept as a member because removing a listener needs the same handler that was added.
  _deleteHandler = framework::models::makeHandler([this] { onDelete(); });
  onTrigerdBack = [] {
    if (auto manager = Vesk::manager()) {
      manager->gotoScene("mode");
      manager->clearHistory();
    }
  };
}

IndexCast::~IndexCast() {
  // Covers a cast that goes away without destroy(); the model may already be gone by then.
  if (auto model = Vesk::model().mypageModel()) model->remove(MypageModel::DELETE, _deleteHandler);
}

void IndexCast::create() {
  VeskCast::create();
  auto& model = mypage();
  model.add(MypageModel::DELETE, _deleteHandler);
  model.isTouch = false;
  model.v = 0;
  model.position = 0;
  // The height has to be known before fits() compares it with the rows. A list that fits does not
  // listen to touches.
  model.viewHeight = makeContainer();
  if (fits(model)) listenTouches(false);
  std::weak_ptr<runtime::events::EventDispatcher> weak = weak_from_this();
  for (int k = 0; k < MypageModel::ITEM_MAX; ++k) {
    // Rows beyond the last record get null and stay hidden, but they exist for later use.
    auto record = k < static_cast<int>(model.dataList().size()) ? model.dataList()[k] : nullptr;
    auto item = std::make_shared<ItemCast>(record);
    item->setY(MypageModel::SPACE * k);
    // A row hands this callback on to a project load that can outlast the list, so the list is
    // checked before _container is read.
    item->onListTouch = [this, weak](bool on) {
      if (weak.lock() && _container) _container->setTouchable(on);
    };
    _items.push_back(item);
  }
  updatePosition();
}

void IndexCast::destroy() {
  mypage().remove(MypageModel::DELETE, _deleteHandler);
  for (auto& item : _items) item->dispose();
  _items.clear();
  disposeContainer();
  // No real row index matches -1, so the next updatePosition() releases far records again.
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

utils::ListDrag::State IndexCast::dragState() {
  auto& model = mypage();
  return {model.position, model.v, model.isTouch, model.positionMax()};
}

void IndexCast::onDelete() {
  auto& model = mypage();
  // Once the remaining rows fit, the list returns to the top and stops scrolling. A longer list
  // keeps its position, and enterFrame() pulls it back if it now lies past the end.
  if (fits(model)) {
    listenTouches(false);
    model.position = 0;
  }
  updatePosition();
}

void IndexCast::enterFrame() {
  auto& model = mypage();
  if (model.v != 0) model.position += model.v;
  // Position runs from 0 at the top down to -positionMax. Past the end, half the excess goes each
  // frame: with a maximum of 100, -140 becomes -120, then -110. Past the top it snaps to 0 at
  // once.
  if (model.position < -model.positionMax()) {
    model.v = 0;
    model.position += (-model.positionMax() - model.position) / 2;
  }
  if (model.position > 0) {
    model.v = 0;
    model.position = 0;
  }
  updatePosition();
  // Friction: a speed of 10 becomes 9, then 8.1.
  model.v *= 0.9;
}

void IndexCast::updatePosition() {
  auto& model = mypage();
  const long first = placeRows(_items, model.dataList(), model.position, MypageModel::SPACE);
  // Records are released only when the first row changes, not on each frame.
  if (first != _shownFirst) {
    _shownFirst = first;
    model.releaseFarFrom(first);
  }
}

}  // namespace vesk::casts::mypage::index

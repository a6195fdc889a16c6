#pragma once

#include <memory>
#include <vector>

#include "app/core/casts/VeskCast.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/utils/ListDrag.h"
#include "runtime/events/EventDispatcher.h"

namespace runtime::display {
class Sprite;
}
namespace runtime::events {
class TouchEvent;
}

namespace vesk::casts::mypage::index {

class ItemCast;

// My page's list: five recycled rows of saved designs in a clipped container below the
// header, dragged by touch and stopped at either end. It opens at its top.
class IndexCast : public core::casts::VeskCast {
 public:
  IndexCast();
  ~IndexCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;

  const std::shared_ptr<runtime::display::Sprite>& container() const { return _container; }
  const std::vector<std::shared_ptr<ItemCast>>& items() const { return _items; }
  bool listensToTouches() const { return _touchListening; }

  void enterFrame();
  void updatePosition();

 private:
  void onTouch(runtime::events::TouchEvent& event);
  void onDelete();
  void listenTouches(bool on);
  void startFrames(bool on);

  std::shared_ptr<runtime::display::Sprite> _container;
  std::vector<std::shared_ptr<ItemCast>> _items;
  runtime::events::Listener _touchListener;
  framework::utils::FrameFunction _frame;
  framework::models::Handler _deleteHandler;
  utils::ListDrag _drag;
  bool _touchListening = false;
  long _shownFirst = -1;
};

}  // namespace vesk::casts::mypage::index

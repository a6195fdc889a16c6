#pragma once

#include <memory>
#include <vector>

#include "app/core/casts/VeskCast.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/utils/ListDrag.h"
#include "runtime/events/EventDispatcher.h"

namespace runtime::display {
class Sprite;
}
namespace runtime::events {
class TouchEvent;
}

namespace vesk::casts::gallery::index {

class ItemCast;

// The gallery list: five recycled rows in a clipped container below the header, dragged by
// touch, thrown on with a per-frame step that springs back at the ends and asks for the next
// page past the end.
class IndexCast : public core::casts::VeskCast {
 public:
  IndexCast();
  ~IndexCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<runtime::display::Sprite>& container() const { return _container; }
  const std::vector<std::shared_ptr<ItemCast>>& items() const { return _items; }
  bool listensToTouches() const { return _touchListening; }

  // One frame of the thrown list, and the rows placed for the model's position.
  void enterFrame();
  void updatePosition();

 private:
  void onTouch(runtime::events::TouchEvent& event);
  void listenTouches(bool on);
  void startFrames(bool on);

  std::shared_ptr<runtime::display::Sprite> _container;
  std::vector<std::shared_ptr<ItemCast>> _items;
  runtime::events::Listener _touchListener;
  framework::utils::FrameFunction _frame;
  bool _touchListening = false;
  long _shownFirst = -1;
  utils::ListDrag _drag;
};

}  // namespace vesk::casts::gallery::index

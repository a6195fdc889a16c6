#pragma once

#include <memory>

#include "app/framework/models/Model.h"
#include "app/framework/models/Subscriptions.h"

namespace runtime::display {
class Sprite;
}

namespace vesk::display::custom {

class DragFrame;

// The drag frame of a collaboration pattern canvas: shown at the touched pattern's size while a
// finger is on it, following its transform, with the collaboration model's touch flag kept.
class CollaborationTouchFrame {
 public:
  CollaborationTouchFrame();
  ~CollaborationTouchFrame();
  CollaborationTouchFrame(const CollaborationTouchFrame&) = delete;
  CollaborationTouchFrame& operator=(const CollaborationTouchFrame&) = delete;

  // A new hidden frame on top of the parent, following the pattern touch events from now on.
  void addTo(runtime::display::Sprite& parent);
  // Stops following the touch events; the frame stays where it is.
  void stop();

  const std::shared_ptr<DragFrame>& frame() const { return _frame; }

 private:
  std::shared_ptr<DragFrame> _frame;
  framework::models::Handler _beginHandler, _updateHandler, _endHandler;
  framework::models::Subscriptions _subscriptions;
};

}  // namespace vesk::display::custom

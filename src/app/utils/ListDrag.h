#pragma once

namespace runtime::display {
class DisplayObject;
}
namespace runtime::events {
class TouchEvent;
}

namespace vesk::utils {

// One finger dragging a recycled list: the list's scroll offset follows the finger, at half
// speed while the list is beyond either end, and the last move is kept as the velocity.
class ListDrag {
 public:
  enum class Phase { None, Began, Moved, Ended };

  // The list's state, as its model keeps it.
  struct State {
    double& position;
    double& v;
    bool& isTouch;
    double positionMax;
  };

  // What the touch event did on the list.
  Phase handle(runtime::events::TouchEvent& event, const runtime::display::DisplayObject* list, State state);

 private:
  int _touchId = -1;
  double _lastY = 0;
};

}  // namespace vesk::utils

/*
 * Follows one finger over a list and turns its vertical steps into a scroll position. The id taken
 * at Began selects the touch in later events until Ended resets it to -1.
 */
#include "app/utils/ListDrag.h"

#include "runtime/events/TouchEvent.h"

namespace vesk::utils {

using runtime::events::TouchPhase;

ListDrag::Phase ListDrag::handle(runtime::events::TouchEvent& event, const runtime::display::DisplayObject* list,
                                 State state) {
  const runtime::events::Touch* touch = nullptr;
  if (_touchId >= 0) touch = event.getTouch(list, std::nullopt, _touchId);
  // Looks for a new finger only when the followed one has no touch in this event.
  if (!touch) touch = event.getTouch(list, TouchPhase::Began);
  if (!touch) return Phase::None;
  if (touch->phase == TouchPhase::Began) {
    _touchId = touch->id;
    _lastY = touch->globalY;
    state.isTouch = true;
    return Phase::Began;
  }
  if (touch->phase == TouchPhase::Moved && state.isTouch) {
    state.v = touch->globalY - _lastY;
    _lastY = touch->globalY;
    if (state.v != 0) {
      // Judged before the step is added: at position 10 a step of 8 moves the list by 4.
      const bool beyond = state.position > 0 || state.position < -state.positionMax;
      state.position += beyond ? state.v / 2 : state.v;
    }
    return Phase::Moved;
  }
  if (touch->phase == TouchPhase::Ended) {
    _touchId = -1;
    state.isTouch = false;
    return Phase::Ended;
  }
  return Phase::None;
}

}  // namespace vesk::utils

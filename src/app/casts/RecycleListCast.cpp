/*
 * Runs a touch-driven list in a clipped container. Touches go through the drag helper: a new touch
 * stops the per-frame step, a move places the rows again, and letting go starts the step.
 * makeContainer() and disposeContainer() form a pair around this.
 */
#include "app/casts/RecycleListCast.h"

#include "app/Vesk.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/TouchEvent.h"

namespace vesk::casts {

using runtime::events::TouchEvent;

RecycleListCast::RecycleListCast() {
  _touchListener = runtime::events::listenerFor<TouchEvent>([this](TouchEvent& e) { onTouch(e); });
  _frame = framework::utils::makeFrameFunction([this] { enterFrame(); });
}

RecycleListCast::~RecycleListCast() {
  // Both callbacks hold a bare this, so they must be unhooked before the object goes.
  startFrames(false);
  listenTouches(false);
}

double RecycleListCast::makeContainer() {
  const double top = Vesk::headerHeight();
  // The rest of the stage: a stage of 1000 with a header of 100 gives a height of 900.
  const double height = Vesk::stageHeight() - top;
  _container = std::make_shared<runtime::display::Sprite>();
  _container->setY(top);
  _container->setClipRect(runtime::geom::Rectangle{0, 0, Vesk::stageWidth(), height});
  listenTouches(true);
  return height;
}

void RecycleListCast::disposeContainer() {
  startFrames(false);
  // Must come before the reset: without a container listenTouches() returns early, the flag would
  // stay true and the next container would get no listener.
  listenTouches(false);
  if (_container) {
    _container->removeFromParent();
    _container->dispose();
  }
  _container.reset();
}

void RecycleListCast::listenTouches(bool on) {
  if (!_container || on == _touchListening) return;
  _touchListening = on;
  if (on)
    _container->addEventListener(TouchEvent::TOUCH, _touchListener);
  else
    _container->removeEventListener(TouchEvent::TOUCH, _touchListener);
}

void RecycleListCast::startFrames(bool on) {
  if (!framework::utils::EnterFrameUtil::inited()) return;
  if (on)
    framework::utils::EnterFrameUtil::addEnterFrameFunction(_frame);
  else
    framework::utils::EnterFrameUtil::removeEnterFrameFunction(_frame);
}

void RecycleListCast::onTouch(TouchEvent& event) {
  switch (_drag.handle(event, _container.get(), dragState())) {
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

}  // namespace vesk::casts

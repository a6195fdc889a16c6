/*
 * Moves an inner container vertically behind a clip rectangle, following touches and easing back
 * any overshoot. Touch handling runs between create and destroy, while the per-frame listener is
 * attached only during a spring-back. Offsets run from 0 at the top down to bottomLimit().
 */
#include "app/framework/casts/ScrollContainerCast.h"

namespace vesk::framework::casts {

using runtime::events::Event;
using runtime::events::TouchEvent;
using runtime::events::TouchPhase;

ScrollContainerCast::ScrollContainerCast() {
  // Listeners on this cast itself: they go with it.
  _touchListener = runtime::events::listenerFor<TouchEvent>([this](TouchEvent& e) { onTouch(e); });
  // Kept as a member because removeEventListener needs the same listener that was added.
  _frameListener = runtime::events::makeListener([this](Event&) { onFrame(); });
}

ScrollContainerCast::~ScrollContainerCast() = default;

void ScrollContainerCast::create() {
  _background = std::make_shared<runtime::display::Quad>(DEFAULT_SIZE, DEFAULT_SIZE, 0xFFFFFF);
  if (_width && _height) _background->resetVertices(*_width, *_height);
  // The invisible quad lies behind the container, so gaps between the items can still receive
  // touches.
  _background->setAlpha(0);
  addChild(_background);
  addChild(_container);
  updateClip();
  addEventListener(TouchEvent::TOUCH, _touchListener);
}

void ScrollContainerCast::destroy() {
  // Stopping first takes the frame listener off, so no later frame moves the emptied container.
  stopSpring();
  removeEventListener(TouchEvent::TOUCH, _touchListener);
  if (_background) {
    _background->removeFromParent(true);
    _background.reset();
  }
  _container->removeChildren();
  _touching = false;
}

void ScrollContainerCast::setWidth(double w) {
  _width = w;
  updateClip();
}

void ScrollContainerCast::setHeight(double h) {
  _height = h;
  updateClip();
}

void ScrollContainerCast::updateClip() { setClipRect(runtime::geom::Rectangle{0, 0, width(), height()}); }

void ScrollContainerCast::addChildToContainer(const std::shared_ptr<runtime::display::DisplayObject>& child) {
  _container->addChild(child);
}

void ScrollContainerCast::removeChildFromContainer(const std::shared_ptr<runtime::display::DisplayObject>& child) {
  _container->removeChild(child);
}

// With content 300 high in a view of 100 the limit is -200, the offset at which the last row meets
// the bottom edge.
double ScrollContainerCast::bottomLimit() const { return -(_container->height() - height()); }

void ScrollContainerCast::onTouch(TouchEvent& event) {
  // A list that fits cannot be moved.
  if (height() > _container->height()) {
    _container->setY(0);
    return;
  }
  if (event.getTouch(this, TouchPhase::Began)) {
    if (_touching) return;
    _touching = true;
    stopSpring();
    return;
  }
  if (!_touching) return;
  if (const auto* moved = event.getTouch(this, TouchPhase::Moved)) {
    double step = moved->globalY - moved->previousGlobalY;
    const double y = _container->y();
    // The test uses the offset before the step: at y 10 a move of 8 gives 14, while a move of 20
    // from y -5 is applied in full and gives 15.
    if (y > 0 || y < bottomLimit()) step /= 2;
    _container->setY(y + step);
    return;
  }
  if (event.getTouch(this, TouchPhase::Ended)) {
    _touching = false;
    startSpring();
  }
}

void ScrollContainerCast::startSpring() {
  // The count restarts even when a spring is already running, while the check below keeps the
  // listener from being added twice.
  _frameCount = 0;
  if (_springing) return;
  _springing = true;
  addEventListener(Event::ENTER_FRAME, _frameListener);
}

void ScrollContainerCast::stopSpring() {
  if (!_springing) return;
  _springing = false;
  removeEventListener(Event::ENTER_FRAME, _frameListener);
}

void ScrollContainerCast::onFrame() {
  const double y = _container->y();
  const double limit = bottomLimit();
  if (y > 0) {
    // Each frame halves the remaining overshoot: 80 becomes 40, then 20, then 10. It never lands
    // exactly on the end by rule, so the frame count ends the spring.
    _container->setY(y / 2);
  } else if (y < limit) {
    _container->setY(y + (limit - y) / 2);
  }
  if (++_frameCount > SPRING_FRAMES) stopSpring();
}

}  // namespace vesk::framework::casts

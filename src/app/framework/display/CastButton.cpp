/*
 * Follows one finger from its first touch on the button to its end. The start is taken from the
 * button's own touch events; moves and the end come from the stage, so the finger is still
 * followed outside the button. watchStage ties the stage listener to that span, and endTracking
 * closes it for a lifted finger, for touch switched off and for removal from the stage. The
 * movement sums outlive the tracking, because the tap test reads them when the button triggers.
 */
#include "app/framework/display/CastButton.h"

#include <cmath>

#include "runtime/display/Stage.h"

namespace vesk::framework::display {

using runtime::events::Event;
using runtime::events::TouchEvent;
using runtime::events::TouchPhase;

CastButton::CastButton(std::shared_ptr<runtime::display::Texture> upState, std::string text,
                       std::shared_ptr<runtime::display::Texture> downState, double padding)
    : FlexibleButton(upState, std::move(text), std::move(downState)) {
  if (padding != 0 && upState) {
    // A 100 x 40 picture with padding 10 gets a 120 x 60 quad at (-10, -10). It lies behind the
    // picture, whose own touch is switched off so that the quad takes the touches for the whole
    // area.
    _paddingQuad = std::make_shared<runtime::display::Quad>(upState->width() + 2 * padding,
                                                            upState->height() + 2 * padding, 0x000000);
    _paddingQuad->setAlpha(0);
    _paddingQuad->setPosition(-padding, -padding);
    addChildAt(_paddingQuad, 0);
    background()->setTouchable(false);
  }
  // Listeners on this button itself go with it; the stage listener is taken off in time.
  _touchListener = runtime::events::listenerFor<TouchEvent>([this](TouchEvent& e) { onOwnTouch(e); });
  _stageListener = runtime::events::listenerFor<TouchEvent>([this](TouchEvent& e) { onStageTouch(e); });
  _triggeredListener = runtime::events::makeListener([this](Event& e) {
    if (e.target() != this || !touchable()) return;
    // The sums add up distance, not displacement: 50 right and 50 back gives 100 and no tap,
    // though the finger is where it began. Exactly 80 still counts.
    if (_sumX > TAP_GUARD || _sumY > TAP_GUARD) return;
    if (onTriggered) onTriggered(*this);
  });
  _removedListener = runtime::events::makeListener([this](Event& e) {
    if (e.target() == this && _isTouch) endTracking();
  });
  addEventListener(TouchEvent::TOUCH, _touchListener);
  addEventListener(Event::TRIGGERED, _triggeredListener);
  addEventListener(Event::REMOVED_FROM_STAGE, _removedListener);
}

// The stage can outlive this button, and its listener captures this.
CastButton::~CastButton() { watchStage(false); }

void CastButton::watchStage(bool on) {
  // The old stage is left before a new one is watched, so at most one holds the listener; the weak
  // pointer copes with a stage that is already gone.
  if (auto watched = _watched.lock()) watched->removeEventListener(TouchEvent::TOUCH, _stageListener);
  _watched.reset();
  if (!on) return;
  if (auto* s = stage()) {
    s->addEventListener(TouchEvent::TOUCH, _stageListener);
    _watched = s->weak_from_this();
  }
}

void CastButton::onOwnTouch(TouchEvent& event) {
  if (!stage()) return;
  // While one finger is tracked, a second one that begins on the button is ignored.
  if (!_isTouch) {
    const auto* touch = event.getTouch(this, TouchPhase::Began);
    if (!touch) return;
    _sumX = _sumY = 0;
    _deltaPoint = {0, 0};
    _isTouch = true;
    _touchId = touch->id;
    _touchBeginPoint = {touch->globalX, touch->globalY};
    _touchPoint = _touchBeginPoint;
    watchStage(true);
    if (onTouchBegin) onTouchBegin(*this);
    return;
  }
  if (event.getTouch(this, TouchPhase::Stationary) && onTouchStationary) onTouchStationary(*this);
}

void CastButton::onStageTouch(TouchEvent& event) {
  if (!_isTouch) return;
  if (!touchable()) {
    endTracking();
    return;
  }
  // Looks the finger up by id alone, whatever its target or phase.
  const auto* touch = event.getTouch(nullptr, std::nullopt, _touchId);
  if (!touch) return;
  if (touch->phase == TouchPhase::Moved) {
    const runtime::geom::Point now(touch->globalX, touch->globalY);
    // Measured from the last point, not from the start: (10, 10) to (13, 6) gives a delta of (3,
    // -4) and adds 3 and 4 to the sums.
    _deltaPoint = {now.x - _touchPoint.x, now.y - _touchPoint.y};
    _touchPoint = now;
    _sumX += std::fabs(_deltaPoint.x);
    _sumY += std::fabs(_deltaPoint.y);
    if (onTouchAndMove) onTouchAndMove(*this);
  } else if (touch->phase == TouchPhase::Ended) {
    endTracking();
  }
}

void CastButton::endTracking() {
  watchStage(false);
  // Cleared before the callback, so switching touch off inside onTouchEnd does not end the
  // tracking a second time. The points are reset only after it, so the callback can still read
  // them.
  _isTouch = false;
  _touchId = -1;
  if (onTouchEnd) onTouchEnd(*this);
  _touchBeginPoint = _touchPoint = _deltaPoint = {0, 0};
}

void CastButton::setTouchable(bool touchable) {
  FlexibleButton::setTouchable(touchable);
  if (!touchable && _isTouch) endTracking();
}

void CastButton::setProperty(std::string_view name, double value) {
  if (name == "touchable") {
    // Sent through setTouchable, so a change by name also ends a tracked touch.
    setTouchable(value != 0);
    return;
  }
  FlexibleButton::setProperty(name, value);
}

void CastButton::dispose() {
  watchStage(false);
  if (_paddingQuad) {
    _paddingQuad->removeFromParent(true);
    _paddingQuad.reset();
  }
  removeEventListener(TouchEvent::TOUCH, _touchListener);
  removeEventListener(Event::TRIGGERED, _triggeredListener);
  removeEventListener(Event::REMOVED_FROM_STAGE, _removedListener);
  FlexibleButton::dispose();
}

}  // namespace vesk::framework::display

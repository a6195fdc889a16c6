/*
 * Turns presses, moves and releases on a content sprite into scrolling, with a frame loop for the
 * motion after the finger lifts. A press starts the loop and listens for the release on the stage;
 * while the finger is down the moves set the position and the loop idles. After the release the
 * loop applies friction and pulls the content back inside its ends until the countdown runs out.
 * The content and the stage are held weakly, so handlers lock them first and do nothing when they
 * are gone.
 */
#include "app/display/ScrollHelper.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display {

using runtime::events::Event;
using runtime::events::MouseEvent;
using runtime::tween::Tweens;

ScrollHelper::ScrollHelper(std::shared_ptr<runtime::display::Sprite> content, std::string scrollBarMode)
    : _content(content), _mode(std::move(scrollBarMode)) {
  _left = content->x();
  _top = content->y();
  // Measured once, before redraw() adds its own drawing to the content. Items added later do not
  // lengthen the scroll range.
  _contentHeight = content->height();
  _mask = std::make_shared<runtime::display::Shape>();
  _mask->setPosition(_left, _top);
  _bar = std::make_shared<runtime::display::Shape>();
  _bar->setAlpha(_mode == SHOW ? 1 : 0);
  // The content should already be in its parent: without one, the mask and the bar are not put on
  // display.
  if (auto* parent = content->parent()) {
    parent->addChild(_mask);
    parent->addChild(_bar);
  }
  content->setMask(_mask);
  _pressListener = runtime::events::makeListener([this](Event& e) { onPress(e); });
  _moveListener = runtime::events::makeListener([this](Event& e) { onMove(e); });
  _releaseListener = runtime::events::makeListener([this](Event& e) { onRelease(e); });
  _frameListener = runtime::events::makeListener([this](Event&) { onFrame(); });
  content->addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  redraw();
}

ScrollHelper::~ScrollHelper() { dispose(); }

void ScrollHelper::setWidth(double width) {
  _width = width;
  redraw();
}

void ScrollHelper::setHeight(double height) {
  _height = height;
  redraw();
}

// The content's y when its last line meets the window's end. Content 1000 high in a window of 400
// with top 50 gives -550, which is 600 above the start.
double ScrollHelper::lowerBound() const { return std::trunc(-_contentHeight + _height + _top); }

double ScrollHelper::barLength() const { return _height * (_height - _top) / _contentHeight; }

void ScrollHelper::redraw() {
  auto content = _content.lock();
  if (!content || _disposed) return;
  _mask->graphics().clear();
  _mask->graphics().beginFill(0);
  _mask->graphics().drawRect(0, 0, _width, _height);
  _mask->graphics().endFill();
  // A press anywhere across the list's width starts a drag, also between its items.
  content->graphics().clear();
  content->graphics().beginFill(0, 0);
  content->graphics().drawRect(0, 0, _width, content->height());
  content->graphics().endFill();
  _bar->graphics().clear();
  _bar->setVisible(_contentHeight > _height);
  if (_contentHeight > _height) {
    _bar->graphics().beginFill(0xDA0024);
    _bar->graphics().drawRoundRect(0, _top, 22, barLength(), 22);
    _bar->graphics().endFill();
  }
  _bar->setX(_width - 44);
  updateScrollBar();
}

void ScrollHelper::updateScrollBar() {
  auto content = _content.lock();
  // Content that fits has nothing to scroll, and equal heights would divide by zero below.
  if (!content || _contentHeight <= _height) return;
  double r = -(content->y() - _top) / (_contentHeight - _height);
  // Past an end the bar stops there while the content overshoots.
  r = std::clamp(r, 0.0, 1.0);
  // With height 400 and a bar of 156, the travel is 200: y runs from 22 to 222.
  _bar->setY((_height - 44 - barLength()) * r + 22);
}

// Measured in the parent's space, since the content itself moves during the drag and would shift
// its own coordinates.
double ScrollHelper::pointerY(Event& e) const {
  auto& m = e.as<MouseEvent>();
  auto content = _content.lock();
  if (content && content->parent()) return content->parent()->globalToLocal({m.stageX(), m.stageY()}).y;
  return m.stageY();
}

void ScrollHelper::onPress(Event& e) {
  auto content = _content.lock();
  if (!content || !_scrollEnabled) return;
  if (_contentHeight < _height) {
    content->setY(_top);
    return;
  }
  _pressed = true;
  _locked = true;
  _pressY = _refY = pointerY(e);
  content->addEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
  if (auto* stage = content->stage()) {
    auto s = stage->sharedAs<runtime::events::EventDispatcher>();
    // The release is heard on the stage, so a finger lifted outside the content still ends the
    // drag.
    s->addEventListener(MouseEvent::MOUSE_UP, _releaseListener);
    _stage = s;
  }
  if (!_running) {
    _countdown = 0;
    startFrames();
    if (_mode == AUTO) fadeBar(1, 0.1);
  }
}

void ScrollHelper::onMove(Event& e) {
  auto content = _content.lock();
  if (!content || !_pressed) return;
  const double y = pointerY(e);
  if (_locked) {
    if (std::abs(y - _pressY) > LOCK_DISTANCE) {
      _locked = false;
      // The reference restarts here so the content does not jump by the dead zone: pressed at 100
      // and moved to 117 it stays put, and the next move to 120 shifts it by 3.
      _refY = y;
    }
    return;
  }
  const double d = y - _refY;
  _v = d;
  // Past either end the content follows at half speed: a move of 10 shifts it by 5.
  if (content->y() > _top || content->y() < lowerBound()) _v /= 2;
  content->setY(content->y() + _v);
  updateScrollBar();
  // A drag is no tap: the items wait until after the release.
  if (std::abs(d) > TAP_DISTANCE) content->setMouseChildren(false);
  _refY = y;
  _countdown = COAST_FRAMES;
}

void ScrollHelper::onRelease(Event&) {
  _pressed = false;
  auto content = _content.lock();
  if (content) content->removeEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
  if (auto s = _stage.lock()) s->removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  _stage.reset();
  if (_touchTween) _touchTween->stop();
  std::weak_ptr<runtime::display::Sprite> weak = _content;
  _touchTween = Tweens::serial({Tweens::wait(0.2), Tweens::func([weak] {
                                  if (auto c = weak.lock()) c->setMouseChildren(true);
                                })});
  _touchTween->play();
}

void ScrollHelper::startFrames() {
  auto content = _content.lock();
  if (!content) return;
  _running = true;
  content->addEventListener(Event::ENTER_FRAME, _frameListener);
}

void ScrollHelper::stopFrames() {
  _running = false;
  if (auto content = _content.lock()) content->removeEventListener(Event::ENTER_FRAME, _frameListener);
}

void ScrollHelper::onFrame() {
  auto content = _content.lock();
  // A finger on the content holds the coast; these frames do not use up the countdown.
  if (!content || _pressed) return;
  // A speed of 10 gives steps of 8, 6.4, 5.12 and so on, about 40 in all.
  _v *= 0.8;
  double y = content->y() + _v;
  // Half the overshoot goes in each frame: at rest, 80 past the end becomes 40, 20, 10.
  if (y > _top) y += (_top - y) / 2;
  const double bottom = lowerBound();
  if (y < bottom) y += (bottom - y) / 2;
  content->setY(y);
  updateScrollBar();
  if (--_countdown <= 0) {
    stopFrames();
    if (_mode == AUTO) fadeBar(0, 0.2);
  }
}

void ScrollHelper::fadeBar(double alpha, double seconds) {
  if (_barTween) _barTween->stop();
  _barTween = Tweens::to(_bar, {{"alpha", alpha}}, seconds);
  _barTween->play();
}

// May be called more than once; the destructor calls it too. The listeners capture this, so they
// must be off the content and the stage before the helper goes.
void ScrollHelper::dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_barTween) _barTween->stop();
  if (_touchTween) _touchTween->stop();
  if (auto s = _stage.lock()) s->removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  if (auto content = _content.lock()) {
    content->removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
    content->removeEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    content->removeEventListener(Event::ENTER_FRAME, _frameListener);
    content->graphics().clear();
    content->setMask(nullptr);
  }
  _running = false;
  _pressed = false;
  _mask->graphics().clear();
  _mask->removeFromParent();
  _bar->graphics().clear();
  _bar->removeFromParent();
}

}  // namespace vesk::display

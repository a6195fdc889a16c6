/*
 * Scrolls a view port by moving it against the scroll position inside a clip rectangle. Touches
 * drive the position while a finger is down; after the release, or for a timed scroll, a frame
 * listener drives it until it comes to rest. Both go through setVerticalScrollPosition, which lays
 * out and dispatches the event. The frame listener is attached only while animating_ is true, and
 * stopAnimation clears the speed and target together with it.
 */
#include "runtime/ui/ScrollContainer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/display/Stage.h"
#include "runtime/events/TouchEvent.h"

namespace runtime::ui {

namespace {
// Share of the distance to the end that a stretched list springs back by each frame.
constexpr double kSpring = 0.25;
// Below this the coast ends (units per frame) and a spring snaps to the end (units).
constexpr double kRestVelocity = 0.05;
constexpr double kSnapDistance = 0.5;
// The release speed is taken over the last moves within this time.
constexpr double kVelocityWindow = 0.1;
// Counted in moves; each takes two entries in recentMoves_, so that holds at most 64 numbers.
constexpr std::size_t kMaxSamples = 32;
// Clip extent along an axis whose size follows the content.
constexpr double kUnbounded = 1e9;
}  // namespace

ScrollContainer::ScrollContainer() {
  viewPort_ = std::make_shared<display::Sprite>();
  // Calls the base version, since the override here would add to the view port itself.
  DisplayObjectContainer::addChildAt(viewPort_, 0);
  recentMoves_.reserve(kMaxSamples * 2);
  touchListener_ = events::makeListener([this](events::Event& e) { onTouch(e); });
  frameListener_ = events::makeListener([this](events::Event&) { onFrame(); });
  removedListener_ = events::makeListener([this](events::Event&) { onRemovedFromStage(); });
  addEventListener(events::TouchEvent::TOUCH, touchListener_);
  addEventListener(events::Event::REMOVED_FROM_STAGE, removedListener_);
  layout();
}

// Stops the animation first, so no frame step follows the clamp.
void ScrollContainer::onRemovedFromStage() {
  stopAnimation();
  touchId_ = -1;
  dragging_ = false;
  recentMoves_.clear();
  setVerticalScrollPosition(std::clamp(verticalPosition_, 0.0, maxVerticalScrollPosition()));
}

std::shared_ptr<display::DisplayObject> ScrollContainer::addChild(std::shared_ptr<display::DisplayObject> child) {
  auto added = viewPort_->addChild(std::move(child));
  layout();
  return added;
}

std::shared_ptr<display::DisplayObject> ScrollContainer::addChildAt(std::shared_ptr<display::DisplayObject> child,
                                                                     int index) {
  auto added = viewPort_->addChildAt(std::move(child), index);
  layout();
  return added;
}

// Measured from 0 down to the lowest edge, so content that lies wholly above 0 counts as height 0.
double ScrollContainer::contentHeight() const {
  geom::Rectangle b = viewPort_->boundsIn(geom::Matrix());
  return std::max(0.0, b.bottom());
}

// While no height is set the view is as tall as its content, so the maximum position is 0 and the
// Auto policy does not scroll.
double ScrollContainer::viewHeight() const { return height_.value_or(contentHeight()); }

double ScrollContainer::width() const {
  if (width_) return *width_;
  geom::Rectangle b = viewPort_->boundsIn(geom::Matrix());
  return std::max(0.0, b.right());
}

double ScrollContainer::height() const { return viewHeight(); }

void ScrollContainer::setWidth(double w) {
  // The negated test refuses NaN as well as negative widths.
  if (!(w >= 0)) throw std::invalid_argument("ScrollContainer::setWidth: invalid width");
  width_ = w;
  layout();
}

void ScrollContainer::setHeight(double h) {
  if (!(h >= 0)) throw std::invalid_argument("ScrollContainer::setHeight: invalid height");
  height_ = h;
  layout();
}

void ScrollContainer::setSize(double w, double h) {
  setWidth(w);
  setHeight(h);
}

void ScrollContainer::setClipContent(bool c) {
  clip_ = c;
  layout();
}

// Content of 1000 in a view of 400 gives 600; content shorter than the view gives 0.
double ScrollContainer::maxVerticalScrollPosition() const { return std::max(0.0, contentHeight() - viewHeight()); }

bool ScrollContainer::canScrollVertically() const {
  switch (verticalPolicy_) {
    case ScrollPolicy::On: return true;
    case ScrollPolicy::Off: return false;
    case ScrollPolicy::Auto: return contentHeight() > viewHeight();
  }
  return false;
}

// Not clamped, because a drag and the spring both need positions past the ends. An unchanged value
// returns early without an event, and listeners see the new position already laid out.
void ScrollContainer::setVerticalScrollPosition(double v) {
  if (std::isnan(v)) throw std::invalid_argument("ScrollContainer::setVerticalScrollPosition: NaN");
  if (v == verticalPosition_) return;
  verticalPosition_ = v;
  layout();
  dispatchEventWith(events::Event::SCROLL);
}

void ScrollContainer::setHorizontalScrollPosition(double h) {
  if (std::isnan(h)) throw std::invalid_argument("ScrollContainer::setHorizontalScrollPosition: NaN");
  if (h == horizontalPosition_) return;
  horizontalPosition_ = h;
  layout();
  dispatchEventWith(events::Event::SCROLL);
}

// Only the vertical axis is animated; the horizontal one jumps at once, and to 0 while no width is
// set. At 60 frames per second, 0.5 seconds from 0 to 300 makes 30 steps of 10.
void ScrollContainer::scrollToPosition(double horizontal, double vertical, double seconds) {
  stopAnimation();
  double maxH = width_ ? std::max(0.0, viewPort_->boundsIn(geom::Matrix()).right() - *width_) : 0.0;
  setHorizontalScrollPosition(std::clamp(horizontal, 0.0, maxH));
  double target = std::clamp(vertical, 0.0, maxVerticalScrollPosition());
  double fps = stage() ? stage()->frameRate() : 60.0;
  int frames = static_cast<int>(std::round(seconds * fps));
  if (frames <= 0 || target == verticalPosition_) {
    setVerticalScrollPosition(target);
    return;
  }
  targeted_ = true;
  targetPosition_ = target;
  targetFrames_ = frames;
  // Fixed here, so a change of frame rate during the move alters its time and not its distance.
  targetStep_ = (target - verticalPosition_) / frames;
  startAnimation();
}

void ScrollContainer::layout() {
  viewPort_->setPosition(-horizontalPosition_, -verticalPosition_);
  if (!clip_) {
    setClipRect(std::nullopt);
    return;
  }
  double x = 0, w = kUnbounded, y = 0, h = kUnbounded;
  // An axis without a set size gets a clip centred on 0, from -5e8 to 5e8, so content at negative
  // coordinates shows too.
  if (width_) w = *width_;
  else x = -kUnbounded / 2;
  if (height_) h = *height_;
  else y = -kUnbounded / 2;
  setClipRect(geom::Rectangle(x, y, w, h));
}

geom::Rectangle ScrollContainer::localBoundsSelf() const {
  if (!width_ && !height_) return {};
  return {0, 0, width(), viewHeight()};
}

bool ScrollContainer::hitTestSelf(const geom::Point& local) const {
  // The whole view takes presses, so a drag may start between items.
  return local.x >= 0 && local.y >= 0 && local.x < width() && local.y < viewHeight();
}

// Follows one finger at a time: touchId_ is -1 when none is held, and other touches are ignored
// until the held one ends. The scroll policy is checked only at the press.
void ScrollContainer::onTouch(events::Event& e) {
  auto& te = e.as<events::TouchEvent>();
  if (touchId_ < 0) {
    const events::Touch* t = te.getTouch(this, events::TouchPhase::Began);
    if (!t || !canScrollVertically()) return;
    touchId_ = t->id;
    dragging_ = false;
    // A press catches a coasting or springing list where it is.
    bool wasMoving = animating_;
    // Clears animating_, which is why wasMoving is read before it.
    stopAnimation();
    touchStartY_ = t->getLocation(this).y;
    // Kept as unstretched finger travel, so a list caught past an end does not jump on the next
    // move.
    positionAtStart_ = unstretched(verticalPosition_);
    if (wasMoving) {
      // A caught list follows the finger at once.
      dragging_ = true;
    }
    recentMoves_.clear();
    recordMove(t->timestamp);
    return;
  }
  const events::Touch* t = te.getTouch(this, std::nullopt, touchId_);
  if (!t) return;
  double y = t->getLocation(this).y;
  if (t->phase == events::TouchPhase::Moved) {
    if (!dragging_) {
      if (std::abs(y - touchStartY_) <= minimumDrag_) return;
      // The list starts following from here, so it does not jump by the threshold.
      dragging_ = true;
      touchStartY_ = y;
      positionAtStart_ = unstretched(verticalPosition_);
      recentMoves_.clear();
    }
    // Moving the finger up raises the position: from 100, a move from y 300 to y 250 gives 150. It
    // is measured from the drag's start, so rounding does not build up.
    setVerticalScrollPosition(stretched(positionAtStart_ - (y - touchStartY_)));
    recordMove(t->timestamp);
  } else if (t->phase == events::TouchPhase::Ended) {
    touchId_ = -1;
    velocity_ = 0;
    if (dragging_) {
      // Adds the release itself as a sample. A finger that rested longer than the window leaves
      // only this one in range, so the list does not coast.
      recordMove(t->timestamp);
      velocity_ = releaseVelocity();
    }
    dragging_ = false;
    recentMoves_.clear();
    double max = maxVerticalScrollPosition();
    // Without speed a list inside its ends has nothing to animate; one past an end still has to
    // spring back.
    if (velocity_ != 0 || verticalPosition_ < 0 || verticalPosition_ > max) startAnimation();
  }
}

// At elasticity 0.33 a raw position of -100 becomes -33, and with a maximum of 600 a raw 700
// becomes 633.
double ScrollContainer::stretched(double raw) const {
  double max = maxVerticalScrollPosition();
  if (raw < 0) return raw * elasticity_;
  if (raw > max) return max + (raw - max) * elasticity_;
  return raw;
}

double ScrollContainer::unstretched(double position) const {
  double max = maxVerticalScrollPosition();
  // Elasticity 0 cannot be divided by; the position is then held within the ends.
  if (elasticity_ <= 0) return std::clamp(position, 0.0, max);
  if (position < 0) return position / elasticity_;
  if (position > max) return max + (position - max) / elasticity_;
  return position;
}

void ScrollContainer::recordMove(double timestamp) {
  // Drops the oldest pair, so the vector stays within its reserved capacity.
  if (recentMoves_.size() >= kMaxSamples * 2) recentMoves_.erase(recentMoves_.begin(), recentMoves_.begin() + 2);
  recentMoves_.push_back(timestamp);
  recentMoves_.push_back(verticalPosition_);
}

// Moving from 100 to 160 in 0.1 seconds at 60 frames per second is 6 frames, so 10 units per
// frame. Fewer than two samples give 0.
double ScrollContainer::releaseVelocity() const {
  if (recentMoves_.size() < 4) return 0;
  double lastT = recentMoves_[recentMoves_.size() - 2], lastP = recentMoves_.back();
  // Points at the timestamp of a pair and walks back two entries at a time while the samples lie
  // within the window.
  std::size_t first = recentMoves_.size() - 2;
  while (first >= 2 && lastT - recentMoves_[first - 2] <= kVelocityWindow + 1e-9) first -= 2;
  double dt = lastT - recentMoves_[first];
  double fps = stage() ? stage()->frameRate() : 60.0;
  // At least one frame, so samples with equal timestamps do not divide by zero.
  double frames = std::max(1.0, dt * fps);
  return (lastP - recentMoves_[first + 1]) / frames;
}

void ScrollContainer::onFrame() {
  if (targeted_) {
    if (--targetFrames_ <= 0) {
      // Stopped before the position is set, so a scroll started by a listener of that event is not
      // cancelled. Setting the target itself also removes the rounding of the steps.
      stopAnimation();
      setVerticalScrollPosition(targetPosition_);
    } else {
      setVerticalScrollPosition(verticalPosition_ + targetStep_);
    }
    return;
  }
  double max = maxVerticalScrollPosition();
  double pos = verticalPosition_ + velocity_;
  velocity_ *= deceleration_;
  if (pos < 0 || pos > max) {
    // The nearer end is the one that was passed.
    double end = pos < 0 ? 0 : max;
    // Past an end the coast dies quickly and the list is pulled back.
    velocity_ *= elasticity_;
    // With a maximum of 600 and no speed, 640 goes to 630, then 622.5, until less than 0.5 remains
    // and it snaps.
    pos += (end - pos) * kSpring;
    if (std::abs(end - pos) < kSnapDistance && std::abs(velocity_) < kSnapDistance) {
      pos = end;
      velocity_ = 0;
    }
  }
  setVerticalScrollPosition(pos);
  // Small speed alone is not enough: past an end the frames go on until the snap has put the list
  // inside.
  if (std::abs(velocity_) < kRestVelocity && pos >= 0 && pos <= max) stopAnimation();
}

void ScrollContainer::startAnimation() {
  if (animating_) return;
  animating_ = true;
  addEventListener(events::Event::ENTER_FRAME, frameListener_);
}

// Resets velocity_ too, so a new speed must be set after this call, as the release in onTouch
// does.
void ScrollContainer::stopAnimation() {
  animating_ = false;
  targeted_ = false;
  velocity_ = 0;
  removeEventListener(events::Event::ENTER_FRAME, frameListener_);
}

// Lets a property tween drive the scroll by name; values set this way are not clamped.
void ScrollContainer::setProperty(std::string_view name, double value) {
  if (name == "verticalScrollPosition") setVerticalScrollPosition(value);
  else if (name == "horizontalScrollPosition") setHorizontalScrollPosition(value);
  else DisplayObjectContainer::setProperty(name, value);
}

double ScrollContainer::getProperty(std::string_view name) const {
  if (name == "verticalScrollPosition") return verticalPosition_;
  if (name == "horizontalScrollPosition") return horizontalPosition_;
  if (name == "maxVerticalScrollPosition") return maxVerticalScrollPosition();
  return DisplayObjectContainer::getProperty(name);
}

// Detaches the frame listener and drops the held finger before the base class disposes.
void ScrollContainer::dispose() {
  stopAnimation();
  touchId_ = -1;
  dragging_ = false;
  DisplayObjectContainer::dispose();
}

}  // namespace runtime::ui

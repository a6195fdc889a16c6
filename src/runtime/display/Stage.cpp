/*
 * Runs the frame broadcast and turns raw finger, mouse and key input into events on the tree. Each
 * pointer change updates the stored fingers, then goes out as the all-finger touch event, the
 * one-finger event and, for the primary finger, the mouse events. Listeners may change the tree at
 * any of these steps, so targets are held by shared pointers while in use and checked to be still
 * on this stage before later events. The stage itself is tracked by raw pointer or flag, the other
 * targets by weak pointers.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"

namespace runtime::display {

using events::TouchPhase;

Stage::Stage(double w, double h) : stageWidth_(w), stageHeight_(h) {
  // Written as !(w > 0) so that NaN is refused along with zero and negative sizes.
  if (!(w > 0) || !(h > 0)) throw std::invalid_argument("Stage: invalid size");
}

void Stage::setSize(double w, double h) {
  if (!(w > 0) || !(h > 0)) throw std::invalid_argument("Stage::setSize: invalid size");
  // An unchanged size sends no event, so a RESIZE listener that sets the same size again does not
  // loop.
  if (w == stageWidth_ && h == stageHeight_) return;
  stageWidth_ = w;
  stageHeight_ = h;
  markChanged();
  dispatchEventWith(events::Event::RESIZE);
}

void Stage::setWidth(double) { throw std::logic_error("Stage: width is the stage size; use setSize"); }
void Stage::setHeight(double) { throw std::logic_error("Stage: height is the stage size; use setSize"); }

void Stage::setFrameRate(double fps) {
  if (!(fps > 0)) throw std::invalid_argument("Stage::setFrameRate: invalid frame rate");
  frameRate_ = fps;
}

// Adds targets parent first, then its children in order. The container passed in is not added
// itself, which is why advanceFrame dispatches to the stage separately.
void Stage::collectFrameTargets(DisplayObjectContainer& c) {
  for (const auto& child : c.children()) {
    // Subtrees without a listener are passed over.
    if (child->frameListeners_ == 0) continue;
    if (child->listensFrame_) frameTargets_.push_back(child);
    if (auto* cc = dynamic_cast<DisplayObjectContainer*>(child.get())) collectFrameTargets(*cc);
  }
}

void Stage::advanceFrame() {
  ++frames_;
  // A listener that calls advanceFrame again only raises the frame count; a nested broadcast would
  // clear the list the outer loop is walking.
  if (inFrame_) return;
  inFrame_ = true;
  // The targets are fixed before any listener runs; the vector keeps its capacity between frames.
  frameTargets_.clear();
  collectFrameTargets(*this);
  events::Event e(events::Event::ENTER_FRAME);
  if (hasEventListener(events::Event::ENTER_FRAME)) dispatchEvent(e);
  // The list holds shared pointers, so a target removed by an earlier listener stays alive and
  // still hears this frame; one added now waits for the next.
  for (std::size_t i = 0; i < frameTargets_.size(); ++i) frameTargets_[i]->dispatchEvent(e);
  frameTargets_.clear();
  inFrame_ = false;
}

DisplayObject* Stage::inputTargetAt(double x, double y) {
  DisplayObject* hit = hitTarget({x, y});
  if (!hit) return this;
  // The outermost container that keeps its children's input takes it.
  for (DisplayObject* a = hit->parent(); a; a = a->parent())
    if (!a->mouseChildren() && a->mouseEnabled()) hit = a;
  while (hit && hit != this && (!hit->interactive() || !hit->mouseEnabled())) hit = hit->parent();
  return hit ? hit : this;
}

std::shared_ptr<DisplayObject> Stage::holdTarget(DisplayObject* raw) {
  if (!raw) return nullptr;
  // An object not owned by a shared pointer cannot be locked and gives null.
  auto held = raw->weak_from_this().lock();
  return held ? std::static_pointer_cast<DisplayObject>(held) : nullptr;
}

void Stage::pointer(int id, TouchPhase phase, double x, double y) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const StoredTouch& t) { return t.id == id; });
  if (!touchable()) {
    // Even with input off a lifted finger is dropped, so it does not stay down once input is on
    // again.
    if (it != touches_.end() && phase == TouchPhase::Ended) touches_.erase(it);
    return;
  }
  // A second begin for a finger already down counts as a move and keeps its first target.
  if (phase == TouchPhase::Began && it != touches_.end()) phase = TouchPhase::Moved;
  if (phase != TouchPhase::Began && it == touches_.end()) {
    // Hover: the mouse moves with no button down. Stationary makes mouse() report the button as
    // up.
    if (id == 0 && phase == TouchPhase::Moved && touches_.empty()) mouse(TouchPhase::Stationary, x, y);
    return;
  }
  if (pointerObserver_) pointerObserver_(id, phase);
  // Fingers that do not change report stationary with no movement. For the changing one this saves
  // the last position: from x 10 to 14 it reports px 10 and x 14.
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.px = t.x;
    t.py = t.y;
  }
  DisplayObject* under = inputTargetAt(x, y);
  if (phase == TouchPhase::Began) {
    StoredTouch t{id, TouchPhase::Began, x, y, x, y, {}, nullptr};
    if (under == this) t.rawTarget = this;
    else t.target = holdTarget(under);
    // Only a finger that comes down alone becomes primary. If fingers 1 and 2 are down and 1
    // lifts, neither 2 nor a new finger 3 takes over until all are up.
    if (touches_.empty()) primaryId_ = id;
    touches_.push_back(std::move(t));
    it = touches_.end() - 1;
  } else {
    it->phase = phase;
    it->x = x;
    it->y = y;
  }
  const bool primary = id == primaryId_;

  // The "touch" form: every finger, to the target of each.
  std::vector<events::Touch> list;
  std::vector<std::shared_ptr<DisplayObject>> holds;
  std::vector<DisplayObject*> targets;
  double now = time();
  for (auto& t : touches_) {
    DisplayObject* target = t.rawTarget;
    if (!target) {
      auto held = t.target.lock();
      // A target that left the stage gives its finger to the stage.
      if (held && held->stage() == this) {
        target = held.get();
        holds.push_back(std::move(held));
      } else {
        target = this;
      }
    }
    list.push_back({t.id, t.phase, t.x, t.y, t.px, t.py, now, target});
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
  }
  // Copied before any dispatch, since `it` may no longer be valid once listeners have run.
  events::Touch changed = list[it - touches_.begin()];
  // Each object hears the change once, though several fingers' targets may share ancestors.
  std::vector<const events::EventDispatcher*> reached;
  for (DisplayObject* target : targets) {
    events::TouchEvent e(events::TouchEvent::TOUCH, list);
    e.passOver(&reached);
    target->dispatchEvent(e);
    // Added after the dispatch, so a target's own path is passed over only for the targets that
    // follow.
    for (DisplayObject* p = target; p; p = p->parent()) reached.push_back(p);
  }

  // The one-finger form, at the object under the finger now.
  auto underHold = under == this ? nullptr : holdTarget(under);
  changed.target = under;
  const char* type = phase == TouchPhase::Began ? events::TouchEvent::TOUCH_BEGIN
                     : phase == TouchPhase::Moved ? events::TouchEvent::TOUCH_MOVE
                                                  : events::TouchEvent::TOUCH_END;
  // A touch listener may have taken the object off the stage; the hold above keeps it alive for
  // this check.
  if (under->stage() == this) {
    events::TouchEvent single(type, changed, primary);
    under->dispatchEvent(single);
  }

  if (primary) mouse(phase, x, y);

  // The ended finger stays listed through the dispatches above, so listeners see its ended phase.
  // It is looked up by id again because they may have changed the list.
  if (phase == TouchPhase::Ended) {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [id](const StoredTouch& t) { return t.id == id; }),
                   touches_.end());
    if (primary) primaryId_ = -1;
  }
}

void Stage::updateOver(DisplayObject* target, double x, double y) {
  // If the old target has been destroyed, the lock gives null: no MOUSE_OUT is sent and MOUSE_OVER
  // gets no related object.
  auto old = overTarget_.lock();
  DisplayObject* oldRaw = overIsStage_ ? this : old.get();
  if (oldRaw == target) return;
  auto hold = target == this ? nullptr : holdTarget(target);
  if (oldRaw && oldRaw->stage() == this) {
    events::MouseEvent out(events::MouseEvent::MOUSE_OUT, x, y, touches_.size() > 0);
    out.setRelatedObject(target);
    oldRaw->dispatchEvent(out);
  }
  // Stored before MOUSE_OVER goes out, so input sent from its listener compares against the new
  // target.
  overIsStage_ = target == this;
  overTarget_ = hold;
  if (target->stage() == this) {
    events::MouseEvent over(events::MouseEvent::MOUSE_OVER, x, y, touches_.size() > 0);
    over.setRelatedObject(oldRaw);
    target->dispatchEvent(over);
  }
}

void Stage::mouse(TouchPhase phase, double x, double y) {
  DisplayObject* under = inputTargetAt(x, y);
  auto hold = under == this ? nullptr : holdTarget(under);
  updateOver(under, x, y);
  // The out and over listeners may have removed the object.
  if (under->stage() != this) return;
  switch (phase) {
    case TouchPhase::Began: {
      mouseDownTarget_ = hold;
      mouseDownRaw_ = under;
      events::MouseEvent e(events::MouseEvent::MOUSE_DOWN, x, y, true);
      under->dispatchEvent(e);
      break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
      events::MouseEvent e(events::MouseEvent::MOUSE_MOVE, x, y, phase == TouchPhase::Moved);
      under->dispatchEvent(e);
      break;
    }
    case TouchPhase::Ended: {
      events::MouseEvent up(events::MouseEvent::MOUSE_UP, x, y, false);
      under->dispatchEvent(up);
      auto down = mouseDownTarget_.lock();
      // A click needs the press and release on the same object. The raw pointer is only compared
      // with the stage, never followed, so it may outlive its object; other targets are matched
      // through the weak pointer.
      bool same = (mouseDownRaw_ == this && under == this) || (down && down.get() == under);
      // Cleared before CLICK, so its listeners find no press pending.
      mouseDownTarget_.reset();
      mouseDownRaw_ = nullptr;
      if (same && under->stage() == this) {
        events::MouseEvent click(events::MouseEvent::CLICK, x, y, false);
        under->dispatchEvent(click);
      }
      break;
    }
  }
}

void Stage::key(unsigned keyCode, bool down, unsigned charCode, const std::string& name) {
  auto f = focus();
  // A focused object that is gone or on no stage or another one leaves the key to this stage.
  DisplayObject* target = f && f->stage() == this ? f.get() : this;
  events::KeyboardEvent e(down ? events::KeyboardEvent::KEY_DOWN : events::KeyboardEvent::KEY_UP, keyCode, charCode,
                          name);
  target->dispatchEvent(e);
}

void Stage::cancelTouches() {
  while (!touches_.empty()) {
    const StoredTouch& t = touches_.front();
    // Each ended phase removes its finger even with input off, so the loop ends. The values are
    // passed by copy, as the entry `t` refers to is erased during the call.
    pointer(t.id, TouchPhase::Ended, t.x, t.y);
  }
}

}  // namespace runtime::display

/*
 * Filters the touches an event carries by target subtree, phase and id, and maps the first touch's
 * position into the listening object's space. It also decides which objects on the dispatch path
 * may hear the event.
 */
#include "runtime/events/TouchEvent.h"

#include <algorithm>

#include "runtime/display/DisplayObjectContainer.h"

namespace runtime::events {

std::vector<Touch> TouchEvent::getTouches(const display::DisplayObject* target, std::optional<TouchPhase> phase) const {
  std::vector<Touch> out;
  for (const auto& t : touches_)
    if ((!phase || t.phase == *phase) && t.isTouching(target)) out.push_back(t);
  return out;
}

// The result points into this event's own list, so it must not outlive the event. A negative id
// matches every finger.
const Touch* TouchEvent::getTouch(const display::DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
  for (const auto& t : touches_)
    if ((!phase || t.phase == *phase) && (id < 0 || t.id == id) && t.isTouching(target)) return &t;
  return nullptr;
}

namespace {
const display::DisplayObject* space(const Event& e) {
  auto* d = e.currentTarget() ? e.currentTarget() : e.target();
  return dynamic_cast<const display::DisplayObject*>(d);
}
}  // namespace

double TouchEvent::localX() const {
  auto* s = space(*this);
  return s ? s->globalToLocal({stageX(), stageY()}).x : stageX();
}

double TouchEvent::localY() const {
  auto* s = space(*this);
  return s ? s->globalToLocal({stageX(), stageY()}).y : stageY();
}

// Without a list every object is admitted.
bool TouchEvent::admits(const EventDispatcher* object) const {
  return !reached_ || std::find(reached_->begin(), reached_->end(), object) == reached_->end();
}

}  // namespace runtime::events

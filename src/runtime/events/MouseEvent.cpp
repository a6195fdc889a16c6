/*
 * Converts the stored stage position into the space of the object whose listeners are running, or
 * of the target between dispatches, on each call. Without a display object, stage coordinates come
 * back unchanged.
 */
#include "runtime/events/MouseEvent.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace runtime::events {

namespace {
const display::DisplayObject* space(const Event& e) {
  auto* d = e.currentTarget() ? e.currentTarget() : e.target();
  return dynamic_cast<const display::DisplayObject*>(d);
}
}  // namespace

double MouseEvent::localX() const {
  auto* s = space(*this);
  return s ? s->globalToLocal({stageX_, stageY_}).x : stageX_;
}

double MouseEvent::localY() const {
  auto* s = space(*this);
  return s ? s->globalToLocal({stageX_, stageY_}).y : stageY_;
}

}  // namespace runtime::events

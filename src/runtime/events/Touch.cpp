/*
 * Answers questions about one finger from its stored stage positions and target: where it is in a
 * given object's space, how far it moved, and whether it belongs to a subtree.
 */
#include "runtime/events/Touch.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace runtime::events {

const char* toString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
  }
  return "?";
}

geom::Point Touch::getLocation(const display::DisplayObject* space) const {
  geom::Point p{globalX, globalY};
  return space ? space->globalToLocal(p) : p;
}

geom::Point Touch::getPreviousLocation(const display::DisplayObject* space) const {
  geom::Point p{previousGlobalX, previousGlobalY};
  return space ? space->globalToLocal(p) : p;
}

// Both points go through the space as it stands now, so movement of the space itself since the
// previous position is not counted.
geom::Point Touch::getMovement(const display::DisplayObject* space) const {
  return getLocation(space).subtract(getPreviousLocation(space));
}

bool Touch::isTouching(const display::DisplayObject* object) const {
  if (!object) return true;
  for (const display::DisplayObject* t = target; t; t = t->parent())
    if (t == object) return true;
  return false;
}

}  // namespace runtime::events

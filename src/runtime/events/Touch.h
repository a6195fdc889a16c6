#pragma once

#include "runtime/events/TouchPhase.h"
#include "runtime/geom/Point.h"

namespace runtime::display {
class DisplayObject;
}

namespace runtime::events {

// One finger as a touch event reports it. Positions are in stage units. The target is the
// object the finger came down on; it stays that object until the finger lifts.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  double globalX = 0;
  double globalY = 0;
  double previousGlobalX = 0;
  double previousGlobalY = 0;
  double timestamp = 0;  // seconds on the stage's clock
  display::DisplayObject* target = nullptr;

  // The position in the space of `space` (the stage when null).
  geom::Point getLocation(const display::DisplayObject* space = nullptr) const;
  geom::Point getPreviousLocation(const display::DisplayObject* space = nullptr) const;
  geom::Point getMovement(const display::DisplayObject* space = nullptr) const;
  // Whether the target is `object` or lies below it.
  bool isTouching(const display::DisplayObject* object) const;
};

}  // namespace runtime::events

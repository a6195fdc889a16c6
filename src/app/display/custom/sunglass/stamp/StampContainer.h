#pragma once

#include <memory>
#include <vector>

#include "app/drag/IDragContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/geom/Rectangle.h"

namespace vesk::display::custom::sunglass::stamp {

class CollaborationStamp;

// The live lens stamps in drawing order, the last on top. Not clipped: a stamp may reach
// over the bridge or past the print. Each stamp takes the touches on itself, so one under
// another's finger is never dragged along.
class StampContainer : public runtime::display::Sprite, public drag::IDragContainer {
 public:
  TouchSource draggableTouchSource() const override { return TouchSource::Object; }
  // Removes every stamp child.
  void clear();
  std::vector<std::shared_ptr<CollaborationStamp>> stamps() const;

  // Which boxes overlap another one: from the last to the first, every box that meets a
  // different box is marked once. Indices in marking order.
  static std::vector<int> overlapMarks(const std::vector<runtime::geom::Rectangle>& boxes);
};

}  // namespace vesk::display::custom::sunglass::stamp

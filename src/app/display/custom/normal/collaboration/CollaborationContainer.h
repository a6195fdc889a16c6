#pragma once

#include <memory>

#include "app/drag/IDragContainer.h"
#include "runtime/display/Sprite.h"

namespace vesk::display::custom::normal::collaboration {

class CollaborationPattern;

// The holder of one temple face's collaboration pattern. Its pattern hears touches on the
// canvas that holds this container, so a finger anywhere on the canvas moves it.
class CollaborationContainer : public runtime::display::Sprite, public drag::IDragContainer {
 public:
  TouchSource draggableTouchSource() const override { return TouchSource::ParentOfParent; }

  // Replaces the pattern held.
  void setPattern(const std::shared_ptr<CollaborationPattern>& pattern);
  const std::shared_ptr<CollaborationPattern>& pattern() const { return _pattern; }
  // Removes the patterns held directly and clears their drawings; other children stay.
  void clear();

 private:
  std::shared_ptr<CollaborationPattern> _pattern;
};

}  // namespace vesk::display::custom::normal::collaboration

#include "app/display/custom/normal/collaboration/CollaborationContainer.h"

#include "app/display/custom/normal/collaboration/CollaborationPattern.h"

namespace vesk::display::custom::normal::collaboration {

void CollaborationContainer::setPattern(const std::shared_ptr<CollaborationPattern>& pattern) {
  if (pattern && pattern == _pattern && pattern->parent() == this) return;
  clear();
  _pattern = pattern;
  if (_pattern) addChild(_pattern);
}

void CollaborationContainer::clear() {
  while (numChildren() > 0) {
    auto child = getChildAt(numChildren() - 1);
    if (auto p = std::dynamic_pointer_cast<CollaborationPattern>(child)) {
      p->graphics().clear();
      p->dispose();
    }
    child->removeFromParent();
  }
  _pattern.reset();
}

}  // namespace vesk::display::custom::normal::collaboration

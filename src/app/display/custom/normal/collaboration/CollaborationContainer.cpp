/*
 * Holds at most one current pattern as its child and disposes the one it replaces, so a replaced
 * pattern cannot be used again.
 */
#include "app/display/custom/normal/collaboration/CollaborationContainer.h"

#include "app/display/custom/normal/collaboration/CollaborationPattern.h"

namespace vesk::display::custom::normal::collaboration {

void CollaborationContainer::setPattern(const std::shared_ptr<CollaborationPattern>& pattern) {
  // Without this return, clear() would dispose the very pattern being set and wipe its drawing.
  if (pattern && pattern == _pattern && pattern->parent() == this) return;
  clear();
  _pattern = pattern;
  if (_pattern) addChild(_pattern);
}

void CollaborationContainer::clear() {
  // Counting down keeps the remaining indices valid as children are removed.
  for (int i = numChildren() - 1; i >= 0; --i) {
    auto p = std::dynamic_pointer_cast<CollaborationPattern>(getChildAt(i));
    if (!p) continue;
    p->graphics().clear();
    p->dispose();
    p->removeFromParent();
  }
  graphics().clear();
  _pattern.reset();
}

}  // namespace vesk::display::custom::normal::collaboration

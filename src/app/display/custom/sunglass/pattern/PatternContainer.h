#pragma once

#include <memory>

#include "app/display/custom/normal/collaboration/CollaborationContainer.h"

namespace vesk::display::custom::sunglass::pattern {

// The holder of the lens pattern: the temple pattern holder with a lens mask that clips only
// an empty inner holder, so the pattern itself reaches the whole print when composed.
class PatternContainer : public normal::collaboration::CollaborationContainer {
 public:
  PatternContainer();

  // The mask scaled to the display, added here and set on the inner holder alone.
  void setMask(const std::shared_ptr<runtime::display::DisplayObject>& mask);
  // Patterns are held one at a time by setPattern, never listed, so this stays false.
  bool hasPattern() const { return false; }

  const std::shared_ptr<runtime::display::Sprite>& inner() const { return _inner; }
  const std::shared_ptr<runtime::display::DisplayObject>& mask() const { return _mask; }

 private:
  std::shared_ptr<runtime::display::Sprite> _inner;
  std::shared_ptr<runtime::display::DisplayObject> _mask;
};

}  // namespace vesk::display::custom::sunglass::pattern

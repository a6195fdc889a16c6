#pragma once

#include <memory>

#include "app/display/custom/normal/collaboration/CollaborationPattern.h"

namespace vesk::display::custom::sunglass::pattern {

// A collaboration pattern on the lens print: the temple pattern with its fitting rules, made
// for the design's edit part. The lens editor keeps no lens value there (the last temple part,
// or "none" once the part index has shown), so a part outside the temple parts takes the
// image of "inner_right", the part a new design starts with.
class CollaborationPattern : public normal::collaboration::CollaborationPattern {
 public:
  explicit CollaborationPattern(PatternDataPtr data, bool mirror = false);

  // The part whose image a lens pattern shows for the edit part.
  static std::string partFor(const std::string& editPart);

  std::shared_ptr<CollaborationPattern> createMirror() const;
};

}  // namespace vesk::display::custom::sunglass::pattern

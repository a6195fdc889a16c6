/*
 * Picks the temple part whose image a lens pattern uses and makes mirrored twins of a pattern.
 */
#include "app/display/custom/sunglass/pattern/CollaborationPattern.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::display::custom::sunglass::pattern {

// A part the pattern serves is returned unchanged; "none", for instance, gives "inner_right".
std::string CollaborationPattern::partFor(const std::string& editPart) {
  return servesPart(editPart) ? editPart : "inner_right";
}

CollaborationPattern::CollaborationPattern(PatternDataPtr data, bool mirror)
    : normal::collaboration::CollaborationPattern(std::move(data), partFor(Vesk::model().custom()->editPart()), mirror) {}

// The twin shares the data and takes over position, scale and rotation; only the mirror flag
// differs.
std::shared_ptr<CollaborationPattern> CollaborationPattern::createMirror() const {
  auto m = std::make_shared<CollaborationPattern>(data(), true);
  m->setPosition(x(), y());
  m->setScaleX(scaleX());
  m->setScaleY(scaleY());
  m->setRotation(rotation());
  return m;
}

}  // namespace vesk::display::custom::sunglass::pattern

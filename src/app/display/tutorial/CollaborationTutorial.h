#pragma once

#include "app/display/tutorial/PhotoTutorial.h"

namespace vesk::display::tutorial {

// The collaboration pattern screen's tutorial (key "custom_collaboration"): the photo script
// with its own caption, on the middle of the collaboration tool bar.
class CollaborationTutorial : public PhotoTutorial {
 public:
  static constexpr const char* KEY = "custom_collaboration";

  CollaborationTutorial() : PhotoTutorial(KEY, "138", "_collaborationTool") {}
};

}  // namespace vesk::display::tutorial

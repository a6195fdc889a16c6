#pragma once

#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::normal::collaboration {

// "custom/collaboration_pattern": the collaboration pattern tool's screen. The header's back
// waits for the cast.
class CollaborationPatternScene : public ToolScene {
 public:
  CollaborationPatternScene();
  void create() override;
};

}  // namespace vesk::scenes::custom::normal::collaboration

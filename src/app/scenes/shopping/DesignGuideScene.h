#pragma once

#include "app/scenes/shopping/WritingScene.h"

namespace vesk::scenes::shopping {

// The design guide: told only the anchor of the path, when there is one.
class DesignGuideScene : public WritingScene {
 public:
  DesignGuideScene(std::string name, std::string page, std::string title);
};

}  // namespace vesk::scenes::shopping

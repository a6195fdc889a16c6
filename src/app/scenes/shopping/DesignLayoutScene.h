#pragma once

#include "app/scenes/shopping/WritingScene.h"

namespace vesk::scenes::shopping {

// The design layout: told only the anchor of the path, when there is one.
class DesignLayoutScene : public WritingScene {
 public:
  DesignLayoutScene(std::string name, std::string page, std::string title);
};

}  // namespace vesk::scenes::shopping

#pragma once

#include "app/scenes/shopping/SimpleWebViewScene.h"

namespace vesk::scenes::shopping {

// The order start "shopping/index": the notes before buying, with the side menu at hand.
class BuyScene : public SimpleWebViewScene {
 public:
  BuyScene(std::string name, std::string page, std::string title);

  void create() override;
};

}  // namespace vesk::scenes::shopping

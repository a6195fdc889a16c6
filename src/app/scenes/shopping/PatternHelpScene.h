#pragma once

#include "app/scenes/shopping/SimpleWebViewScene.h"

namespace vesk::scenes::shopping {

// The help page of the collaboration patterns "shopping/pattern_help": a simple screen that
// lets go of the set being looked at.
class PatternHelpScene : public SimpleWebViewScene {
 public:
  PatternHelpScene(std::string name, std::string page, std::string title);

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
};

}  // namespace vesk::scenes::shopping

#pragma once

#include "app/scenes/shopping/WritingScene.h"

namespace vesk::scenes::shopping {

// The terms of use: the page-top button on, and the anchor of the path when there is one.
class TermsScene : public WritingScene {
 public:
  TermsScene(std::string name, std::string page, std::string title);

 protected:
  Json readyObject(const std::string& anchor) const override;
};

}  // namespace vesk::scenes::shopping

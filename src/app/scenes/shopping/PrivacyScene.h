#pragma once

#include "app/scenes/shopping/WritingScene.h"

namespace vesk::scenes::shopping {

// The privacy policy: nothing is sent, and only its "back" is followed.
class PrivacyScene : public WritingScene {
 public:
  PrivacyScene(std::string name, std::string page, std::string title);

 protected:
  Json readyObject(const std::string& anchor) const override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;
};

}  // namespace vesk::scenes::shopping

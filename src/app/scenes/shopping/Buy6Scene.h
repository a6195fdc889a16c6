#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The completion page "shopping/6": the order is done and dropped; the history keeps only
// the screen before this one.
class Buy6Scene : public AbstractWebViewScene {
 public:
  Buy6Scene(std::string name, std::string page, std::string title);

  void create() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;
};

}  // namespace vesk::scenes::shopping

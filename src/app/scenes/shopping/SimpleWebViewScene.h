#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// A web-view screen whose page needs no data: it only follows the page's links.
class SimpleWebViewScene : public AbstractWebViewScene {
 public:
  SimpleWebViewScene(std::string name, std::string page, std::string title);

  void create() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;
};

}  // namespace vesk::scenes::shopping

#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The cart "shopping/2": shows the order the quantity page created and skips the
// prescription page when the lens needs none. Its header back deletes the server order.
class Buy2Scene : public AbstractWebViewScene {
 public:
  Buy2Scene(std::string name, std::string page, std::string title);

  void create() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;
};

}  // namespace vesk::scenes::shopping

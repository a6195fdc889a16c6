#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The lens option page "shopping/1_2": records the chosen lens, which the next confirmation
// of the quantity page sends.
class Buy1_2Scene : public AbstractWebViewScene {
 public:
  Buy1_2Scene(std::string name, std::string page, std::string title);

  void create() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;
};

}  // namespace vesk::scenes::shopping

#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The prescription page "shopping/3_2": the nine prescription values under the service's
// validation rules, kept on the device and in the order's option. The settings variant
// stores them and goes back.
class Buy3_2Scene : public AbstractWebViewScene {
 public:
  Buy3_2Scene(std::string name, std::string page, std::string title, bool settings = false);

  void create() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  void confirm(const Json& message, const std::string& href);

  bool _settings;
};

}  // namespace vesk::scenes::shopping

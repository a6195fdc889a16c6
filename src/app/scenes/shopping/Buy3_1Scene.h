#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The account page "shopping/3_1": the customer profile, kept on the device and sent to the
// service, becomes the order's delivery address; a postcode can be looked up. The settings
// variant stores the profile and goes back.
class Buy3_1Scene : public AbstractWebViewScene {
 public:
  Buy3_1Scene(std::string name, std::string page, std::string title, bool settings = false);

  void create() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  void confirm(const Json& message, const std::string& href);
  void lookUp(const Json& message);

  bool _settings;
};

}  // namespace vesk::scenes::shopping

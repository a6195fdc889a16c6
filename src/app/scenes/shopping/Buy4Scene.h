#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::datas::sdk {
class PriceData;
}

namespace vesk::scenes::shopping {

// The payment-method page "shopping/4": payment code and delivery notes with the service's
// price quote; its confirmation sends the whole order.
class Buy4Scene : public AbstractWebViewScene {
 public:
  static constexpr const char* CONFIRM_ACTION = "04";

  Buy4Scene(std::string name, std::string page, std::string title);

  void create() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  // Takes the message's payment code and notes into the order.
  static void takeChoice(const Json& message, datas::sdk::OrderData& held);
  // Asks for a quote and sends it (with the count on ready), or alerts.
  void quote(bool withCount);
  void confirm(const std::string& href);
  // Tells a confirmation the service did not take, unless its alert is already showing.
  void refused();
};

}  // namespace vesk::scenes::shopping

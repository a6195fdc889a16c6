#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The settlement page "shopping/5": hands the service's settlement form to its page and ends
// the settlement at the stored success or error link.
class Buy5Scene : public AbstractWebViewScene {
 public:
  static constexpr double NO_REPLY_ALERT_DELAY = 1;

  Buy5Scene(std::string name, std::string page, std::string title);

  void create() override;

  // A reply whose settlement address is neither https nor a local file counts as none.
  static bool usableReply(const Json& reply);

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  void noReply();
};

}  // namespace vesk::scenes::shopping

#pragma once

#include <cstdint>
#include <memory>

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::framework::command::list {
class SerialList;
}

namespace vesk::scenes::shopping {

// The purchase detail "shopping/7_2": the purchase chosen on the history page, with its first
// design image cached for the page.
class PurchaseDetailScene : public AbstractWebViewScene {
 public:
  PurchaseDetailScene(std::string name, std::string page, std::string title);

  void create() override;
  void destroy() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  std::shared_ptr<framework::command::list::SerialList> _loads;
  std::uint64_t _visit = 0;
};

}  // namespace vesk::scenes::shopping

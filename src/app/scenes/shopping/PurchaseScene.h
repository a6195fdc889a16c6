#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::datas::sdk {
class PurchasesData;
}
namespace vesk::framework::command::list {
class SerialList;
}

namespace vesk::scenes::shopping {

// The purchase history "shopping/7_1": the customer's purchases five at a time, each with its
// first design image cached for the page; a tapped row opens its detail.
class PurchaseScene : public AbstractWebViewScene {
 public:
  using Rows = std::vector<std::shared_ptr<datas::sdk::PurchasesData>>;

  PurchaseScene(std::string name, std::string page, std::string title);

  void create() override;
  void destroy() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  // Loads and caches the rows' images, then sends the page; `first` alerts on no rows.
  void sendRows(Rows rows, bool first);

  std::shared_ptr<framework::command::list::SerialList> _loads;
  // Bumped by every visit, so the loads of an earlier visit reach no page.
  std::uint64_t _visit = 0;
};

}  // namespace vesk::scenes::shopping

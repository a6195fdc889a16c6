#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ShoppingFixture.h"
#include "app/datas/sdk/DestinationData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"

namespace vesk::testing {

// The shopping fixture for the screens outside the order flow: the web contents as the app's
// document gives them to the image cache, and purchases made as the order flow leaves them.
class InformationFixture : public ShoppingFixture {
 protected:
  InformationFixture() {
    // As the app's document gives it: the cached images go into the current copy.
    Bindings::setWebContentsProvider([] {
      auto order = Vesk::model().order();
      return std::make_pair(order->domain(), order->webviewDir());
    });
  }
  // The web contents copied, without an order.
  void contents() {
    goTo("mode");
    ASSERT_TRUE(Vesk::model().order()->setStaticContentDirectory(
        (std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents").string()));
  }
  std::filesystem::path copy() { return *Vesk::model().order()->currentCopyPath(); }

  // n confirmed orders of the cart's design, as the order flow's last step leaves them.
  void purchases(int n) {
    cart();
    const std::string sku = custom_->view3d()->glasses()->sku();
    auto sdk = external::sdk::VeskSdk::shared();
    for (int i = 0; i < n; ++i) {
      std::shared_ptr<datas::sdk::OrderData> made;
      bool asked = false;
      sdk->saveOrders(sku, Vesk::model().order()->designId, std::nullopt, 1,
                      std::make_shared<datas::sdk::OrderDesignOptionData>(), nullptr,
                      [&](std::shared_ptr<datas::sdk::OrderData> o) { made = o, asked = true; });
      for (int t = 0; t < 120 && !asked; ++t) run(1.0 / 60);
      ASSERT_TRUE(made);
      made->payment = "03";
      auto& d = *made->destination;
      d.lastName = "山田", d.firstName = "花子", d.zipCode1 = "150", d.zipCode2 = "0002", d.province = "東京都";
      d.locality = "渋谷区", d.tel1 = "090", d.tel2 = "5555", d.tel3 = "1212";
      std::optional<bool> confirmed;
      sdk->updateOrders(*made, "04", [&](bool ok) { confirmed = ok; });
      for (int t = 0; t < 120 && !confirmed; ++t) run(1.0 / 60);
      ASSERT_TRUE(confirmed.value_or(false));
    }
    ASSERT_EQ(servicePurchases().size(), static_cast<std::size_t>(n));
  }
  void header(bool back, bool menu, bool save) {
    EXPECT_EQ(Vesk::model().backButtonEnabled(), back);
    EXPECT_EQ(Vesk::model().menuButtonEnabled(), menu);
    EXPECT_EQ(Vesk::model().saveButtonEnabled(), save);
  }
  void save() {
    Vesk::model().dispatch(events::VeskEvent::TRIGRERD_SAVE);
    run(0.1);
  }
};

}  // namespace vesk::testing

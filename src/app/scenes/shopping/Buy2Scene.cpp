/*
 * Shows the totals of the order held with a server id and decides which screen follows. The page's
 * link is only a proposal: the lens options of the first line, or sunglasses, can redirect it to
 * "shopping/3_1".
 */
#include "app/scenes/shopping/Buy2Scene.h"

#include "app/Vesk.h"
#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"

namespace vesk::scenes::shopping {

Buy2Scene::Buy2Scene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {
  // The base class calls this for the header back, before it goes back in history. A "back" link
  // in the page is answered by readLink() and does not run it.
  onBack = [] {
    // The record stays: a new confirmation of the quantity page replaces it.
    if (auto held = serverOrder()) Vesk::sdk()->deleteOrder(*held->orderId);
  };
}

void Buy2Scene::create() {
  AbstractWebViewScene::create();
  setHeader(true, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void Buy2Scene::_readyHandler(const net::VeskWebViewEvent&) {
  // An order without an id sends nothing. An order with an id but no line is sent with a count of
  // 0.
  if (auto held = serverOrder()) {
    auto line = held->getDesignAt(0);
    sendObject(Json{{"count", line ? line->count : 0},
                    {"orderId", *held->orderId},
                    {"totalPrice", held->totalPrice},
                    {"totalTax", held->totalTax},
                    {"postage", held->postage},
                    {"commission", held->commission},
                    {"totalPriceIncludingTax", held->totalPriceIncludingTax}});
  }
  finishLoading();
}

void Buy2Scene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto link = readLink(message);
  if (link.back) return;
  const auto& href = link.href;
  media::VeskSound::sineMiddium();
  if (!link.leads()) return;
  std::string target = *href;
  auto held = serverOrder();
  auto line = held ? held->getDesignAt(0) : nullptr;
  // Without an order the lens counts as one without prescription.
  const auto option = line ? line->option : std::make_shared<datas::sdk::OrderDesignOptionData>();
  // With lensFlag "0" a link to "shopping/3_2" becomes "shopping/3_1", and power "1" does the same
  // whatever the lens flag. Links that do not contain "3_2" are left alone by this test.
  if ((option->lensFlag == "0" || option->power == "1") && target.find("3_2") != std::string::npos)
    target = "shopping/3_1";
  auto custom = Vesk::model().custom();
  // Applied last, so for sunglasses it overrides the link whatever it named.
  if (custom && custom->isSunglass()) target = "shopping/3_1";
  goTo(target);
}

}  // namespace vesk::scenes::shopping

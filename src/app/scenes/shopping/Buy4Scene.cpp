/*
 * Prices the held order, shows the quote to the page and sends the order once the customer
 * confirms. The ready event settles a payment code and asks for the first quote. After that, a
 * page message without a link means a changed choice and leads to a new quote, while one with a
 * link confirms. All steps share the order from serverOrder(), so takeChoice() has to write the
 * choice there before quote() or confirm() reads it.
 */
#include "app/scenes/shopping/Buy4Scene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/sdk/DestinationData.h"
#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/PriceData.h"
#include "app/display/Loading.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"
#include "runtime/core/Log.h"

namespace vesk::scenes::shopping {

Buy4Scene::Buy4Scene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void Buy4Scene::create() {
  AbstractWebViewScene::create();
  setHeader(true, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void Buy4Scene::_readyHandler(const net::VeskWebViewEvent&) {
  auto held = serverOrder();
  if (!held) {
    // Nothing to price or send without an order the service knows.
    finishLoading();
    return;
  }
  // The code has to be in the order before quote() runs, because the price request takes it from
  // there. Absent and empty both become "01".
  if (!held->payment || held->payment->empty()) held->payment = "01";
  display::Loading::setProgress(0.6);
  quote(true);
}

void Buy4Scene::quote(bool withCount) {
  auto held = serverOrder();
  if (!held) {
    finishLoading();
    return;
  }
  // The reply can arrive after the scene is gone. The callback tests this weak pointer before
  // active(), since active() is itself a call on the scene.
  std::weak_ptr<SceneObject> weak = shared_from_this();
  Vesk::sdk()->getPrice(
      *held->orderId, held->totalPrice, held->totalTax, held->postage, held->commission,
      held->totalPriceIncludingTax, held->payment.value_or(""),
      [weak, this, withCount](std::shared_ptr<datas::sdk::PriceData> price) {
        if (weak.expired() || !active()) return;
        // The order is fetched again because it may have been dropped while the request was
        // running; a price without an order ends in the alert.
        auto held = serverOrder();
        if (price && held) {
          Json object{{"orderId", price->orderId()},
                      {"totalPrice", PageMessage::amount(price->totalPrice())},
                      {"totalTax", PageMessage::amount(price->totalTax())},
                      {"postage", PageMessage::amount(price->postage())},
                      {"commission", PageMessage::amount(price->commission())},
                      {"totalPriceIncludingTax", PageMessage::amount(price->totalPriceIncludingTax())},
                      {"payment", held->payment.value_or("01")},
                      {"notes", held->destination ? held->destination->notes.value_or("") : std::string()}};
          // Only the quote on ready carries the count, taken from the first design line, or 0 when
          // the order has none.
          if (withCount) {
            auto line = held->getDesignAt(0);
            object["count"] = line ? line->count : 0;
          }
          sendObject(object);
        } else {
          Vesk::model().alert(VeskStr::getStringById("102"), VeskStr::getStringById("103"));
        }
        finishLoading();
      });
}

// Both values are replaced, not merged: {"payment": "04"} without notes sets the code to "04" and
// empties notes stored earlier. The destination is created on demand so that notes can be kept
// before an address exists.
void Buy4Scene::takeChoice(const Json& message, datas::sdk::OrderData& held) {
  const auto payment = PageMessage::text(message, "payment");
  held.payment = payment && !payment->empty() ? *payment : std::string("01");
  const auto notes = PageMessage::text(message, "notes");
  if (!held.destination) held.destination = std::make_shared<datas::sdk::DestinationData>();
  held.destination->notes = notes.value_or("");
}

void Buy4Scene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto link = readLink(message);
  // readLink() has already dealt with a "back", so the choice in that message is not stored.
  if (link.back) return;
  const auto& href = link.href;
  if (!href) {
    media::VeskSound::clcikLow();
    auto held = serverOrder();
    if (!held) return;
    takeChoice(message, *held);
    showLoading(0);
    quote(false);
    return;
  }
  media::VeskSound::completeMidium();
  auto held = serverOrder();
  if (!held) return;
  takeChoice(message, *held);
  confirm(*href);
}

// Needs a held order, which _dataHandler() has checked; it is dereferenced here without another
// test.
void Buy4Scene::confirm(const std::string& href) {
  auto held = serverOrder();
  showLoading(0);
  std::weak_ptr<SceneObject> weak = shared_from_this();
  auto sent = held;
  auto done = [weak, this, sent, href](bool accepted) {
    finishLoading();
    if (weak.expired() || !active()) return;
    if (!accepted) {
      refused();
      return;
    }
    // The payment code is read from the order that was sent, not from a new serverOrder() call.
    // "01" follows the page's link. "04" asks for the settlement address first and moves to the
    // completion page only when that address contains "B-6.html".
    const std::string payment = sent->payment.value_or("01");
    if (payment == "01") {
      goTo(href);
    } else if (payment == "04") {
      const Json reply = Vesk::sdk()->getSettlementsUrl(*sent->orderId, payment);
      const auto url = PageMessage::text(reply, "settlementsUrl");
      if (url && url->find("B-6.html") != std::string::npos) goTo("shopping/6");
    }
  };
  try {
    Vesk::sdk()->updateOrders(*held, CONFIRM_ACTION, done);
  } catch (const std::exception&) {
    // An order line without its product cannot be sent.
    runtime::core::Log::warn("[Buy4Scene] the order cannot be sent");
    // The exception takes the place of the service's answer, so the overlay is closed and the
    // refusal told here as well.
    finishLoading();
    refused();
  }
}

void Buy4Scene::refused() {
  // A refusal whose result code has an alert of its own has shown it; any other (an order the
  // service finds incomplete or out of range) would leave the link doing nothing.
  if (Vesk::model().isAlertShowing) return;
  runtime::core::Log::warn("[Buy4Scene] the order was not accepted");
  Vesk::model().alert(VeskStr::getStringById("102"), VeskStr::getStringById("065"));
}

}  // namespace vesk::scenes::shopping

/*
 * Fetches the settlement data for the held order, passes it to the page and stores the two links
 * found among its form parameters. Later page messages can open a settlement address. Without an
 * order or a usable reply, the customer gets a delayed alert.
 */
#include "app/scenes/shopping/Buy5Scene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/sdk/OrderData.h"
#include "app/display/Loading.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"

namespace vesk::scenes::shopping {

Buy5Scene::Buy5Scene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void Buy5Scene::create() {
  AbstractWebViewScene::create();
  setHeader(false, false, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_FULL);
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// An address starting with "http:" fails, as does a missing one.
bool Buy5Scene::usableReply(const Json& reply) {
  const auto url = PageMessage::text(reply, "settlementsUrl");
  return url && (url->rfind("https://", 0) == 0 || url->rfind("file://", 0) == 0);
}

// The alert waits for NO_REPLY_ALERT_DELAY, so callers may close the loading overlay before or
// after this call.
void Buy5Scene::noReply() {
  later(NO_REPLY_ALERT_DELAY, [] { alertAndBack("105", "106"); });
}

void Buy5Scene::_readyHandler(const net::VeskWebViewEvent&) {
  auto held = serverOrder();
  if (!held) {
    finishLoading();
    noReply();
    return;
  }
  const std::string payment = held->payment && !held->payment->empty() ? *held->payment : "01";
  Json reply = Vesk::sdk()->getSettlementsUrl(*held->orderId, payment);
  display::Loading::setProgress(0.6);
  // An unusable reply is turned into null so that the branch below handles both cases.
  if (!reply.is_null() && !usableReply(reply)) reply = nullptr;
  if (reply.is_null()) {
    noReply();
    finishLoading();
    return;
  }
  if (const Json* error = PageMessage::object(reply, "error")) {
    const auto message = PageMessage::text(*error, "message");
    if (message && message->find("オフライン") != std::string::npos) alertAndBack("059", "060");
  }
  if (reply.contains("formParams") && reply["formParams"].is_array()) {
    auto o = order();
    for (const Json& param : reply["formParams"]) {
      const auto name = PageMessage::text(param, "name");
      const auto value = PageMessage::text(param, "value");
      // A parameter lacking a text name or value is skipped for the links only; the page still
      // receives the reply whole.
      if (!name || !value) continue;
      if (*name == "shop_link") o->successUrl = *value;
      if (*name == "shop_error_link") o->errorUrl = *value;
    }
    sendObject(reply);
  }
  finishLoading();
}

void Buy5Scene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  if (readLink(message).back) return;
  if (PageMessage::text(message, "type").value_or("") != "smbc") return;
  const auto location = PageMessage::text(message, "location");
  if (location && !location->empty()) net::VeskWebView::settlementLink(*location);
}

}  // namespace vesk::scenes::shopping

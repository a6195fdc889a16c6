/*
 * Edits the customer profile kept in device storage. The stored profile is sent when the page is
 * ready; a message with a link saves the edited one and, outside the settings variant, puts it on
 * the held order as its destination. A message without a link is taken as a possible postcode
 * lookup.
 */
#include "app/scenes/shopping/Buy3_1Scene.h"

#include "app/Vesk.h"
#include "app/datas/sdk/DestinationData.h"
#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/UserData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/media/VeskSound.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"

namespace vesk::scenes::shopping {

Buy3_1Scene::Buy3_1Scene(std::string name, std::string page, std::string title, bool settings)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)), _settings(settings) {}

void Buy3_1Scene::create() {
  AbstractWebViewScene::create();
  setHeader(true, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void Buy3_1Scene::_readyHandler(const net::VeskWebViewEvent&) {
  datas::sdk::UserData user;
  user.readFromStorage();
  Json object = user.toObject();
  object["showNextButton"] = !_settings;
  sendObject(object);
  finishLoading();
}

void Buy3_1Scene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto link = readLink(message);
  if (link.back) return;
  const auto& href = link.href;
  if (link.leads()) {
    confirm(message, *href);
    return;
  }
  media::VeskSound::clcikLow();
  lookUp(message);
}

void Buy3_1Scene::confirm(const Json& message, const std::string& href) {
  media::VeskSound::sineMiddium();
  datas::sdk::UserData user;
  if (const Json* destination = PageMessage::object(message, "destination")) {
    // Only texts are taken: a field of another type keeps its first value.
    Json texts = Json::object();
    // A number under "zipCode1", for example, is dropped, while "option" passes whatever its type.
    for (auto it = destination->begin(); it != destination->end(); ++it)
      if (it->is_string() || it.key() == "option") texts[it.key()] = *it;
    user.fromObject(texts);
  }
  // Comes before the branch, so both variants store the profile.
  user.saveToStorage();
  // The settings variant uses the link only as the sign to save: it ignores the target and does
  // not touch a held order.
  if (_settings) {
    historyBack();
    return;
  }
  if (auto held = heldOrder()) {
    auto address = user.createDestinationData();
    const auto& previous = held->destination;
    // The address is built anew from the profile, so notes already on the order have to be carried
    // over or they would be lost with the old destination.
    if (previous && previous->notes && !previous->notes->empty()) address->notes = previous->notes;
    held->destination = address;
  }
  goTo(href);
}

void Buy3_1Scene::lookUp(const Json& message) {
  const Json* destination = PageMessage::object(message, "destination");
  if (!destination) return;
  const auto zip1 = PageMessage::text(*destination, "zipCode1");
  const auto zip2 = PageMessage::text(*destination, "zipCode2");
  // Messages can arrive while the postcode is incomplete. "123" with "4567" is looked up; "123"
  // with "456" returns before the overlay is shown.
  if (!zip1 || !zip2 || PageMessage::length(*zip1) != 3 || PageMessage::length(*zip2) != 4) return;
  showLoading(0.4);
  const Json address = Vesk::sdk()->getAddress(*zip1, *zip2);
  // A null answer leaves the page's address fields as they are.
  if (!address.is_null()) sendObject(address);
  finishLoading();
}

}  // namespace vesk::scenes::shopping

/*
 * Sends the page the held line's options with the lens list, and records the lens picked there in
 * the order model before opening the linked screen. The held line is not changed here; Buy1_1Scene
 * copies the choice from the model.
 */
#include "app/scenes/shopping/Buy1_2Scene.h"

#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/media/VeskSound.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"

namespace vesk::scenes::shopping {

Buy1_2Scene::Buy1_2Scene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void Buy1_2Scene::create() {
  AbstractWebViewScene::create();
  setHeader(true, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void Buy1_2Scene::_readyHandler(const net::VeskWebViewEvent&) {
  auto held = heldOrder();
  // Without a line nothing is sent, but the loading still ends.
  if (auto line = held ? held->getDesignAt(0) : nullptr) {
    Json object = line->option->toObject();
    object["lensList"] = order()->lensList;
    sendObject(object);
  }
  finishLoading();
}

void Buy1_2Scene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto link = readLink(message);
  if (link.back) return;
  const auto& href = link.href;
  if (!link.leads()) {
    media::VeskSound::clcikLow();
    return;
  }
  media::VeskSound::sineMiddium();
  // Stored before goTo(), so the next screen already finds the new lens. A message without a
  // lensOption keeps the earlier choice.
  if (const Json* option = PageMessage::object(message, "option"))
    if (auto id = PageMessage::text(*option, "lensOption")) order()->setLensOption(*id);
  goTo(*href);
}

}  // namespace vesk::scenes::shopping

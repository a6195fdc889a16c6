/*
 * Ends the order flow as soon as the screen is created; afterwards the page only reports ready and
 * has its links followed.
 */
#include "app/scenes/shopping/Buy6Scene.h"

#include "app/Vesk.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"

namespace vesk::scenes::shopping {

Buy6Scene::Buy6Scene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void Buy6Scene::create() {
  AbstractWebViewScene::create();
  // The order is dropped here and not in the ready handler, so it is gone even if the page never
  // reports ready.
  order()->setOrderData(nullptr);
  media::VeskSound::completeMidium();
  if (auto manager = Vesk::manager()) manager->clearHistory();
  setHeader(false, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_FULL);
}

void Buy6Scene::_readyHandler(const net::VeskWebViewEvent&) { finishLoading(); }

void Buy6Scene::_dataHandler(const net::VeskWebViewEvent& event) { pageLinks(event.data(), false); }

}  // namespace vesk::scenes::shopping

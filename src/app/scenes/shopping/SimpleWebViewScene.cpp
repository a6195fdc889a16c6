/*
 * Serves pages that need nothing from the app: create() sets the header and the default view port,
 * ready ends the loading, and page messages are handled as links. WritingScene builds on it and
 * replaces the ready step.
 */
#include "app/scenes/shopping/SimpleWebViewScene.h"

#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"

namespace vesk::scenes::shopping {

SimpleWebViewScene::SimpleWebViewScene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void SimpleWebViewScene::create() {
  AbstractWebViewScene::create();
  setHeader(true, false, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void SimpleWebViewScene::_readyHandler(const net::VeskWebViewEvent&) { finishLoading(); }

void SimpleWebViewScene::_dataHandler(const net::VeskWebViewEvent& event) { pageLinks(event.data(), true); }

}  // namespace vesk::scenes::shopping

/*
 * Shows a menu page that needs no data: loading ends as soon as the page is ready, and its
 * messages go to pageLinks(), which the base class supplies.
 */
#include "app/scenes/shopping/SettingScene.h"

#include "app/net/VeskWebViewEvent.h"

namespace vesk::scenes::shopping {

SettingScene::SettingScene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void SettingScene::create() {
  AbstractWebViewScene::create();
  setHeader(true, true, false);
}

void SettingScene::_readyHandler(const net::VeskWebViewEvent&) { finishLoading(); }

void SettingScene::_dataHandler(const net::VeskWebViewEvent& event) { pageLinks(event.data(), true); }

}  // namespace vesk::scenes::shopping

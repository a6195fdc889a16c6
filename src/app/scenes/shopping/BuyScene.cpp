/*
 * Runs the simple web screen's own set-up first, then sets the header flags for this page.
 */
#include "app/scenes/shopping/BuyScene.h"

namespace vesk::scenes::shopping {

BuyScene::BuyScene(std::string name, std::string page, std::string title)
    : SimpleWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void BuyScene::create() {
  SimpleWebViewScene::create();
  setHeader(true, true, false);
}

}  // namespace vesk::scenes::shopping

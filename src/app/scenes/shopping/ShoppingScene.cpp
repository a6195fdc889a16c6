#include "app/scenes/shopping/ShoppingScene.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"

namespace vesk::scenes::shopping {

ShoppingScene::ShoppingScene(std::string name) : VeskSceneObject(std::move(name), "scrollContainer", "") {}

void ShoppingScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.setBackButtonEnabled(true);
  model.setSkipButtonEnabled(false);
  model.setMenuButtonEnabled(false);
  model.setOkButtonEnabled(false);
  model.order()->webView = std::make_shared<net::VeskWebView>();
}

void ShoppingScene::destroy() {
  VeskSceneObject::destroy();
  auto order = Vesk::model().order();
  if (order->webView) order->webView->dispose();
  order->webView = nullptr;
}

}  // namespace vesk::scenes::shopping

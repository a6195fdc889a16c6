#include "app/scenes/shopping/ShoppingScene.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "runtime/core/MainLoop.h"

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
  auto view = std::move(order->webView);
  order->webView = nullptr;
  if (!view) return;
  view->dispose();
  // A page's own message can lead out of "shopping": the view is still answering it then, so
  // it goes only once that call has returned.
  if (runtime::core::MainLoop::hasCurrent()) runtime::core::MainLoop::current().post([view] {});
}

}  // namespace vesk::scenes::shopping

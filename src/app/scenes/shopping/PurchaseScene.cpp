/*
 * Shows the purchase history in a web page, one batch of rows at a time. The page's ready event
 * fetches the first batch and its "next" message a later one; both go through sendRows(), which
 * loads the images and then sends the rows to the page as JSON. A message with a link and a hash
 * stores the hash in the order model and opens the detail. The visit counter ties each running
 * image list to the visit that started it.
 */
#include "app/scenes/shopping/PurchaseScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/sdk/PurchasesData.h"
#include "app/display/Loading.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/list/SerialList.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"
#include "app/scenes/shopping/PurchaseImageLoads.h"

namespace vesk::scenes::shopping {

PurchaseScene::PurchaseScene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void PurchaseScene::create() {
  AbstractWebViewScene::create();
  ++_visit;
  setHeader(true, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void PurchaseScene::destroy() {
  // Bumped here as well as in create(): the first visit runs as 1, leaving makes it 2 and the next
  // visit is 3, so steps of a list begun in visit 1 find no match at any later time.
  ++_visit;
  _loads.reset();
  AbstractWebViewScene::destroy();
}

void PurchaseScene::_readyHandler(const net::VeskWebViewEvent&) {
  display::Loading::setProgress(0.6);
  auto rows = Vesk::sdk()->getPurchases();
  if (!rows) {
    finishLoading();
    return;
  }
  sendRows(std::move(*rows), true);
  finishLoading();
}

void PurchaseScene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto link = readLink(message);
  // A back link ends the handling here, before the type or hash of the message is looked at.
  if (link.back) return;
  const auto& href = link.href;
  const auto type = PageMessage::text(message, "type");
  auto sdk = Vesk::sdk();
  if (type && *type == "next" && sdk->hasNextPurchases()) {
    showLoading(0.1);
    auto rows = sdk->nextPurchases();
    if (!rows) {
      // Without a result the page still gets an answer, an empty batch with the current next flag,
      // and the loading display is closed.
      sendObject(Json{{"next", sdk->hasNextPurchases()}, {"purchases", Json::array()}});
      finishLoading();
      return;
    }
    sendRows(std::move(*rows), false);
    return;
  }
  const auto hash = PageMessage::text(message, "hash");
  if (href && hash) {
    media::VeskSound::sineLow();
    // Stored before goTo(), so the hash is already in the order model when the scene changes.
    order()->purchasesDetail = *hash;
    goTo(*href);
  }
}

void PurchaseScene::sendRows(Rows rows, bool first) {
  std::vector<PurchaseImageLoads::Row> images;
  for (const auto& row : rows) images.push_back({row->designImage1Url, row->orderNo});
  const std::uint64_t visit = _visit;
  auto alive = [this, visit] { return active() && visit == _visit; };
  auto progress = [](double p) { display::Loading::setProgress(p); };
  // rows is captured by value, which keeps the purchase objects alive until the images are done.
  auto done = [this, rows, first](const std::vector<std::string>& names) {
    Json purchases = Json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      Json object = rows[i]->toObject();
      // The page gets the cached file name in place of the image address; names has one entry for
      // each row, "" included, so the index fits.
      object["designImage1Url"] = names[i];
      purchases.push_back(object);
    }
    sendObject(Json{{"next", Vesk::sdk()->hasNextPurchases()}, {"purchases", purchases}});
    finishLoading();
    if (first && rows.empty()) Vesk::model().alert(VeskStr::getStringById("110"), "");
  };
  _loads = PurchaseImageLoads::build(images, progress, done, alive);
  // The list may end inside execute(): keep a handle on it that the run cannot drop.
  auto loads = _loads;
  loads->execute();
}

}  // namespace vesk::scenes::shopping

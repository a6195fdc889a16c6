/*
 * Shows one past purchase, chosen by the id in the order model's purchasesDetail. The ready
 * handler fetches the detail and runs a serial list: progress, then the design image if there is
 * one, then sending the object to the page. The visit number and _loads tie that list to the
 * current visit.
 */
#include "app/scenes/shopping/PurchaseDetailScene.h"

#include "app/Vesk.h"
#include "app/datas/sdk/PurchasesDetailData.h"
#include "app/display/Loading.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PurchaseImageLoads.h"

namespace vesk::scenes::shopping {

using framework::command::Func;
using framework::command::list::SerialList;
using framework::command::net::LoadImage;

PurchaseDetailScene::PurchaseDetailScene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void PurchaseDetailScene::create() {
  AbstractWebViewScene::create();
  ++_visit;
  setHeader(true, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void PurchaseDetailScene::destroy() {
  // Changing the number makes the list's remaining steps do nothing, even if this object is opened
  // again.
  ++_visit;
  _loads.reset();
  AbstractWebViewScene::destroy();
}

void PurchaseDetailScene::_readyHandler(const net::VeskWebViewEvent&) {
  const std::string id = order()->purchasesDetail;
  if (!id.empty()) {
    if (auto detail = Vesk::sdk()->getPurchasesDetail(id)) {
      const std::uint64_t visit = _visit;
      auto alive = [this, visit] { return active() && visit == _visit; };
      auto list = std::make_shared<SerialList>();
      list->addCommands(std::make_shared<Func>([alive] {
        if (alive()) display::Loading::setProgress(0.8);
      }));
      // Stays null when the detail has no image address; the last step then passes null to cache()
      // and skips the unload.
      std::shared_ptr<LoadImage> load;
      if (!detail->designImage1Url.empty()) {
        load = std::make_shared<LoadImage>(detail->designImage1Url);
        list->addCommands(load);
      }
      list->addCommands(std::make_shared<Func>([this, alive, detail, load] {
        if (!alive()) return;
        Json object = detail->toObject();
        // The image is handed to cache() before unload() releases it, and the page gets the
        // returned value in place of the service's address.
        object["designImage1Url"] = PurchaseImageLoads::cache(load.get(), detail->orderNo);
        if (load) load->unload();
        sendObject(object);
        finishLoading();
      }));
      // The member holds the list beyond this handler, until destroy() or a later ready event
      // replaces it.
      _loads = list;
      list->execute();
    }
  }
  finishLoading();
}

void PurchaseDetailScene::_dataHandler(const net::VeskWebViewEvent& event) { pageLinks(event.data(), true); }

}  // namespace vesk::scenes::shopping

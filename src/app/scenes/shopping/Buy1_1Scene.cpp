/*
 * Collects the count and lens options for a design and saves them as an order. When the page is
 * ready it gets the first line of the held order, or defaults. A message without a link can ask
 * for a lens price, while one that leads somewhere goes to confirm(), which drops the held order
 * and saves a new one through the SDK. The linked screen opens from the save callback, once the
 * new order is in the order model.
 */
#include "app/scenes/shopping/Buy1_1Scene.h"

#include "app/Vesk.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"
#include "runtime/core/Log.h"

namespace vesk::scenes::shopping {

using datas::sdk::OrderDesignOptionData;

namespace {

// The set a design's collaboration patterns and stamps come from, with the places they are
// used; a design that uses none sends none.
nlohmann::ordered_json collaborationObject() {
  const auto& collaboration = Vesk::model().collaboration();
  if (!collaboration) return nullptr;
  const auto& use = collaboration->usePsData();
  if (!use || !use->has()) return nullptr;
  const auto& selected = collaboration->selectedPsGroupData();
  // Patterns or stamps can be in use with no group selected; the Vesk original object then takes
  // the group's place, and the usage is added to either one.
  nlohmann::ordered_json object = selected ? selected->toSdkObject() : datas::custom::collaboration::PsGroupData::createVeskOriginalObject();
  object["usePatternStamp"] = use->toSdkObject();
  return object;
}

bool sunglassMode() {
  auto custom = Vesk::model().custom();
  return custom && custom->isSunglass();
}

// Gives an empty text when the custom model, its 3D view or the glasses are absent.
std::string previewSku() {
  auto custom = Vesk::model().custom();
  auto view3d = custom ? custom->view3d() : nullptr;
  return view3d && view3d->glasses() ? view3d->glasses()->sku() : std::string();
}

}  // namespace

Buy1_1Scene::Buy1_1Scene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void Buy1_1Scene::create() {
  // Has to come before the base create(), which builds the address from _url and loads it. This
  // choice replaces the page given to the constructor.
  _url = sunglassMode() ? SUNGLASS_PAGE : PAGE;
  AbstractWebViewScene::create();
  setHeader(true, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void Buy1_1Scene::_readyHandler(const net::VeskWebViewEvent&) {
  Json object = Json::object();
  auto held = heldOrder();
  auto line = held ? held->getDesignAt(0) : nullptr;
  if (line) {
    // The lens chosen on the lens page is kept in the order model, so it is copied into the line
    // here; without this the page would show the lens the line had before.
    line->option->setLensOption(order()->lensOption());
    object["count"] = line->count;
    object["option"] = line->option->toObject();
  } else {
    object["count"] = 1;
    object["option"] = OrderDesignOptionData().toObject();
  }
  sendObject(object);
  finishLoading();
}

void Buy1_1Scene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto link = readLink(message);
  if (link.back) return;
  const auto& href = link.href;
  if (link.leads()) {
    confirm(message, *href);
    return;
  }
  // A lens-type change asks for the price of that lens.
  if (const Json* option = PageMessage::object(message, "option")) {
    if (auto lensFlag = PageMessage::text(*option, "lensFlag")) {
      // The price is worked out on a throwaway option, so trying lens types leaves the held order
      // unchanged until the confirmation.
      OrderDesignOptionData scratch;
      scratch.setLensOption(order()->lensOption());
      scratch.lensFlag = *lensFlag;
      sendObject(Json{{"option", {{"lensColorPrice", scratch.lensColorPrice()}}}});
    }
  }
  media::VeskSound::clcikLow();
}

void Buy1_1Scene::confirm(const Json& message, const std::string& href) {
  media::VeskSound::sineMiddium();
  const auto count = PageMessage::count(message, "count");
  if (!count) {
    // The order stays as it is: nothing is deleted and nothing created.
    runtime::core::Log::warn("[Buy1_1Scene] confirmation without a count of 1 to 99");
    return;
  }
  // Starts from a new option rather than the held line's. A field the page leaves out therefore
  // gets the default, not the value of the previous order.
  auto option = std::make_shared<OrderDesignOptionData>();
  if (const Json* given = PageMessage::object(message, "option")) {
    if (auto v = PageMessage::text(*given, "giftFlag")) option->giftFlag = *v;
    if (auto v = PageMessage::text(*given, "power")) option->power = *v;
    if (auto v = PageMessage::text(*given, "lensFlag")) option->lensFlag = *v;
  }
  auto o = order();
  // The lens option comes from the order model, not from the page message.
  option->setLensOption(o->lensOption());
  showLoading(0.4);
  if (auto held = heldOrder()) {
    // The cart's fresh record has no server order to delete yet.
    if (held->orderId && !held->orderId->empty()) Vesk::sdk()->deleteOrder(*held->orderId);
    // Dropped before the save starts, so no order is held while it runs or after a save that gives
    // no result.
    o->setOrderData(nullptr);
  }
  const Json psGroup = collaborationObject();
  std::weak_ptr<SceneObject> weak = shared_from_this();
  const std::uint32_t n = *count;
  Vesk::sdk()->saveOrders(previewSku(), o->designId, o->myDesignId, n, option, psGroup,
                          [weak, this, option, n, href](std::shared_ptr<datas::sdk::OrderData> result) {
                            // The overlay goes before the result is tested, so a save without a
                            // result leaves the user on a usable page.
                            finishLoading();
                            if (!result) return;
                            if (auto line = result->getDesignAt(0)) {
                              // Later screens read the lens and prescription from this line, so it
                              // gets the same option object that was sent, along with the
                              // confirmed count.
                              line->option = option;
                              line->count = n;
                            }
                            order()->setOrderData(result);
                            // The order is stored even if the screen has ended meanwhile; only the
                            // navigation needs this scene to be alive and showing.
                            if (!weak.expired() && active()) goTo(href);
                          });
}

}  // namespace vesk::scenes::shopping

/*
 * Drives the sdk() calls for orders, purchases and galleries against the fixture's service and
 * checks results, alerts and log lines. Each test follows the same path: save a design, order it,
 * then update, price or list it. Calls that take a callback are followed by run() before the
 * captured result is read, while the others return their result directly. Faults set on the
 * service by operation name produce the offline cases, and some expectations compare the records
 * with the service's raw reply.
 */
#include "BridgeFixture.h"

#include "app/VeskStr.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/datas/sdk/PriceData.h"
#include "app/datas/sdk/PurchasesData.h"
#include "app/datas/sdk/PurchasesDetailData.h"

namespace vesk::testing {
namespace {

using datas::sdk::OrderData;
using datas::sdk::OrderDesignOptionData;
using datas::sdk::PriceData;
namespace fs = std::filesystem;

// Holds the state behind the Bindings callbacks. The lambdas capture this, so they read projects
// and count into backs on the running test's own fixture.
class OrdersAndGalleryTest : public BridgeFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because temp is used right after it.
    BridgeFixture::SetUp();
    projects = temp.path() / "projects";
    Bindings::setProjectDirProvider([this] { return projects; });
    Bindings::setSkuProvider([] { return std::string(kSku); });
    Bindings::setHistoryBackFunction([this] { ++backs; });
    // The directory name is the project id that designId() passes to saveDesignsForOrders, so the
    // two must stay equal.
    const fs::path dir = projects / "1700000000000";
    for (const char* f : {"preview_01.png", "preview_02.png", "inner_left.png", "inner_right.png", "outer_left.png",
                          "outer_right.png", "texture.png"})
      png(dir / f, 8, 8, 0xFF336699);
  }

  // Returns the id handed to the callback, or an empty string if the callback has not fired by the
  // time run() returns.
  std::string designId() {
    std::string id;
    sdk()->saveDesignsForOrders("1700000000000", [&](const std::string& d) { id = d; });
    run();
    return id;
  }

  // Orders one piece of kSku with a default lens option. The result is null both when the callback
  // hands back null and when it is never called, so callers assert on it first.
  std::shared_ptr<OrderData> order(const std::string& design) {
    std::shared_ptr<OrderData> out;
    auto option = std::make_shared<OrderDesignOptionData>();
    sdk()->saveOrders(kSku, design, std::nullopt, 1, option, nullptr, [&](std::shared_ptr<OrderData> o) { out = o; });
    run();
    return out;
  }

  std::string s(const char* id) { return VeskStr::getStringById(id); }

  static constexpr const char* kSku = "KVA-21B-731-58";
  fs::path projects;
  int backs = 0;
};

TEST_F(OrdersAndGalleryTest, OrderIsMadeUpdatedPricedAndSettled) {
  const std::string design = designId();
  ASSERT_FALSE(design.empty());
  auto o = order(design);
  ASSERT_TRUE(o);
  ASSERT_TRUE(o->orderId);
  EXPECT_GT(o->totalPrice, 0u);
  ASSERT_TRUE(o->getDesignAt(0));
  EXPECT_EQ(*o->getDesignAt(0)->designId(), design);
  EXPECT_EQ(*o->getDesignAt(0)->sku(), kSku);
  EXPECT_EQ(o->getDesignAt(0)->count, 1u);

  o->payment = "04";
  // An optional tells a callback that never ran (nullopt) from one that reported false.
  std::optional<bool> updated;
  sdk()->updateOrders(*o, "", [&](bool ok) { updated = ok; });
  run();
  EXPECT_EQ(updated, std::optional<bool>(true));

  std::shared_ptr<PriceData> price;
  sdk()->getPrice(*o->orderId, o->totalPrice, o->totalTax, o->postage, o->commission, o->totalPriceIncludingTax, "04",
                  [&](std::shared_ptr<PriceData> p) { price = p; });
  run();
  ASSERT_TRUE(price);
  EXPECT_EQ(price->orderId(), *o->orderId);
  // The price including tax may equal the order's total but must not fall below it.
  EXPECT_GE(price->totalPriceIncludingTax(), o->totalPrice);

  const Json settlement = sdk()->getSettlementsUrl(*o->orderId, "04");
  ASSERT_TRUE(settlement.is_object());
  EXPECT_FALSE(settlement["settlementsUrl"].get<std::string>().empty());
  // The form parameters are an array of objects with a name, so the names are gathered first and
  // the check does not depend on their order.
  std::vector<std::string> names;
  for (const auto& p : settlement["formParams"]) names.push_back(p["name"]);
  EXPECT_NE(std::find(names.begin(), names.end(), "shop_link"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "shop_error_link"), names.end());
  // An empty payment code throws, unlike the offline case, which returns null.
  EXPECT_THROW(sdk()->getSettlementsUrl(*o->orderId, ""), std::exception);
  // The quoted fragment is how a logged parameter would continue from its name into its value, so
  // a log line containing it would carry the link itself.
  for (const auto& l : logLines) EXPECT_EQ(l.find("shop_error_link\",\"value"), std::string::npos) << l;
  EXPECT_TRUE(alerts.empty());
}

TEST_F(OrdersAndGalleryTest, OfflineOrderShowsItsAlertAndHandsBackNothing) {
  const std::string design = designId();
  service->faults().setOffline("saveOrders");
  // called separates a callback that received null from one that never ran, since out is null in
  // both cases.
  bool called = false;
  std::shared_ptr<OrderData> out;
  sdk()->saveOrders(kSku, design, std::nullopt, 1, std::make_shared<OrderDesignOptionData>(), nullptr,
                    [&](std::shared_ptr<OrderData> o) {
                      called = true;
                      out = o;
                    });
  run();
  EXPECT_TRUE(called);
  EXPECT_FALSE(out);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, s("059"));
  EXPECT_EQ(alerts[0].message, s("068"));
}

TEST_F(OrdersAndGalleryTest, OfflineResultsHandBackNoPriceUrlOrAddress) {
  auto o = order(designId());
  ASSERT_TRUE(o);
  // saveOrders is not in this list, and the order already exists, so each failure below comes from
  // the operation under test.
  for (const char* op : {"getPrice", "getSettlementsUrl", "getAddress", "updateOrders"}) service->faults().setOffline(op);
  bool called = false;
  // Starts as a real object so that the null check below proves the callback overwrote it.
  std::shared_ptr<PriceData> price = std::make_shared<PriceData>("x", 0, 0, 0, 0, 0);
  sdk()->getPrice(*o->orderId, 1, 1, 1, 1, 1, "", [&](std::shared_ptr<PriceData> p) {
    called = true;
    price = p;
  });
  run();
  EXPECT_TRUE(called);
  EXPECT_FALSE(price);
  // The two direct calls report offline as a null JSON value, with no exception.
  EXPECT_TRUE(sdk()->getSettlementsUrl(*o->orderId, "04").is_null());
  EXPECT_TRUE(sdk()->getAddress("150", "0002").is_null());
  std::optional<bool> updated;
  sdk()->updateOrders(*o, "04", [&](bool ok) { updated = ok; });
  run();
  EXPECT_EQ(updated, std::optional<bool>(false));
  // Several operations have failed by now, so the latest alert is checked and not the number of
  // alerts.
  EXPECT_EQ(alerts.back().message, s("068"));
  // Clearing the faults and repeating the same lookup shows that the earlier null came from the
  // fault and not from the postal code.
  service->faults().clear();
  EXPECT_EQ(sdk()->getAddress("150", "0002")["province"], "東京都");
}

TEST_F(OrdersAndGalleryTest, ValidationRulesComeWithoutATest) {
  const Json rules = sdk()->getValidationRules();
  ASSERT_TRUE(rules.is_array());
  ASSERT_FALSE(rules.empty());
  // Each rule travels as a string that itself holds JSON, so it needs a second parse.
  EXPECT_TRUE(Json::parse(rules[0]["rule"].get<std::string>()).is_object());
  // With the extension reset and its context provider removed, the rules must come back as null
  // and not throw.
  customorder::ane::VESKCustomOrder::reset();
  customorder::ane::ExtensionContext::setProvider(nullptr);
  EXPECT_TRUE(sdk()->getValidationRules().is_null());
}

TEST_F(OrdersAndGalleryTest, UpdateWithoutOrderIdIsRefusedBeforeAnyCall) {
  OrderData empty;
  EXPECT_THROW(sdk()->updateOrders(empty, "04", nullptr), std::exception);
  // The purchases test finds this same text after real updates, so its absence here shows that the
  // exception came before the call.
  EXPECT_FALSE(logHas("function = updateOrders"));
}

TEST_F(OrdersAndGalleryTest, PurchasesPageByFiveWithDetail) {
  auto first = sdk()->getPurchases();
  // No purchases is an empty page, not null; null is kept for failures, as the offline check at
  // the end shows.
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->empty());
  EXPECT_FALSE(sdk()->hasNextPurchases());
  // Seven confirmed orders become purchases.
  const std::string design = designId();
  for (int i = 0; i < 7; ++i) {
    auto o = order(design);
    ASSERT_TRUE(o);
    o->payment = "04";
    // The name, address and telephone values are distinctive so that the log search below can look
    // for them.
    o->destination->fromObject(Json{{"lastName", "山田"}, {"firstName", "花子"}, {"zipCode1", "150"},
                                    {"zipCode2", "0002"}, {"province", "東京都"}, {"locality", "渋谷区渋谷"},
                                    {"tel1", "090"}, {"tel2", "1234"}, {"tel3", "5678"}});
    std::optional<bool> ok;
    sdk()->updateOrders(*o, "04", [&](bool b) { ok = b; });
    run();
    ASSERT_EQ(ok, std::optional<bool>(true));
  }
  // The destination travelled in update requests and order replies, never into a log line.
  EXPECT_TRUE(logHas("function = updateOrders"));
  for (const auto& l : logLines)
    for (const char* personal : {"山田", "花子", "渋谷区", "5678"}) EXPECT_EQ(l.find(personal), std::string::npos) << l;
  // Seven purchases at five to a page give 5 and then 2, after which no further page is announced.
  auto page = sdk()->getPurchases();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->size(), 5u);
  EXPECT_TRUE(sdk()->hasNextPurchases());
  auto next = sdk()->nextPurchases();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->size(), 2u);
  EXPECT_FALSE(sdk()->hasNextPurchases());

  // Asks the service directly with the same limit of 5, so that index 0 is the same purchase in
  // both lists.
  const Json raw = Json::parse(*service->call("getPurchases", R"({"limit":5})", std::nullopt));
  const Json& p0 = raw["purchases"][0];
  // The first two images are crossed: the record's image 1 is the reply's image 2, and the
  // reverse.
  EXPECT_EQ((*page)[0]->designImage1Url, p0["designs"][0]["designImage2Url"]);
  EXPECT_EQ((*page)[0]->designImage2Url, p0["designs"][0]["designImage1Url"]);

  auto detail = sdk()->getPurchasesDetail((*page)[0]->purchaseId);
  ASSERT_TRUE(detail);
  const Json rawDetail = Json::parse(*service->call(
      "getPurchasesDetail", Json{{"purchase", {{"purchaseId", (*page)[0]->purchaseId}}}}.dump(), std::nullopt));
  // The record's purchaseId is filled from the reply's orderId. Image 3 likewise comes from the
  // reply's image 4, while image 7 keeps its number.
  EXPECT_EQ(detail->purchaseId, rawDetail["purchase"]["orderId"]);
  EXPECT_EQ(detail->designImage3Url, rawDetail["purchase"]["designs"][0]["designImage4Url"]);
  EXPECT_EQ(detail->designImage7Url, rawDetail["purchase"]["designs"][0]["designImage7Url"]);

  EXPECT_FALSE(sdk()->getPurchasesDetail("P-none"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].message, s("066"));
  // Closing the alert is what leads back in the history, so backs rises to 1 here and to 2 after
  // the offline alert.
  closeAlert();
  EXPECT_EQ(backs, 1);
  service->faults().setOffline("getPurchases");
  EXPECT_FALSE(sdk()->getPurchases());
  EXPECT_EQ(alerts.back().message, s("068"));
  closeAlert();
  EXPECT_EQ(backs, 2);
}

TEST_F(OrdersAndGalleryTest, GalleryPagesWithLikes) {
  auto page = sdk()->getGalleries();
  ASSERT_TRUE(page);
  // The page size is 10 and the next page holds 2, so these expectations rest on the service
  // having 12 galleries.
  ASSERT_EQ(page->size(), 10u);
  const Json raw = Json::parse(*service->call("getGalleries", R"({"limit":10})", std::nullopt));
  for (std::size_t i = 0; i < page->size(); ++i) {
    const Json& g = raw["galleries"][i];
    const auto& item = (*page)[i];
    EXPECT_EQ(item->galleryId, g["galleryId"]);
    // Image numbers shift between reply and record: 1 is taken from 2, and 4 from 3. A missing URL
    // becomes an empty string.
    EXPECT_EQ(item->galleryImage1Url, g.value("galleryImage2Url", ""));
    EXPECT_EQ(item->galleryImage4Url, g.value("galleryImage3Url", ""));
    const bool fav = g.value("like", 0) == 1;
    EXPECT_EQ(item->fav(), fav);
    // The record's count leaves out the customer's own like: 5 likes with like = 1 give 4, and
    // with like = 0 stay 5.
    EXPECT_EQ(item->favCount(), g.value("likes", 0) - (fav ? 1 : 0));
  }
  auto more = sdk()->nextGalleries();
  ASSERT_TRUE(more);
  EXPECT_EQ(more->size(), 2u);
  EXPECT_FALSE(Bindings::nextLoading());
  EXPECT_FALSE(sdk()->nextGalleries());  // no further key

  std::optional<bool> liked;
  sdk()->saveMyFavoriteGallery((*page)[0]->galleryId, [&](bool ok) { liked = ok; });
  run();
  EXPECT_EQ(liked, std::optional<bool>(true));
  // Fetches the page again because the new like is expected in a fresh reply, not in the items
  // already held.
  auto again = sdk()->getGalleries();
  EXPECT_TRUE((*again)[0]->fav());
  sdk()->deleteMyFavoriteGallery((*page)[0]->galleryId, [&](bool ok) { liked = ok; });
  run();
  EXPECT_EQ(liked, std::optional<bool>(true));
  // An unknown gallery id still calls back, with false.
  sdk()->saveMyFavoriteGallery("G-none", [&](bool ok) { liked = ok; });
  run();
  EXPECT_EQ(liked, std::optional<bool>(false));

  // Offline is a page of what the reply holds.
  service->faults().setOffline("getGalleries");
  // Unlike purchases, an offline gallery call gives an empty page and not null, so callers need
  // isOnline() to tell it from an empty gallery.
  auto offline = sdk()->getGalleries();
  ASSERT_TRUE(offline);
  EXPECT_TRUE(offline->empty());
  EXPECT_FALSE(sdk()->isOnline());
}

TEST_F(OrdersAndGalleryTest, FavouriteCountLeavesOutTheCustomersOwnLike) {
  datas::gallery::GalleryItemData item;
  int updates = 0;
  item.add("gallery_update_fav", framework::models::makeHandler([&] { ++updates; }));
  item.setFav(true);
  item.setFav(true);
  item.setFavCount(4);
  // Three setter calls must raise the event twice in total; the repeated setFav(true) changes
  // nothing.
  EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace vesk::testing

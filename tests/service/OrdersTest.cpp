/*
 * Drives the order service through its named requests: a design upload yields an id, an order
 * takes that id, and a confirmation echoes the saved order back and turns it into a purchase. The
 * calls have to come in that sequence, because each step needs ids from the reply before it. The
 * tests judge reply codes and amounts worked out from the fixture prices; where they need other
 * prices, stock or dates, they edit a private copy of the fixtures or set now. One test also
 * closes the service and opens its database directly.
 */
#include <sqlite3.h>

#include "ServiceFixture.h"

#include <fstream>
#include <functional>

namespace service::testing {

// The helpers order and confirm hand back the whole reply unchecked, so that a test can expect a
// refusal as well as a success; uploadDesign alone expects code 0 itself.
class OrdersTest : public ServiceFixture {
 protected:
  // Returns the new design's id for use in order. The check is an EXPECT because an ASSERT needs a
  // function returning void; if the reply holds no id, the test goes on with an empty one.
  std::string uploadDesign(const std::string& sku, bool sunglass = false) {
    Json request = images("designImage", sunglass);
    request["sku"] = sku;
    request["designTag"] = "";
    if (sunglass) request["sunGlassFlag"] = 1;
    Json reply = async("saveDesignsForOrders", request);
    EXPECT_EQ(code(reply), 0) << reply.dump();
    return reply.value("designId", "");
  }

  // A psGroup of nullptr becomes JSON null and orders without a set. The default option is an
  // empty object, which gets the default lens at no extra price.
  Json order(const std::string& sku, const std::string& designId, int count = 1, Json option = Json::object(),
             Json psGroup = nullptr) {
    Json design{{"sku", sku}, {"designId", designId}, {"count", count}, {"option", option}, {"myDesignId", nullptr},
                {"psGroup", psGroup}};
    return async("saveOrders", Json{{"order", {{"designs", Json::array({design})}}}});
  }

  // An address complete enough for a confirmation to pass, with mail and notes null. The numbers
  // are strings so that leading zeros survive, as in 0002 and 03.
  static Json destination() {
    return Json{{"lastName", "山田"}, {"firstName", "太郎"}, {"lastKanaName", "ヤマダ"}, {"firstKanaName", "タロウ"},
                {"sex", "01"},       {"birthyear", "1980"}, {"birthmonth", "01"},      {"birthday", "01"},
                {"zipCode1", "150"}, {"zipCode2", "0002"},  {"province", "東京都"},    {"locality", "渋谷区渋谷1-1"},
                {"tel1", "03"},      {"tel2", "1234"},      {"tel3", "5678"},          {"mail", nullptr},
                {"notes", nullptr}};
  }

  // Builds the confirmation from the reply to order, echoing its id and its first design only. The
  // action 04 is what makes updateOrders confirm: an update without an action changes the order
  // and leaves it open. A null dest is refused with code 2.
  Json confirm(const Json& created, const std::string& payment, const Json& dest) {
    // created is const, so reading a key it lacks is undefined: pass the reply of a successful
    // order with at least one design.
    Json o = created["order"];
    Json request{{"orderId", o["orderId"]},
                 {"designs", Json::array({Json{{"sku", o["designs"][0]["sku"]},
                                               {"designId", o["designs"][0]["designId"]},
                                               {"count", o["designs"][0]["count"]}}})},
                 {"destination", dest},
                 {"payment", payment},
                 {"convenienceStore", nullptr},
                 {"action", "04"}};
    return async("updateOrders", Json{{"order", request}});
  }
};

TEST_F(OrdersTest, OrderIsPricedFromTheFixturePrices) {
  const std::string designId = uploadDesign("KVA-21B-731-84");
  // Clear lens with prescription (lensFlag 1): 12000 + 3240.
  Json created = order("KVA-21B-731-84", designId, 2, Json{{"lensOption", "1"}, {"lensFlag", 1}, {"giftFlag", 0}});
  ASSERT_EQ(code(created), 0) << created.dump();
  const Json& o = created["order"];
  // The unit price includes the lens, 12000 + 3240 = 15240, and the count multiplies it: 2 * 15240
  // = 30480.
  EXPECT_EQ(o["designs"][0]["price"], 15240);
  EXPECT_EQ(o["designs"][0]["count"], 2);
  EXPECT_EQ(o["totalPrice"], 30480);
  // 30480 * 0.08 = 2438.4, so 2438. The total below is 30480 + 2438 + 0 + 0 = 32918.
  EXPECT_EQ(o["totalTax"], 2438);  // 8 %, fraction cut
  EXPECT_EQ(o["postage"], 0);      // free from 20000
  EXPECT_EQ(o["commission"], 0);
  EXPECT_EQ(o["totalPriceIncludingTax"], 32918);
  EXPECT_EQ(o["designs"][0]["designId"], designId);
  const std::string url = o["designs"][0]["designImage1Url"];
  EXPECT_TRUE(std::filesystem::exists(url.substr(7)));

  // The quote adds the commission of the payment code.
  Json quote = async("getPrice", Json{{"order", {{"orderId", o["orderId"]}, {"payment", "04"}}}});
  ASSERT_EQ(code(quote), 0);
  // The commission goes on top of the taxed total and adds no tax of its own: 32918 + 324 = 33242.
  EXPECT_EQ(quote["order"]["commission"], 324);
  EXPECT_EQ(quote["order"]["totalPriceIncludingTax"], 32918 + 324);
  EXPECT_EQ(code(async("getPrice", Json{{"order", {{"orderId", o["orderId"]}, {"payment", "99"}}}})), 2);
}

TEST_F(OrdersTest, SingleOrderWithPostageAndACollaborationSet) {
  const std::string designId = uploadDesign("KVA-21B-731-84");
  Json created = order("KVA-21B-731-84", designId, 1, Json::object(),
                       Json{{"psGroupId", "10000002"}, {"psGroupPrice", 540}, {"usePatternStamp", Json::object()}});
  ASSERT_EQ(code(created), 0) << created.dump();
  // 12000 + default clear lens 0 + set 540 (its price 540.9 read as 540).
  EXPECT_EQ(created["order"]["designs"][0]["price"], 12540);
  // This 540 is the postage, not the set's price: one piece at 12540 stays below the 20000 from
  // which postage is free.
  EXPECT_EQ(created["order"]["postage"], 540);
}

// One row of the table below: what to order and the reply code it must get. A null psGroup orders
// the product without a set.
struct OrderRefusal {
  const char* sku;
  Json psGroup;
  int code;
};

TEST_F(OrdersTest, OrdersOfUnsellableThingsAreRefused) {
  const OrderRefusal cases[] = {
      {"PVA-22B-254-03", nullptr, 8},                                   // no stock
      {"TVA-22B-390-86", nullptr, 9},                                   // outside its sale period
      {"KVA-21B-731-84", Json{{"psGroupId", "10000003"}}, 9},           // set outside its window
      {"KVA-21B-731-84", Json{{"psGroupId", "77777777"}}, 5},           // unknown set
      {"KVA-21B-731-84", Json{{"psGroupId", "20000001"}}, 5},           // a sunglass set on eyeglasses
  };
  for (const auto& c : cases) {
    // rfind from position 0 can match only at the start, so this is a prefix test; among these
    // rows the TVA product is the one whose images are uploaded as sunglasses.
    const bool sunglass = std::string(c.sku).rfind("TVA", 0) == 0;
    const std::string designId = uploadDesign(c.sku, sunglass);
    Json reply = order(c.sku, designId, 1, Json::object(), c.psGroup);
    EXPECT_EQ(code(reply), c.code) << c.sku << " " << c.psGroup.dump() << " " << reply.dump();
  }
  // A refused order leaves nothing behind. This has to stand before the accepted order below,
  // which would fill the list.
  EXPECT_TRUE(sync("getOrders")["orders"].empty());
  // The built-in set is always accepted.
  const std::string designId = uploadDesign("KVA-21B-731-84");
  EXPECT_EQ(code(order("KVA-21B-731-84", designId, 1, Json::object(), Json{{"psGroupId", "00000000"}})), 0);
}

TEST_F(OrdersTest, SettlementFormPointsAtTheLocalSettlementPages) {
  Json created = order("KVA-21B-731-84", uploadDesign("KVA-21B-731-84"));
  const Json orderId = created["order"]["orderId"];
  Json card = sync("getSettlementsUrl", Json{{"order", {{"orderId", orderId}, {"payment", "01"}}}});
  ASSERT_EQ(code(card), 0) << card.dump();
  std::map<std::string, std::string> params;
  for (const Json& p : card["formParams"]) params[p["name"]] = p["value"];
  // Both names are checked first because operator[] on the map would add a missing one as an empty
  // string, and substr(7) on that throws.
  ASSERT_TRUE(params.count("shop_link") && params.count("shop_error_link"));
  for (const std::string& url : {card["settlementsUrl"].get<std::string>(), params["shop_link"], params["shop_error_link"]})
    EXPECT_TRUE(std::filesystem::exists(url.substr(7))) << url;
  Json cash = sync("getSettlementsUrl", Json{{"order", {{"orderId", orderId}, {"payment", "04"}}}});
  EXPECT_NE(cash["settlementsUrl"].get<std::string>().find("B-6.html"), std::string::npos);
}

TEST_F(OrdersTest, ConfirmedOrderBecomesAPurchaseWithDetail) {
  Json created = order("PVA-21B-847-76", uploadDesign("PVA-21B-847-76"));
  const std::string orderId = created["order"]["orderId"];
  // Without an address the confirmation is refused and the order stays open.
  EXPECT_EQ(code(confirm(created, "01", nullptr)), 2);
  EXPECT_TRUE(sync("getPurchases", Json{{"limit", 5}})["purchases"].empty());
  Json done = confirm(created, "01", destination());
  ASSERT_EQ(code(done), 0) << done.dump();
  // A confirmed order cannot be deleted; a second confirmation, as after a settlement that
  // failed, brings its one purchase up to date.
  EXPECT_EQ(code(sync("deleteOrders", Json{{"order", {{"orderId", orderId}}}})), 2);
  Json again = confirm(created, "01", destination());
  EXPECT_EQ(code(again), 0) << again.dump();
  Json change = async("updateOrders", Json{{"order", {{"orderId", orderId}, {"payment", "03"}}}});
  EXPECT_EQ(code(change), 2) << "only a confirmation reaches a confirmed order";

  Json page = sync("getPurchases", Json{{"limit", 5}});
  ASSERT_EQ(page["purchases"].size(), 1u);
  EXPECT_FALSE(page.contains("nextKey"));
  const Json row = page["purchases"][0];
  for (const char* key : {"purchaseId", "totalPriceIncludingTax", "postage", "totalTax", "updateAt", "orderNo", "orderAt",
                          "createdAt"})
    EXPECT_TRUE(row.contains(key)) << key;
  for (const char* key : {"sku", "tax", "count", "designImage1Url", "designImage2Url", "price", "totalPrice"})
    EXPECT_TRUE(row["designs"][0].contains(key)) << key;

  Json detail = sync("getPurchasesDetail", Json{{"purchase", {{"purchaseId", row["purchaseId"]}}}});
  ASSERT_EQ(code(detail), 0);
  EXPECT_EQ(detail["purchase"]["orderId"], orderId);
  EXPECT_EQ(detail["purchase"]["orderNo"], row["orderNo"]);
  // The order number is the one the cart showed, the order's id.
  EXPECT_EQ(row["orderNo"], orderId);
  for (int n = 1; n <= 7; ++n)
    EXPECT_FALSE(detail["purchase"]["designs"][0]["designImage" + std::to_string(n) + "Url"].get<std::string>().empty());
}

// Seven purchases at a limit of five make a page of five with a nextKey and a last page of two
// without one.
TEST_F(OrdersTest, PurchasesComeFiveAPage) {
  for (int i = 0; i < 7; ++i) {
    Json created = order("KVA-21B-732-58", uploadDesign("KVA-21B-732-58"));
    ASSERT_EQ(code(confirm(created, "04", destination())), 0);
  }
  Json first = sync("getPurchases", Json{{"limit", 5}});
  ASSERT_EQ(first["purchases"].size(), 5u);
  ASSERT_TRUE(first.contains("nextKey"));
  Json second = sync("getPurchases", Json{{"limit", 5}, {"nextKey", first["nextKey"]}});
  EXPECT_EQ(second["purchases"].size(), 2u);
  EXPECT_FALSE(second.contains("nextKey"));
  // Guards against a nextKey that is ignored, which would start the second page at the first
  // purchase again.
  EXPECT_NE(first["purchases"][0]["purchaseId"], second["purchases"][0]["purchaseId"]);
}

TEST_F(OrdersTest, UpdateWithoutActionKeepsTheOrderOpenAndDeleteRemovesIt) {
  Json created = order("KVA-21B-731-84", uploadDesign("KVA-21B-731-84"));
  const std::string orderId = created["order"]["orderId"];
  // The design is named by its sku alone, without a designId, and there is no action: the count
  // becomes 3, the price 3 * 12000 = 36000, and the order stays open.
  Json update{{"orderId", orderId},
              {"designs", Json::array({Json{{"sku", "KVA-21B-731-84"}, {"count", 3}}})},
              {"payment", "01"}};
  Json reply = async("updateOrders", Json{{"order", update}});
  ASSERT_EQ(code(reply), 0) << reply.dump();
  EXPECT_EQ(reply["order"]["totalPrice"], 36000);
  EXPECT_EQ(sync("getOrders")["orders"].size(), 1u);
  EXPECT_EQ(code(sync("deleteOrders", Json{{"order", {{"orderId", orderId}}}})), 0);
  EXPECT_TRUE(sync("getOrders")["orders"].empty());
}

// The same fixtures, in a copy the test may edit before the service reads them again.
class EditedFixturesOrdersTest : public OrdersTest {
 protected:
  // The base runs first because it provides the assets folder with its link to the source tree.
  // Removing drops the link and not its target, and only then can the copy take its name; without
  // this, edit would write into the source tree. The reopen at the end makes the service read the
  // copy.
  void SetUp() override {
    OrdersTest::SetUp();
    const auto link = assets / "service";
    std::filesystem::remove(link);
    std::filesystem::copy(std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "service", link,
                          std::filesystem::copy_options::recursive);
    reopen();
  }
  // Rewrites one fixture file and reopens the service, which lets it see the change. Orders saved
  // before an edit are still there afterwards, as the stock test relies on.
  void edit(const std::string& file, const std::function<void(Json&)>& change) {
    const auto path = assets / "service" / file;
    Json j = Json::parse(std::ifstream(path));
    change(j);
    // The temporary stream is closed at the end of this statement, so the whole text is written
    // before reopen reads the file.
    std::ofstream(path) << j.dump(1);
    reopen();
  }
};

// Postage is free from the threshold on, the threshold itself included; the tax cuts its
// fraction, also from .5 up.
TEST_F(EditedFixturesOrdersTest, PostageIsFreeAtTheThresholdAndTaxCutsItsFraction) {
  // Twice the price of 12000, so that a count of two lands exactly on the threshold.
  edit("prices.json", [](Json& p) { p["freePostageFrom"] = 24000; });
  const std::string designId = uploadDesign("KVA-21B-731-84");
  // A giftFlag of 1 adds 324 to each piece, as in 3 * (12000 + 324) = 36972.
  struct Case {
    int count;
    int giftFlag;
    std::int64_t totalPrice, tax, postage;
  };
  const Case cases[] = {
      {2, 0, 24000, 1920, 0},    // exactly the threshold
      {1, 0, 12000, 960, 540},   // below it
      {1, 1, 12324, 985, 540},   // 985.92 -> 985
      {3, 1, 36972, 2957, 0},    // 2957.76 -> 2957
  };
  for (const auto& c : cases) {
    Json created = order("KVA-21B-731-84", designId, c.count, Json{{"giftFlag", c.giftFlag}});
    ASSERT_EQ(code(created), 0) << created.dump();
    const Json& o = created["order"];
    EXPECT_EQ(o["totalPrice"], c.totalPrice) << c.count;
    EXPECT_EQ(o["totalTax"], c.tax) << c.totalPrice;
    EXPECT_EQ(o["postage"], c.postage) << c.totalPrice;
    // No commission enters the sum, as these orders carry no payment: 12324 + 985 + 540 = 13849 in
    // the third row.
    EXPECT_EQ(o["totalPriceIncludingTax"], c.totalPrice + c.tax + c.postage);
  }
}

TEST_F(OrdersTest, CountsOutsideOneTo99AreRefusedOnSaveAndOnUpdate) {
  const std::string designId = uploadDesign("KVA-21B-731-84");
  for (int count : {0, 100, -1}) EXPECT_EQ(code(order("KVA-21B-731-84", designId, count)), 2) << count;
  EXPECT_TRUE(sync("getOrders")["orders"].empty());
  Json created = order("KVA-21B-731-84", designId, 1);
  ASSERT_EQ(code(created), 0);
  for (int count : {0, 100}) {
    Json update{{"orderId", created["order"]["orderId"]},
                {"designs", Json::array({Json{{"sku", "KVA-21B-731-84"}, {"count", count}}})}};
    EXPECT_EQ(code(async("updateOrders", Json{{"order", update}})), 2) << count;
  }
  // The order kept its count of one.
  EXPECT_EQ(sync("getOrders")["orders"][0]["totalPrice"], 12000);
}

// Between saving and confirming, the product leaves its sale period or its stock falls below
// the count: the confirmation is refused and no purchase is made.
TEST_F(EditedFixturesOrdersTest, ConfirmingAnOrderNoLongerOnSaleOrInStockIsRefused) {
  // now is the fixture's clock, and this date lies inside the product's sale period. It is changed
  // below without a reopen, so the test counts on the service reading it at each request.
  now = "2016-06-01T00:00:00Z";
  Json offSale = order("TVA-22B-390-86", uploadDesign("TVA-22B-390-86", true));
  ASSERT_EQ(code(offSale), 0) << offSale.dump();
  now = "2017-01-01T00:00:00Z";
  EXPECT_EQ(code(confirm(offSale, "01", destination())), 9);

  now = "2026-06-01T00:00:00Z";
  Json many = order("KVA-21B-731-84", uploadDesign("KVA-21B-731-84"), 5);
  ASSERT_EQ(code(many), 0) << many.dump();
  edit("products.json", [](Json& p) {
    for (auto& product : p["products"])
      if (product["sku"] == "KVA-21B-731-84") product["stock"] = 4;
  });
  EXPECT_EQ(code(confirm(many, "01", destination())), 8);
  // Covers both refusals above, so it has to come before the confirmation that succeeds.
  EXPECT_TRUE(sync("getPurchases", Json{{"limit", 5}})["purchases"].empty());
  edit("products.json", [](Json& p) {
    for (auto& product : p["products"])
      if (product["sku"] == "KVA-21B-731-84") product["stock"] = 5;
  });
  // Stock equal to the count is enough: 5 pieces for an order of 5.
  EXPECT_EQ(code(confirm(many, "01", destination())), 0);
}

// The rows name their files relative to the storage and the assets: both folders moved, every
// picture is still found, also through the absolute form that rows written before hold.
TEST_F(OrdersTest, PicturesAreFoundAfterTheStorageAndTheAssetsMove) {
  namespace fs = std::filesystem;
  Json design = images("myDesignImage", false);
  design["sku"] = "KVA-21B-731-84";
  design["designTag"] = "";
  const std::string myDesignId = sync("saveMyDesigns", Json{{"myDesign", design}})["myDesign"]["myDesignId"];
  Json created = order("PVA-21B-847-76", uploadDesign("PVA-21B-847-76"));
  ASSERT_EQ(code(confirm(created, "01", destination())), 0);
  const std::string purchaseId = sync("getPurchases", Json{{"limit", 5}})["purchases"][0]["purchaseId"];
  const fs::path oldFiles = fs::absolute(storage / "files");
  // The service lets go of its database here, before the test opens the same file and later
  // renames the folder around it.
  service.reset();

  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((storage / EmbeddedOrderService::kDatabaseName).c_str(), &db), SQLITE_OK);
    // Returns the first column of the first row, or an empty string if the query fails or finds
    // nothing; Json::parse throws on that empty text. The column must not be NULL, since a null
    // pointer cannot be assigned to a string.
    auto text = [db](const std::string& sql) {
      sqlite3_stmt* st = nullptr;
      std::string out;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      sqlite3_finalize(st);
      return out;
    };
    const Json mine = Json::parse(text("SELECT images FROM my_designs"));
    // The prefix storage: marks a path relative to the files folder of the storage; assets: below
    // does the same for the assets.
    EXPECT_EQ(mine["myDesignImage1Path"].get<std::string>().rfind("storage:my_designs/", 0), 0u) << mine.dump();
    const Json gallery = Json::parse(text("SELECT images FROM galleries ORDER BY seq LIMIT 1"));
    EXPECT_EQ(gallery["galleryImage1Url"].get<std::string>().rfind("assets:", 0), 0u) << gallery.dump();
    EXPECT_EQ(text("SELECT record FROM purchases").find(oldFiles.string()), std::string::npos);
    // A row as it was written before: absolute paths into the old place.
    Json old = mine;
    // substr(8) drops storage: and leaves my_designs/ with the file's name, which is joined to the
    // absolute old folder. That folder is gone after the rename, so the service has to map the
    // path onto the new one.
    for (auto& value : old) value = (oldFiles / value.get<std::string>().substr(8)).string();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "UPDATE my_designs SET images = ?1", -1, &st, nullptr);
    const std::string oldText = old.dump();
    sqlite3_bind_text(st, 1, oldText.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }

  // Both folders moved (the assets' folders are links to the source tree, which move along).
  fs::rename(storage, temp.path() / "storage-moved");
  fs::rename(assets, temp.path() / "assets-moved");
  // The service is opened on the folders these two fields name, so they have to change before
  // open().
  storage = temp.path() / "storage-moved";
  assets = temp.path() / "assets-moved";
  open();
  auto existing = [](const Json& url, const fs::path& under) {
    if (!url.is_string() || url.get<std::string>().rfind("file://", 0) != 0) return false;
    const fs::path file(url.get<std::string>().substr(7));
    return fs::exists(file) && file.string().rfind(fs::absolute(under).string(), 0) == 0;
  };
  const Json mine = sync("getMyDesigns", Json{{"limit", 10}})["myDesigns"][0];
  for (int n = 1; n <= 7; ++n)
    EXPECT_TRUE(existing(mine["myDesignImage" + std::to_string(n) + "Url"], storage)) << mine.dump();
  const Json detail = sync("getPurchasesDetail", Json{{"purchase", {{"purchaseId", purchaseId}}}})["purchase"];
  for (int n = 1; n <= 7; ++n)
    EXPECT_TRUE(existing(detail["designs"][0]["designImage" + std::to_string(n) + "Url"], storage)) << detail.dump();
  EXPECT_TRUE(existing(sync("getPurchases", Json{{"limit", 5}})["purchases"][0]["designs"][0]["designImage1Url"],
                       storage));
  const Json galleries = sync("getGalleries", Json{{"limit", 10}})["galleries"];
  ASSERT_FALSE(galleries.empty());
  for (const Json& g : galleries)
    if (g.value("galleryImage1Url", "").rfind("file://", 0) == 0) {
      EXPECT_TRUE(existing(g["galleryImage1Url"], assets)) << g.dump();
    }
  // The old row still deletes its copies where they are now.
  EXPECT_EQ(code(sync("deleteMyDesigns", Json{{"myDesign", {{"myDesignId", myDesignId}}}})), 0);
  // mine was read before the deletion, so its URL still names the copy, which is now gone from the
  // moved folder.
  EXPECT_FALSE(existing(mine["myDesignImage1Url"], storage));
}

}  // namespace service::testing

/*
 * Checks how the data records turn into JSON, back from JSON, and through local storage. Many
 * records have a page form from toObject(), and orders and lens options also have a service form
 * from toObjectForSdk(), where numeric text becomes numbers. Whole dumps and key lists are
 * compared, so key order is part of what is fixed here. Lens choice and price depend on the
 * fixture's list, default option and mode, which tests change between calls.
 */
#include "BridgeFixture.h"

#include "app/datas/sdk/DestinationData.h"
#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/OrderDesignData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/datas/sdk/PriceData.h"
#include "app/datas/sdk/ProductsData.h"
#include "app/datas/sdk/PurchasesData.h"
#include "app/datas/sdk/PurchasesDetailData.h"
#include "app/datas/sdk/SnsImageData.h"
#include "app/datas/sdk/UserData.h"
#include "app/datas/sdk/UserOptionData.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"

namespace vesk::testing {
namespace {

using namespace datas::sdk;

// Returns the keys in iteration order. ordered_json iterates in insertion order, where plain
// nlohmann::json would sort by key, so the result can be used to check field order.
std::vector<std::string> keysOf(const nlohmann::ordered_json& o) {
  std::vector<std::string> out;
  for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
  return out;
}

// Supplies the lens list, default option and mode through Bindings. The lambdas return the
// members' current values, so a test can assign to them midway and the next lookup sees the
// change.
class RecordsTest : public BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    Bindings::setLensListProvider([this] { return lensList; });
    Bindings::setDefaultLensOptionProvider([this] { return defaultLens; });
    Bindings::setModeProvider([this] { return mode; });
    // The id "03" has a leading zero on purpose for the lookup by integer, and 5400 appears under
    // both ids, so a price alone does not identify the lens.
    lensList = Json::parse(R"([
      {"id":"2","lensFlag":{"0":{"price":2160},"1":{"price":5400}},"displayOrder":2},
      {"id":"03","lensFlag":{"0":{"price":5400},"1":{"price":8640}},"displayOrder":3}])");
  }

  Json lensList;
  std::string defaultLens = "1";
  std::string mode = "temple";
};

TEST_F(RecordsTest, NewLensOptionConvertsForPagesAndService) {
  OrderDesignOptionData o;
  // The colour price is -1 because the default option "1" has no entry in lensList. The unset axes
  // do not appear at all, while focus is written as null.
  EXPECT_EQ(o.toObject().dump(),
            R"({"giftFlag":"0","lensFlag":"0","lensOption":"1","lensColorPrice":-1,"power":"1","focus":null,)"
            R"("leftSph":"","leftCyl":"","leftPd":"","rightSph":"","rightCyl":"","rightPd":""})");
  // For the service, flags, power and prescription values become numbers and empty text becomes 0,
  // but lensOption stays a string.
  EXPECT_EQ(o.toObjectForSdk().dump(),
            R"({"giftFlag":0,"lensFlag":0,"lensOption":"1","lensColorPrice":-1,"power":1,"focus":null,)"
            R"("leftSph":0,"leftCyl":0,"leftPd":0,"rightSph":0,"rightCyl":0,"rightPd":0})");
}

TEST_F(RecordsTest, LensOptionAndItsPrice) {
  OrderDesignOptionData o;
  defaultLens = "3";
  // Nothing has been set on the record, so the option follows the provider's current default.
  EXPECT_EQ(o.lensOption(), "3");
  EXPECT_EQ(o.lensColorPrice(), 5400);  // id "03" is option 3 as integers
  // lensFlag picks the price inside the same lens entry: "0" gave 5400 and "1" gives 8640.
  o.lensFlag = "1";
  EXPECT_EQ(o.lensColorPrice(), 8640);
  // An explicit option takes over from the default "3"; lens "2" with flag "1" costs 5400.
  o.setLensOption("2");
  EXPECT_EQ(o.lensColorPrice(), 5400);
  o.setLensOption("9");
  // An option missing from the list gives -1, and so does a list that is null.
  EXPECT_EQ(o.lensColorPrice(), -1);
  lensList = nullptr;
  EXPECT_EQ(o.lensColorPrice(), -1);
  mode = "sunglass";
  // In sunglass mode the price is 0 even though the list is null and option "9" is unknown, so the
  // mode outranks the lookup.
  EXPECT_EQ(o.lensColorPrice(), 0);
}

TEST_F(RecordsTest, PrescriptionValuesAndAxes) {
  OrderDesignOptionData o;
  o.leftSph = "-2.25";
  o.rightSph = "1";
  o.leftPd = "31.5";
  o.focus = "far";
  o.giftFlag = "1";
  // The two axes are set apart deliberately: "0" is a real value and must be written, while empty
  // text means the key is left out. The other prescription fields are always written.
  o.rightAxis = "0";
  o.leftAxis = "";
  const Json page = o.toObject();
  const Json sdk = o.toObjectForSdk();
  EXPECT_EQ(page["rightAxis"], "0");
  EXPECT_FALSE(page.contains("leftAxis"));
  // An axis that is present goes after the other keys, not beside its side's values.
  EXPECT_EQ(keysOf(page).back(), "rightAxis");
  EXPECT_EQ(sdk["rightAxis"], 0);
  EXPECT_TRUE(sdk["rightAxis"].is_number_integer());
  EXPECT_FALSE(sdk.contains("leftAxis"));
  EXPECT_EQ(sdk["leftSph"], -2.25);
  // Whole numbers must stay integers in JSON: "1" becomes 1, not 1.0, while "-2.25" becomes a
  // fraction.
  EXPECT_TRUE(sdk["rightSph"].is_number_integer());
  EXPECT_EQ(sdk["leftPd"], 31.5);
  EXPECT_EQ(sdk["focus"], "far");
  EXPECT_EQ(sdk["giftFlag"], 1);
  EXPECT_EQ(page["leftSph"], "-2.25");
}

TEST_F(RecordsTest, LensPropertiesStoredKeepEarlierValuesForClearedOnes) {
  // Three separate records are used so that values can pass between them through storage alone.
  OrderDesignOptionData a;
  a.leftSph = "-1.5";
  a.leftCyl = "-0.5";
  a.focus = "near";
  a.saveLensPropertyToStorage();
  OrderDesignOptionData b;
  b.readLensPropertyFromStorage();
  EXPECT_EQ(b.leftCyl, "-0.5");
  EXPECT_EQ(b.focus, std::optional<std::string>("near"));
  // Clearing a field and saving does not erase the stored value: leftCyl stays "-0.5" for the next
  // reader, while the non-empty leftSph is replaced by "-1.75".
  b.leftCyl = "";
  b.leftSph = "-1.75";
  b.saveLensPropertyToStorage();
  OrderDesignOptionData c;
  c.readLensPropertyFromStorage();
  EXPECT_EQ(c.leftCyl, "-0.5");
  EXPECT_EQ(c.leftSph, "-1.75");
  EXPECT_EQ(c.rightPd, "");
  // Saving sent the stored profile with the prescription to the service.
  const Json user = Json::parse(*service->call("getUser", std::nullopt, std::nullopt));
  // The service holds the prescription as a number under the first option, although the record
  // keeps text.
  EXPECT_EQ(user["user"]["option"][0]["leftSph"], -1.75);
  EXPECT_EQ(user["user"]["sex"], "01");
}

TEST_F(RecordsTest, FreshProfileAndItsDestination) {
  UserData u;
  // A new profile has no option key, and its sex and birth date start with preset values while the
  // other fields are empty.
  EXPECT_EQ(u.toObject().dump(),
            R"({"user":{"lastName":"","firstName":"","lastKanaName":"","firstKanaName":"","sex":"01",)"
            R"("birthyear":"1980","birthmonth":"01","birthday":"01","zipCode1":"","zipCode2":"","province":"",)"
            R"("locality":"","tel1":"","tel2":"","tel3":"","mail":""}})");
  u.lastName = "山田";
  auto d = u.createDestinationData();
  const Json o = d->toObject();
  EXPECT_EQ(keysOf(o).size(), 17u);
  EXPECT_EQ(o["lastName"], "山田");
  // Fields without a value still appear in the destination as null, so the key count stays at 17.
  EXPECT_TRUE(o["mail"].is_null());
  EXPECT_TRUE(o["notes"].is_null());
  EXPECT_EQ(keysOf(o).front(), "lastName");
  EXPECT_EQ(keysOf(o).back(), "notes");
}

TEST_F(RecordsTest, ProfileFromObjectLogsKeysButNoValues) {
  UserData u;
  // Mixes known keys, unknown keys at both levels and a number where the record keeps text.
  u.fromObject(Json::parse(R"({"lastName":"佐藤","mail":"sato@example.jp","bogus":"x",
                               "option":{"leftSph":"-3","nope":"1"},"birthyear":1975})"));
  EXPECT_EQ(u.lastName, "佐藤");
  // The number 1975 is stored as the text "1975".
  EXPECT_EQ(u.birthyear, "1975");
  ASSERT_TRUE(u.option);
  EXPECT_EQ(u.option->toObject()["leftSph"], "-3");
  EXPECT_EQ(u.option->toObject()["focus"], "");
  // The profile's option writes all ten keys even when just leftSph was given, including the axes
  // that an order's option leaves out when empty.
  EXPECT_EQ(keysOf(u.option->toObject()),
            (std::vector<std::string>{"focus", "focusName", "leftSph", "leftCyl", "leftAxis", "leftPd", "rightSph",
                                      "rightCyl", "rightAxis", "rightPd"}));
  EXPECT_TRUE(logHas("有効なプロパティ＞lastName:"));
  // An unknown key is logged and skipped without failing the rest of the object.
  EXPECT_TRUE(logHas("無効なプロパティ＞bogus"));
  // Log lines may name the properties but must not show the customer's name or mail address.
  for (const auto& l : logLines) {
    EXPECT_EQ(l.find("佐藤"), std::string::npos) << l;
    EXPECT_EQ(l.find("sato@example.jp"), std::string::npos) << l;
  }
}

TEST_F(RecordsTest, ProfileRoundTripsThroughItsStorageFile) {
  UserData u;
  u.firstName = "花子";
  u.mail = "h@example.jp";
  u.saveToStorage();
  // Opens the storage file directly to fix its layout, with the profile nested under initObj and
  // user, before a second record reads it back.
  auto file = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, "userdata");
  file->readStorage();
  EXPECT_EQ(file->data["initObj"]["user"]["firstName"], "花子");
  UserData v;
  v.readFromStorage();
  EXPECT_EQ(v.firstName, "花子");
  EXPECT_EQ(v.mail, "h@example.jp");
  EXPECT_EQ(v.sex, "01");
}

TEST_F(RecordsTest, OrderAndItsLineConvertInOrder) {
  OrderData order;
  order.orderId = "O1";
  order.totalPrice = 12000;
  auto line = std::make_shared<OrderDesignData>();
  // An empty SKU is refused and leaves the field unset.
  EXPECT_THROW(line->setSku(""), std::exception);
  EXPECT_FALSE(line->sku());
  line->setSku("KVA-21B-731-58");
  EXPECT_THROW(order.setDesignAt(line, 0), std::exception);  // no designId yet
  line->setDesignId("D1");
  line->count = 2;
  line->tax = 960;
  // Index 1 is refused while the order has no lines, so lines must be added without gaps.
  EXPECT_THROW(order.setDesignAt(line, 1), std::exception);
  order.setDesignAt(line, 0);
  const Json o = order.toObjectForSdk();
  EXPECT_EQ(keysOf(o), (std::vector<std::string>{"orderId", "designs", "totalPrice", "totalTax", "postage", "commission",
                                                 "totalPriceIncludingTax", "destination", "payment",
                                                 "convenienceStore"}));
  const Json d = o["designs"][0];
  // The line's tax was set to 960 but is not among the service keys.
  EXPECT_EQ(keysOf(d), (std::vector<std::string>{"sku", "designId", "designImage1Url", "designImage2Url", "count",
                                                 "price", "boxSize", "material", "option"}));
  // The nested option follows its parent's form: the number 0 for the service, the text "0" for
  // pages.
  EXPECT_EQ(d["option"]["giftFlag"], 0);
  EXPECT_EQ(order.toObject()["designs"][0]["option"]["giftFlag"], "0");
  EXPECT_TRUE(o["payment"].is_null());
  EXPECT_EQ(o["destination"].size(), 17u);
  // The order shares the line object, so a change made after setDesignAt shows in the next
  // conversion.
  line->sunGlassFlag = 1;
  EXPECT_EQ(order.toObject()["designs"][0]["sunGlassFlag"], 1);
}

TEST_F(RecordsTest, PriceAndPurchaseRecords) {
  // The figures add up: 12000 + 960 + 500 + 300 = 13760.
  PriceData p("O1", 12000, 960, 500, 300, 13760);
  EXPECT_EQ(p.toObject().dump(),
            R"({"orderId":"O1","totalPrice":12000,"totalTax":960,"postage":500,"commission":300,"totalPriceIncludingTax":13760})");
  PurchasesData row;
  row.tax = 960;
  row.commission = 324;
  // A design name set on a list row stays out of its JSON; the detail record below does write
  // designName.
  row.designName = "hidden";
  const Json r = row.toObject();
  EXPECT_EQ(keysOf(r), (std::vector<std::string>{"purchaseId", "orderNo", "sku", "productName", "designImage1Url",
                                                 "designImage2Url", "count", "price", "tax", "totalPrice", "totalTax",
                                                 "postage", "commission", "totalPriceIncludingTax", "createdAt",
                                                 "updateAt", "orderAt"}));
  EXPECT_EQ(r["tax"], 960);
  EXPECT_EQ(r["commission"], 324);
  PurchasesDetailData detail;
  const Json dj = detail.toObject();
  EXPECT_EQ(keysOf(dj),
            (std::vector<std::string>{"purchaseId", "orderId", "sku", "productName", "designName", "designImage1Url",
                                      "designImage2Url", "designImage3Url", "designImage4Url", "designImage5Url",
                                      "designImage6Url", "designImage7Url", "count", "price", "tax", "orderAt",
                                      "orderNo", "totalPrice", "totalTax", "postage", "totalPriceIncludingTax",
                                      "commission"}));
  // An empty second image URL makes the constructor throw. The accessors count from 0, so the
  // first argument is image 0.
  EXPECT_THROW(SnsImageData("a", ""), std::exception);
  SnsImageData sns("a", "b");
  EXPECT_EQ(sns.designImage0Url(), "a");
  EXPECT_EQ(sns.designImage1Url(), "b");
  DestinationData dest;
  dest.fromObject(Json{{"mail", "x@y"}, {"notes", "置き配"}});
  EXPECT_EQ(dest.toObject()["mail"], "x@y");
  // Fields missing from the input stay null.
  EXPECT_TRUE(dest.toObject()["lastName"].is_null());
}

}  // namespace
}  // namespace vesk::testing

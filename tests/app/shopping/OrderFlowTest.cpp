// The order screens on the recording web view, played as their pages would, against the real
// embedded service and the real storage files.
#include <gtest/gtest.h>

#include <fstream>

#include "ShoppingFixture.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/datas/sdk/DestinationData.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/scenes/shopping/AbstractWebViewScene.h"
#include "app/scenes/shopping/Buy5Scene.h"

namespace vesk::testing {
namespace {

using Json = nlohmann::ordered_json;

// Each test plays the page's side of the conversation: ready announces a loaded page, link and
// send pass its JSON messages, and lastObject and objectCount show what the screen sent back. The
// screen's effect is then read from the path, the held order, the service's orders and the storage
// files. The helpers supply a cart with one confirmed order and complete form contents.
class OrderFlowTest : public ShoppingFixture {
 protected:
  // From the cart through the quantity page's confirmation to the cart screen.
  void toCart(int count = 2, const char* lensFlag = "1", const char* power = "0") {
    // The defaults, lensFlag 1 with power 0, are the one pair that leads on to the prescription
    // page. Tests that don't want that page pass "0" and "1".
    cart();
    open("shopping/index");
    link({{"href", "shopping/1_1"}});
    ready();
    link({{"href", "shopping/2"}, {"count", count}, {"option", {{"giftFlag", "0"}, {"power", power}, {"lensFlag", lensFlag}}}});
    // The move to shopping/2 follows the service's answer to the new order, so the path is read
    // only after half a second.
    run(0.5);
    // A failed ASSERT leaves only this helper, and the calling test goes on. The alert text is
    // printed because a refused order shows its reason there.
    ASSERT_EQ(path(), "shopping/2") << alertText();
    ready();
  }
  // The sex is "02" because the account page offers "01" by itself, so the two can be told apart.
  // Several of these values are searched for in the log later.
  static Json profile() {
    return Json{{"lastName", "山田"},    {"firstName", "花子"},    {"lastKanaName", "ヤマダ"}, {"firstKanaName", "ハナコ"},
                {"sex", "02"},          {"birthyear", "1990"},   {"birthmonth", "04"},     {"birthday", "12"},
                {"zipCode1", "150"},    {"zipCode2", "0002"},    {"province", "東京都"},   {"locality", "渋谷区渋谷9-8-7"},
                {"tel1", "090"},        {"tel2", "5555"},        {"tel3", "1212"},        {"mail", "hanako@example.jp"}};
  }
  // All values are texts, as typed in a form. The service's order holds numbers instead, for
  // example leftAxis "90" becomes 90.
  static Json prescription() {
    return Json{{"focus", "1"},     {"leftSph", "-2.25"}, {"rightSph", "-1.75"}, {"leftCyl", "-0.5"}, {"rightCyl", "0"},
                {"leftPd", "31.5"}, {"rightPd", "32"},    {"leftAxis", "90"},    {"rightAxis", "175"}};
  }
};

// One order is followed through each screen in turn, so every step depends on the state left by
// the one before it. The end checks the service's copy, the file modes and the log.
TEST_F(OrderFlowTest, AnOrderRunsFromTheCartToCompletionAndTheServiceKeepsIt) {
  // The lowest level used here lets debug lines into the log too, so the search for personal data
  // at the end covers them.
  runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
  cart();
  goTo("shopping/index");
  EXPECT_EQ(pageFile(), "B-0.html");
  EXPECT_EQ(Vesk::model().title(), VeskStr::getStringById("096"));
  EXPECT_TRUE(loadingShown());
  ready();
  EXPECT_EQ(objectCount(), 0u);
  link({{"href", "shopping/1_1"}});
  EXPECT_EQ(pageFile(), "B-1_20150511.html");
  ready();
  // First visit: the cart's fresh record, count 0, the default lens.
  Json first = lastObject();
  EXPECT_EQ(first["count"], 0);
  EXPECT_EQ(first["option"]["lensOption"], "1");
  EXPECT_EQ(first["option"]["power"], "1");
  EXPECT_EQ(first["option"]["lensFlag"], "0");
  EXPECT_EQ(first["option"]["giftFlag"], "0");
  EXPECT_TRUE(first["option"]["focus"].is_null());
  EXPECT_EQ(first["option"]["lensColorPrice"], 0);
  EXPECT_FALSE(first["option"].contains("leftAxis"));

  // The lens option page (through a confirmation), then back to the quantity page with the choice.
  link({{"href", "shopping/1_2"}, {"count", 2}, {"option", {{"giftFlag", "0"}, {"power", "0"}, {"lensFlag", "1"}}}});
  run(0.5);
  ready();
  EXPECT_EQ(lastObject()["lensList"].size(), 3u);
  EXPECT_EQ(lastObject()["lensList"][0]["id"], "1");
  // Only lensOption is sent here, yet the quantity page must show it on its next ready, so the
  // choice has to be kept in the order between the two screens.
  link({{"href", "shopping/1_1"}, {"option", {{"lensOption", "2"}}}});
  ready();
  EXPECT_EQ(lastObject()["option"]["lensOption"], "2");

  link({{"href", "shopping/2"}, {"count", 2}, {"option", {{"giftFlag", "0"}, {"power", "0"}, {"lensFlag", "1"}}}});
  run(0.5);
  ASSERT_EQ(path(), "shopping/2");
  ready();
  Json cartObject = lastObject();
  EXPECT_EQ(cartObject["count"], 2);
  // The orderId exists only once the service has accepted the confirmation.
  EXPECT_TRUE(cartObject["orderId"].is_string());
  // Blue-light lens with prescription: (14000 + 5400) x 2.
  EXPECT_EQ(cartObject["totalPrice"], 38800);

  link({{"href", "shopping/3_2"}});
  ASSERT_EQ(path(), "shopping/3_2");
  ready();
  EXPECT_TRUE(lastObject()["validationRules"].is_object());
  EXPECT_EQ(lastObject()["showNextButton"], true);
  link({{"href", "shopping/3_1"}, {"option", prescription()}});
  ASSERT_EQ(path(), "shopping/3_1");
  ready();
  // Nothing has been saved yet, so this is the page's starting value and not the customer's.
  EXPECT_EQ(lastObject()["user"]["sex"], "01");
  // The postcode lookup answers with the service's address.
  send({{"destination", {{"zipCode1", "150"}, {"zipCode2", "0002"}}}});
  EXPECT_EQ(lastObject()["province"], "東京都");
  link({{"href", "shopping/4"}, {"destination", profile()}});
  ASSERT_EQ(path(), "shopping/4");
  ready();
  // The quote is fetched from the service after ready, so it needs time to arrive before it is
  // read.
  run(0.5);
  Json quote = lastObject();
  EXPECT_EQ(quote["payment"], "01");
  EXPECT_EQ(quote["notes"], "");
  EXPECT_EQ(quote["count"], 2);
  EXPECT_FALSE(loadingShown());
  // Changing the payment asks for a new quote. That reply brings the payment and its commission,
  // 216 for "03", but not the count that the first one carried.
  send({{"payment", "03"}, {"notes", "午前中に届けてください"}});
  run(0.5);
  EXPECT_EQ(lastObject()["payment"], "03");
  EXPECT_EQ(lastObject()["commission"], 216);
  EXPECT_FALSE(lastObject().contains("count"));
  // The payment goes back to "01" before confirming, so the final order must show the last choice
  // and not the "03" tried in between.
  send({{"payment", "01"}, {"notes", "午前中に届けてください"}});
  run(0.5);
  send({{"href", "shopping/5"}, {"payment", "01"}, {"notes", "午前中に届けてください"}});
  run(0.5);
  ASSERT_EQ(path(), "shopping/5") << alertText();
  ready();
  Json settlement = lastObject();
  ASSERT_TRUE(settlement["formParams"].is_array());
  auto order = Vesk::model().order();
  // The success link is known only after the settlement page is ready. The test follows this
  // stored link, as the match must be exact.
  EXPECT_FALSE(order->successUrl.empty());
  // The settlement page pays: its success link ends on the completion page.
  EXPECT_FALSE(page()->navigate(order->successUrl));
  run(0.5);
  EXPECT_EQ(path(), "shopping/6");
  // Completion cuts the history to the settlement page alone, so the cart and payment screens of
  // the finished order are no longer behind the customer.
  EXPECT_EQ(Vesk::manager()->history(), std::vector<std::string>{"shopping/5"});
  // The held order is released on completion, while the service keeps its own copy, which is read
  // next.
  EXPECT_FALSE(held());
  ready();
  EXPECT_FALSE(loadingShown());

  auto orders = serviceOrders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].first, "ordered");
  const Json& o = orders[0].second;
  EXPECT_EQ(o["payment"], "01");
  EXPECT_EQ(o["destination"]["lastName"], "山田");
  EXPECT_EQ(o["destination"]["notes"], "午前中に届けてください");
  EXPECT_EQ(o["designs"][0]["count"], 2);
  EXPECT_EQ(o["designs"][0]["option"]["lensOption"], "2");
  // The page sent "1" and "90" as texts. The order holds lensFlag and leftAxis as numbers, while
  // lensOption stays the text "2".
  EXPECT_EQ(o["designs"][0]["option"]["lensFlag"], 1);
  EXPECT_EQ(o["designs"][0]["option"]["leftAxis"], 90);
  EXPECT_EQ(servicePurchases().size(), 1u);

  // Personal data stays with its owner, and no log line holds a typed value.
  EXPECT_EQ(mode(storageFile("userdata")), 0600u);
  EXPECT_EQ(mode(storageFile("lensPropertys")), 0600u);
  EXPECT_EQ(mode(serviceDatabase()), 0600u);
  // A typed number counts only on its own: the same digits inside a longer number (a folder
  // named after the time of day, say) are not it.
  const auto holds = [](const std::string& line, const std::string& typed) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // In "155559" the text "5555" is found at index 1, but the digit 1 stands before it, so this
    // hit does not count and the search goes on one character later. A typed text that starts with
    // a sign, such as "-2.25", is not excused by a digit before it.
    for (auto at = line.find(typed); at != std::string::npos; at = line.find(typed, at + 1)) {
      const auto end = at + typed.size();
      if (!(at > 0 && digit(line[at - 1]) && digit(typed.front())) &&
          !(end < line.size() && digit(line[end]) && digit(typed.back())))
        return true;
    }
    return false;
  };
  // The samples cover name, reading, address, phone, mail, notes and both kinds of prescription
  // value, so a leak from any of the forms shows up.
  for (const char* typed : {"山田", "ヤマダ", "渋谷区渋谷9-8-7", "5555", "hanako@", "午前中", "31.5", "-2.25"}) {
    for (const auto& line : log_)
      if (holds(line, typed)) ADD_FAILURE() << typed << " logged: " << line;
  }

  // The completion page's links: its history and the mode choice.
  link({{"href", "mode"}});
  EXPECT_EQ(path(), "mode");
  EXPECT_FALSE(Vesk::model().order()->webView);
}

// The cases differ by the lens option's own price plus 3240 when lensFlag is "1": option 2 costs
// 2160 alone and 2160 + 3240 = 5400 with prescription, the figure in the cart total of the order
// test.
TEST_F(OrderFlowTest, LensColorPriceFollowsTheListByNumber) {
  cart();
  open("shopping/1_1");
  struct Case {
    const char* lensOption;
    const char* lensFlag;
    long long price;
  } cases[] = {{"1", "0", 0}, {"1", "1", 3240}, {"02", "0", 2160}, {"3", "1", 8640}, {"9", "0", -1}};
  for (const auto& c : cases) {
    // The option is set on the order itself, since the page's message names only the lens flag.
    Vesk::model().order()->setLensOption(c.lensOption);
    send({{"option", {{"lensFlag", c.lensFlag}}}});
    // The whole object is compared, so the reply must hold the price and nothing else.
    EXPECT_EQ(lastObject(), (Json{{"option", {{"lensColorPrice", c.price}}}})) << c.lensOption << " " << c.lensFlag;
  }
  // Without a list there is no price.
  Vesk::model().order()->lensList = Json();
  send({{"option", {{"lensFlag", "0"}}}});
  EXPECT_EQ(lastObject()["option"]["lensColorPrice"], -1);
  // A message without a lens flag asks for nothing.
  const auto before = objectCount();
  send({{"option", {{"giftFlag", "1"}}}});
  EXPECT_EQ(objectCount(), before);
}

TEST_F(OrderFlowTest, SunglassOrderUsesItsPageAndLensPriceZeroAndAlwaysSkipsThePrescription) {
  cart(true);
  goTo("shopping/1_1");
  EXPECT_EQ(pageFile(), "B-1-2.html");
  ready();
  EXPECT_EQ(lastObject()["option"]["lensColorPrice"], 0);
  // lensFlag "1" with power "0" would open the prescription page for an ordinary frame. It is
  // chosen so that the skip at the end can only come from the sunglass design.
  link({{"href", "shopping/2"}, {"count", 1}, {"option", {{"giftFlag", "1"}, {"power", "0"}, {"lensFlag", "1"}}}});
  run(0.5);
  ASSERT_EQ(path(), "shopping/2") << alertText();
  EXPECT_EQ(serviceOrders().at(0).second["designs"][0]["sunGlassFlag"], 1);
  ready();
  link({{"href", "shopping/3_2"}});
  EXPECT_EQ(path(), "shopping/3_1");
}

// shopping/3_2 is kept only for lensFlag "1" with power "0", and otherwise turned into
// shopping/3_1. The last row shows that another link is left alone even when the prescription is
// not needed.
TEST_F(OrderFlowTest, CartSkipsThePrescriptionUnlessTheLensNeedsOne) {
  struct Case {
    const char* lensFlag;
    const char* power;
    const char* href;
    const char* target;
  } cases[] = {{"0", "0", "shopping/3_2", "shopping/3_1"},
               {"1", "1", "shopping/3_2", "shopping/3_1"},
               {"1", "0", "shopping/3_2", "shopping/3_2"},
               {"0", "1", "shopping/1_1", "shopping/1_1"}};
  toCart(1, "0", "1");
  for (const auto& c : cases) {
    // The flags are written straight into the held design, which spares a new confirmation for
    // each row.
    held()->getDesignAt(0)->option->lensFlag = c.lensFlag;
    held()->getDesignAt(0)->option->power = c.power;
    link({{"href", c.href}});
    EXPECT_EQ(path(), c.target) << c.lensFlag << c.power << c.href;
    // Each row has to start at the cart screen again, since the link before it moved away.
    goTo("shopping/2");
  }
  // "back" keeps the server order; the header back deletes it and keeps the record.
  ready();
  const std::string id = *held()->orderId;
  link({{"href", "back"}});
  EXPECT_EQ(serviceOrders().size(), 1u);
  goTo("shopping/2");
  // The header's back arrives as an event on the model, unlike the page's own "back" link, and
  // only this one deletes the order at the service.
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_BACK);
  // The deletion is a call to the service, so it gets a second before the orders are read.
  run(1);
  EXPECT_TRUE(serviceOrders().empty());
  // The app still holds the record with its old id, although the service no longer knows that
  // order.
  ASSERT_TRUE(held());
  EXPECT_EQ(*held()->orderId, id);
}

// A refused count must change nothing: the page stays, the held order keeps its id and the service
// keeps its single order.
TEST_F(OrderFlowTest, QuantityConfirmationNeedsACountOfOneToNinetyNine) {
  toCart(3, "0", "1");
  const std::string id = *held()->orderId;
  goTo("shopping/1_1");
  ready();
  EXPECT_EQ(lastObject()["count"], 3);
  // The values are just below and above the range, a fraction, texts that are not plain digits,
  // null and a boolean. Each one fails for a different reason.
  for (const Json& count : {Json(0), Json(100), Json(2.5), Json("abc"), Json("-1"), Json(nullptr), Json(true)}) {
    send({{"href", "shopping/2"}, {"count", count}, {"option", {{"lensFlag", "0"}}}});
    run(0.5);
    EXPECT_EQ(path(), "shopping/1_1") << count.dump();
    ASSERT_TRUE(held()) << count.dump();
    EXPECT_EQ(*held()->orderId, id);
  }
  EXPECT_EQ(serviceOrders().size(), 1u);
  // Digits count too; the old order is replaced by the new one.
  link({{"href", "shopping/2"}, {"count", "5"}, {"option", {{"lensFlag", "0"}}}});
  run(0.5);
  EXPECT_EQ(path(), "shopping/2");
  auto orders = serviceOrders();
  // The count stays at one because the new order takes the place of the old one, which the changed
  // id below confirms.
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_NE(orders[0].second["orderId"], id);
  // The text "5" is held as the number 5.
  EXPECT_EQ(held()->getDesignAt(0)->count, 5u);
}

// The quantity confirmation names the set the design's collaboration patterns come from, with
// their places; a design without any sends none, one without a chosen set the built-in one.
TEST_F(OrderFlowTest, QuantityConfirmationSendsTheCollaborationSetOnlyForADesignUsingOne) {
  struct Case {
    bool usesPattern;
    const char* selected;  // a set of the fixture, or none
    Json expected;
  };
  // The pattern placed at "outer_left" is expected under the place name "2ndLeft". The price 1080
  // comes from the chosen set, and the built-in set "00000000" costs 0.
  const Case cases[] = {
      {false, "10000001", nullptr},
      {true, nullptr,
       Json{{"psGroupId", "00000000"}, {"psGroupPrice", 0}, {"usePatternStamp", {{"P0001", {"2ndLeft"}}}}}},
      {true, "10000001",
       Json{{"psGroupId", "10000001"}, {"psGroupPrice", 1080}, {"usePatternStamp", {{"P0001", {"2ndLeft"}}}}}},
  };
  for (const auto& c : cases) {
    // This first confirmation only brings the app to a held order. The patterns are added after
    // it, so the order under test needs the second confirmation below.
    toCart(1, "0", "0");
    auto collaboration = Vesk::model().collaboration();
    // The collaboration model lives on between rows, so without this the pattern or set of one row
    // would reach the next.
    collaboration->clear();
    if (c.usesPattern) collaboration->usePsData()->addCollaborationPattern("outer_left", "P0001");
    if (c.selected)
      collaboration->setSelectedPsGroupData(std::make_shared<datas::custom::collaboration::PsGroupData>(
          Json{{"psGroupId", c.selected}, {"price", 1080}}));
    goTo("shopping/1_1");
    ready();
    link({{"href", "shopping/2"}, {"count", 1}, {"option", {{"lensFlag", "0"}}}});
    run(0.5);
    ASSERT_EQ(path(), "shopping/2") << alertText();
    // The confirmation's order is the newest one.
    auto orders = serviceOrders();
    ASSERT_FALSE(orders.empty());
    // Reading a missing key of a non-const Json gives null, so the row that expects nullptr
    // accepts both an absent psGroup and a null one.
    EXPECT_EQ(orders.back().second["designs"][0]["psGroup"], c.expected) << c.usesPattern << (c.selected ? c.selected : "");
  }
}

// Only a text of three characters with one of four may start a lookup, so the number pair 100 and
// 1 is ignored like the texts of wrong length.
TEST_F(OrderFlowTest, PostcodeLookupNeedsThreeAndFourCharacterTexts) {
  cart();
  open("shopping/3_1");
  struct Case {
    Json zip1, zip2;
    bool asked;
  } cases[] = {{"100", "0001", true},  {"10", "0001", false}, {"100", "00012", false},
               {100, 1, false},        {"１００", "０００１", true}};
  for (const auto& c : cases) {
    const auto before = objectCount();
    send({{"destination", {{"zipCode1", c.zip1}, {"zipCode2", c.zip2}}}});
    // The full-width pair has the right number of characters, though nine and twelve bytes in
    // UTF-8. Only a row with the plain "100" is expected to add an object, so this one counts as
    // asked but brings no address.
    EXPECT_EQ(objectCount(), before + (c.asked && c.zip1 == "100" ? 1 : 0)) << c.zip1.dump() << c.zip2.dump();
    EXPECT_FALSE(loadingShown());
  }
  // This is still the answer to the first row, as no later row sent anything to the page.
  EXPECT_EQ(lastObject()["locality"], "千代田区千代田");
}

TEST_F(OrderFlowTest, ProfileAndPrescriptionAreStoredAndAnEmptyValueKeepsTheStoredOne) {
  toCart(1, "1", "0");
  goTo("shopping/3_2");
  ready();
  link({{"href", "shopping/3_1"}, {"option", prescription()}});
  // Leaving and opening the page again makes it show the stored values, not those still in its
  // form.
  goTo("shopping/3_2");
  ready();
  Json changed = prescription();
  // One field is emptied and one changed in the same message: leftAxis must stay "90" while
  // rightSph becomes "-3".
  changed["leftAxis"] = "";
  changed["rightSph"] = "-3";
  link({{"href", "shopping/3_1"}, {"option", changed}});
  goTo("shopping/3_2");
  ready();
  EXPECT_EQ(lastObject()["leftAxis"], "90");
  EXPECT_EQ(lastObject()["rightSph"], "-3");
  // The file is read directly, so the kept value is proved on disk and not just in memory.
  auto stored = runtime::services::StorageFile(storageFile("lensPropertys")).read();
  EXPECT_EQ(stored["leftAxis"], "90");

  // Notes typed on the payment page survive a second pass through the account page.
  goTo("shopping/3_1");
  ready();
  link({{"href", "shopping/4"}, {"destination", {{"lastName", "山田"}, {"zipCode1", 150}}}});
  // The notes are put on the held destination by hand, standing in for what the payment page would
  // have stored there.
  held()->destination->notes = "置き配";
  goTo("shopping/3_1");
  ready();
  EXPECT_EQ(lastObject()["user"]["lastName"], "山田");
  // A field of another type keeps its first value, not a printed number.
  EXPECT_EQ(lastObject()["user"]["zipCode1"], "");
  // This message has only a last name. The held destination takes it over field by field, so the
  // notes set above must survive.
  link({{"href", "shopping/4"}, {"destination", {{"lastName", "田中"}}}});
  EXPECT_EQ(held()->destination->notes.value_or(""), "置き配");
  EXPECT_EQ(held()->destination->lastName.value_or(""), "田中");
  EXPECT_EQ(mode(storageFile("userdata")), 0600u);
}

TEST_F(OrderFlowTest, ConvenienceCodeGoesStraightToCompletionWhenTheServiceNamesIt) {
  toCart(1, "0", "1");
  goTo("shopping/3_1");
  ready();
  link({{"href", "shopping/4"}, {"destination", profile()}});
  ready();
  run(0.5);
  // Payment "04" has no settlement page to show, so the path goes from shopping/4 to shopping/6
  // without stopping at shopping/5.
  send({{"href", "shopping/5"}, {"payment", "04"}, {"notes", ""}});
  run(0.5);
  EXPECT_EQ(path(), "shopping/6");
  EXPECT_EQ(serviceOrders().at(0).first, "ordered");
  EXPECT_EQ(serviceOrders().at(0).second["payment"], "04");

  // Without that address the customer stays, with the order updated.
  toCart(1, "0", "1");
  goTo("shopping/3_1");
  ready();
  link({{"href", "shopping/4"}, {"destination", profile()}});
  ready();
  run(0.5);
  // The fault is set after the quote has arrived, so it hits only the request for the settlement
  // address that follows the confirmation.
  service_->faults().setCode("getSettlementsUrl", 2);
  send({{"href", "shopping/5"}, {"payment", "04"}, {"notes", ""}});
  run(0.5);
  EXPECT_EQ(path(), "shopping/4");
  EXPECT_FALSE(loadingShown());
  // One purchase is from the first half of the test and one from this half: the service counts the
  // order although the customer stayed on the payment page.
  EXPECT_EQ(servicePurchases().size(), 2u);
}

// The settlement page reports each location it reaches, and only the exact link together with type
// "smbc" ends the screen.
TEST_F(OrderFlowTest, SettlementEndsOnlyAtTheExactLinksAndAnErrorReturnsToPayment) {
  toCart(1, "0", "1");
  goTo("shopping/3_1");
  ready();
  link({{"href", "shopping/4"}, {"destination", profile()}});
  ready();
  run(0.5);
  link({{"href", "shopping/5"}, {"payment", "01"}, {"notes", ""}});
  run(0.5);
  ready();
  auto order = Vesk::model().order();
  // Locations that merely begin with a link are ordinary locations.
  send({{"type", "smbc"}, {"location", order->successUrl + ".x"}});
  send({{"type", "smbc"}, {"location", order->errorUrl + "?x"}});
  // Here the link is right but the type is not, so it has to be ignored as well.
  send({{"type", "other"}, {"location", order->successUrl}});
  EXPECT_EQ(path(), "shopping/5");
  // The error link: back to the payment page, whose back continues with the screens before it.
  link({{"type", "smbc"}, {"location", order->errorUrl}});
  EXPECT_EQ(path(), "shopping/4");
  // The history ends with the account page and not with shopping/5, so going back does not lead
  // into the failed settlement.
  EXPECT_EQ(Vesk::manager()->history().back(), "shopping/3_1");
  ready();
  run(0.5);
  // A second confirmation after the failed settlement: still one purchase.
  link({{"href", "shopping/5"}, {"payment", "01"}, {"notes", "二回目"}});
  run(0.5);
  ASSERT_EQ(path(), "shopping/5") << alertText();
  ready();
  link({{"type", "smbc"}, {"location", order->successUrl}});
  EXPECT_EQ(path(), "shopping/6");
  auto purchases = servicePurchases();
  // Confirming twice updates the same order. A second purchase, or a second design inside the
  // first, would mean the customer is charged for both tries.
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0].second["designs"].size(), 1u);
  EXPECT_EQ(serviceOrders().at(0).second["destination"]["notes"], "二回目");
}

TEST_F(OrderFlowTest, FaultsOfTheServiceShowTheirAlertsAndLeaveNoOverlay) {
  // saveOrders: out of stock; the page stays and a new visit starts afresh.
  cart();
  open("shopping/1_1");
  service_->faults().setOutOfStock("saveOrders");
  send({{"href", "shopping/2"}, {"count", 2}, {"option", {{"lensFlag", "1"}, {"power", "0"}, {"giftFlag", "1"}}}});
  run(0.5);
  EXPECT_EQ(path(), "shopping/1_1");
  EXPECT_EQ(alertText(), alertOf("063", "064"));
  EXPECT_FALSE(loadingShown());
  // A refused order is dropped by the app. The count of 2 and lensFlag "1" sent with it must not
  // appear on the next visit, which shows 1 and "0".
  EXPECT_FALSE(held());
  closeAlert();
  goTo("shopping/index");
  open("shopping/1_1");
  EXPECT_EQ(lastObject()["count"], 1);
  EXPECT_EQ(lastObject()["option"]["lensFlag"], "0");
  // Without a held order the later screens neither read one nor call the service.
  open("shopping/2");
  open("shopping/4");
  EXPECT_EQ(lastObject()["count"], 1);
  EXPECT_FALSE(loadingShown());
  send({{"href", "shopping/5"}, {"payment", "01"}});
  EXPECT_EQ(path(), "shopping/4");
  open("shopping/5");
  // The alert comes about a second after the screen opens, so it is absent at first and present
  // after 1.1 seconds. Closing it leads back to the payment page.
  EXPECT_EQ(alertText(), "");
  run(1.1);
  EXPECT_EQ(alertText(), alertOf("105", "106"));
  closeAlert();
  EXPECT_EQ(path(), "shopping/4");
  service_->faults().clear();

  // getPrice: the quote alert; getSettlementsUrl: a second later its alert, then back.
  toCart(1, "0", "1");
  goTo("shopping/3_1");
  ready();
  link({{"href", "shopping/4"}, {"destination", profile()}});
  // ready is what triggers the price request, so the fault has to be in place before it.
  service_->faults().setCode("getPrice", 2);
  ready();
  run(0.5);
  EXPECT_EQ(alertText(), alertOf("102", "103"));
  EXPECT_FALSE(loadingShown());
  closeAlert();
  service_->faults().clear();
  // The missing quote does not block the order: with the fault cleared, the confirmation goes
  // through.
  link({{"href", "shopping/5"}, {"payment", "01"}, {"notes", ""}});
  run(0.5);
  ASSERT_EQ(path(), "shopping/5");
  // The settlement address is requested on this page's ready, so the fault is set between arriving
  // and ready.
  service_->faults().setCode("getSettlementsUrl", 1, "エラー");
  ready();
  EXPECT_EQ(alertText(), "");
  run(1.1);
  EXPECT_EQ(alertText(), alertOf("105", "106"));
  closeAlert();
  EXPECT_EQ(path(), "shopping/4");
}

TEST_F(OrderFlowTest, NoPageGoesWrongOnMessagesOfTheWrongShape) {
  toCart(1, "1", "0");
  // Each message has a known key with a value of another type, or an object where a text belongs,
  // so a reader that does not check types would throw or act on it.
  const Json odd[] = {{{"href", 5}},
                      {{"href", nullptr}, {"option", "x"}, {"count", Json::array()}},
                      {{"destination", "x"}},
                      {{"destination", {{"zipCode1", Json::object()}}}},
                      {{"option", {{"lensFlag", 1}}}},
                      {{"type", "smbc"}, {"location", 3}},
                      {{"payment", 4}, {"notes", Json::array()}}};
  for (const char* screen : {"shopping/index", "shopping/1_1", "shopping/1_2", "shopping/2", "shopping/3_1",
                             "shopping/3_2", "shopping/4", "shopping/5", "shopping/commercial"}) {
    goTo(screen);
    ready();
    for (const Json& message : odd) send(message);
    // The wait is longer than the settlement screen's one-second delay, so a late alert is already
    // up when the path is checked.
    run(1.2);
    EXPECT_EQ(path(), screen);
    // Closing an alert can lead back to the screen before, so this comes after the path check.
    if (Vesk::model().isAlertShowing) closeAlert();
    goTo("shopping/index");
  }
}

TEST_F(OrderFlowTest, WithoutRulesOrASettlementAddressTheScreensAlertAndGoBack) {
  // No rule list: 059/089, nothing sent, back on closing.
  toCart(1, "1", "0");
  // The cart screen is open already, so the fault meets only the rule request of the prescription
  // page.
  service_->faults().setCode("getValidationRules", 2);
  link({{"href", "shopping/3_2"}});
  const auto before = objectCount();
  ready();
  // The page gets no object at all, so it cannot show a form whose input would go unchecked.
  EXPECT_EQ(objectCount(), before);
  EXPECT_EQ(alertText(), alertOf("059", "089"));
  EXPECT_FALSE(loadingShown());
  closeAlert();
  EXPECT_EQ(path(), "shopping/2");
  service_->faults().clear();

  // Only an https or local file address is a settlement address.
  using scenes::shopping::Buy5Scene;
  EXPECT_TRUE(Buy5Scene::usableReply(Json{{"settlementsUrl", "https://pay.example/start"}}));
  EXPECT_TRUE(Buy5Scene::usableReply(Json{{"settlementsUrl", "file:///x/settlement.html"}}));
  // A plain http address, a script, an empty text and a value that is not a text are all refused.
  for (const Json& url : {Json("http://pay.example/start"), Json("javascript:alert(1)"), Json(""), Json(3)})
    EXPECT_FALSE(Buy5Scene::usableReply(Json{{"settlementsUrl", url}})) << url.dump();

  // The settlement screen's late alert ends with the screen.
  Vesk::model().order()->setOrderData(nullptr);
  open("shopping/5");
  goTo("shopping/index");
  // Two seconds is past the time at which the alert would have appeared, so its absence shows that
  // leaving the screen cancelled it.
  run(2);
  EXPECT_EQ(alertText(), "");
}

TEST_F(OrderFlowTest, ARuleTextThatIsNotJsonCountsAsNoRules) {
  toCart(1, "1", "0");
  // The service again, over the same store, with fixtures whose rule is not JSON text.
  namespace fs = std::filesystem;
  const fs::path assets = dir_.path() / "assets";
  const fs::path source = fs::path(VESK_SOURCE_DIR) / "assets";
  // The new assets folder links to everything in the real one except the rule file, which the test
  // writes itself.
  fs::create_directories(assets / "service");
  for (const char* d : {"webcontents", "models"}) fs::create_directory_symlink(source / d, assets / d);
  for (const auto& e : fs::directory_iterator(source / "service"))
    if (e.path().filename() != "validation_rules.json")
      fs::create_symlink(e.path(), assets / "service" / e.path().filename());
  // The file as a whole is valid JSON, and only the text inside "rule" is not. The stream is a
  // temporary, so the file is closed and complete before the service starts.
  std::ofstream(assets / "service" / "validation_rules.json") << R"({"validationRules":[{"rule":"{sph: -10"}]})";
  // The old service is let go before the new one opens the same storage folder, which still holds
  // the order made by toCart.
  service_.reset();
  service::EmbeddedOrderServiceConfig config;
  config.storageDir = dir_.path() / "service";
  config.assetsDir = assets;
  service_ = std::make_shared<service::EmbeddedOrderService>(config);
  // The app's shared objects are reset after the swap, so that its next calls go to the new
  // service.
  customorder::ane::VESKCustomOrder::reset();
  external::sdk::VeskSdk::resetShared();
  const auto rules = service_->call("getValidationRules", std::nullopt, std::nullopt);
  // The service itself reports success, resultCode 0, and passes the broken text on. The alert
  // below can therefore only come from the app's own reading of the rule.
  ASSERT_TRUE(rules && rules->find("{sph: -10") != std::string::npos && rules->find("\"resultCode\":0") != std::string::npos);

  link({{"href", "shopping/3_2"}});
  const auto before = objectCount();
  ready();
  EXPECT_EQ(objectCount(), before);
  EXPECT_EQ(alertText(), alertOf("059", "089"));
  closeAlert();
  EXPECT_EQ(path(), "shopping/2");
}

}  // namespace
}  // namespace vesk::testing

// The order flow in a window: the real local pages in WebKitGTK, driven through the engine's
// evaluate call as a customer's taps and typing would, against the real embedded service.
#include <gtest/gtest.h>

#include "ShoppingWindowFixture.h"

namespace vesk::testing {
namespace {

using Json = nlohmann::ordered_json;

using OrderWindowTest = ShoppingWindowFixture<ShoppingFixture>;

// Plays one order from the lens form to payment, with a cancelled settlement on the way. After the
// first goTo the screens change by clicks, and each waitReady holds the test until a fresh ready
// message has come and the app's path matches. Contents that the pages fill in later are polled
// with until. At the end the service's database, file modes and log are checked against what was
// typed.
TEST_F(OrderWindowTest, TheRealPagesTakeAnOrderThroughACancelledAndAPaidSettlement) {
  if (!window_) GTEST_SKIP() << "no display";
  // Debug lines are let through so that the search of log_ at the end covers them too.
  runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
  cart();
  goTo("shopping/index");
  // Attached after goTo, because a visit to the shopping screens makes the view anew and a
  // listener on an earlier view would hear nothing.
  listenForReady();
  waitReady("shopping/index");
  click("#next");
  waitReady("shopping/1_1");
  // evaluate returns JSON, so a string is compared together with its quotes.
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('lensColorPrice').textContent") == "\"0円\""; }));
  EXPECT_EQ(evaluate("document.getElementById('count').value"), "\"1\"");
  type("count", "2");
  click("input[name=lensFlag][value=\"1\"]");
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('lensColorPrice').textContent") == "\"3,240円\""; }));
  click("input[name=power][value=\"0\"]");
  // The lens option page, through a confirmation; the blue-light lens.
  click("#lensOption");
  waitReady("shopping/1_2");
  click("input[name=lensOption][value=\"2\"]");
  click("#choose");
  waitReady("shopping/1_1");
  EXPECT_TRUE(until([&] { return evaluate("document.getElementById('count').value") == "\"2\""; }));
  EXPECT_EQ(evaluate("document.querySelector('input[name=lensFlag]:checked').value"), "\"1\"");
  click("#next");
  waitReady("shopping/2");
  EXPECT_TRUE(until([&] { return evaluate("document.getElementById('totalPrice').textContent") == "\"38,800円\""; }));
  click("#next");
  waitReady("shopping/3_2");
  // Assigning a select a value it has no option for leaves nothing selected, so the options must
  // be there before focus is set to 2.
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('focus').options.length") == "4"; }));
  for (const auto& [id, value] : std::vector<std::pair<std::string, std::string>>{
           {"rightSph", "-1.75"}, {"rightCyl", "-0.5"}, {"rightAxis", "170"}, {"rightPd", "32.5"},
           {"leftSph", "-2.25"}, {"leftCyl", "0"}, {"leftAxis", "10"}, {"leftPd", "31.5"}, {"focus", "2"}})
    type(id, value);
  click("#next");
  waitReady("shopping/3_1");
  for (const auto& [id, value] : std::vector<std::pair<std::string, std::string>>{
           {"lastName", "佐藤"}, {"firstName", "一郎"}, {"lastKanaName", "サトウ"}, {"firstKanaName", "イチロウ"},
           {"zipCode1", "530"}, {"zipCode2", "0001"}, {"tel1", "06"}, {"tel2", "7777"}, {"tel3", "8888"},
           {"mail", "ichiro@example.jp"}})
    type(id, value);
  click("#lookup");
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('province').value") == "\"大阪府\""; }));
  type("locality", "大阪市北区梅田3-3-3");
  click("#next");
  waitReady("shopping/4");
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('count').textContent") == "\"2\""; }));
  click("input[name=payment][value=\"03\"]");
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('commission').textContent") == "\"216円\""; }));
  click("input[name=payment][value=\"01\"]");
  type("notes", "宅配ボックスへ");
  // Setting a value from script fires no change event, so it is sent by hand; the run after it
  // gives the notes time to arrive before the click.
  evaluate("document.getElementById('notes').dispatchEvent(new Event('change')); 0");
  run(0.5);
  click("#next");
  waitReady("shopping/5");
  // The page hands the form to the settlement page in the top frame; the customer cancels.
  ASSERT_TRUE(until([&] { return page()->location().find("settlement.html?") != std::string::npos; }));
  EXPECT_NE(page()->location().find("shop_link="), std::string::npos);
  // The location can change before the document has its buttons, and a click on a missing element
  // would make the script fail.
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('cancel') !== null") == "true"; }));
  click("#cancel");
  waitReady("shopping/4");
  // The page shows the order's code and notes again with the quote.
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('notes').value") == "\"宅配ボックスへ\""; }));
  click("#next");
  waitReady("shopping/5");
  ASSERT_TRUE(until([&] { return page()->location().find("settlement.html?") != std::string::npos; }));
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('pay') !== null") == "true"; }));
  click("#pay");
  waitReady("shopping/6");
  EXPECT_FALSE(held());
  EXPECT_EQ(Vesk::manager()->history(), std::vector<std::string>{"shopping/5"});

  auto orders = serviceOrders();
  // One row after two settlements shows that the cancelled one left no second order. This is an
  // ASSERT because orders[0] is read next.
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].first, "ordered");
  const Json& o = orders[0].second;
  EXPECT_EQ(o["payment"], "01");
  EXPECT_EQ(o["destination"]["lastName"], "佐藤");
  EXPECT_EQ(o["destination"]["province"], "大阪府");
  EXPECT_EQ(o["destination"]["notes"], "宅配ボックスへ") << o.dump();
  const Json& line = o["designs"][0];
  // The count was typed as text but is stored as a number, like lensFlag, power and the axis,
  // while lensOption and focus stay strings.
  EXPECT_EQ(line["count"], 2);
  EXPECT_EQ(line["option"]["lensOption"], "2");
  EXPECT_EQ(line["option"]["lensFlag"], 1);
  EXPECT_EQ(line["option"]["power"], 0);
  EXPECT_EQ(line["option"]["rightAxis"], 170);
  EXPECT_EQ(line["option"]["focus"], "2");
  EXPECT_EQ(servicePurchases().size(), 1u);
  // mode gives 0 for a file it cannot stat, so 0600 shows both that the file exists and that only
  // its owner may read or write it.
  EXPECT_EQ(mode(storageFile("userdata")), 0600u);
  EXPECT_EQ(mode(storageFile("lensPropertys")), 0600u);
  EXPECT_EQ(mode(serviceDatabase()), 0600u);
  for (const char* typed : {"佐藤", "サトウ", "梅田3-3-3", "7777", "ichiro@", "宅配", "32.5", "-2.25"})
    for (const auto& l : log_)
      if (l.find(typed) != std::string::npos) ADD_FAILURE() << "logged: " << l;
}

}  // namespace
}  // namespace vesk::testing

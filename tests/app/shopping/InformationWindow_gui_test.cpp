// The screens outside the order flow in a window: the real local pages in WebKitGTK, driven
// through the engine's evaluate call, against the real embedded service and storage files.
#include <gtest/gtest.h>

#include "InformationFixture.h"
#include "ShoppingWindowFixture.h"
#include "app/events/VeskEvent.h"

namespace vesk::testing {
namespace {

using InformationWindowTest = ShoppingWindowFixture<InformationFixture>;

// Seven purchases exceed the five rows of one page, so the test sees the list cut at five, then
// extended to seven, then one row opened as shopping/7_2.
TEST_F(InformationWindowTest, HistoryPagesOnTheRealPageAndItsDetailShowsTheImage) {
  if (!window_) GTEST_SKIP() << "no display";
  purchases(7);
  goTo("shopping/7_1");
  listenForReady();
  waitReady("shopping/7_1");
  const std::string rows = "document.querySelectorAll('#rows li').length";
  // The page draws its rows after it reports ready, so the count is polled. evaluate gives the
  // result as JSON text: a number reads 5, while a string comes with its quotes.
  ASSERT_TRUE(until([&] { return evaluate(rows) == "5"; }));
  EXPECT_EQ(evaluate("document.getElementById('next').hidden"), "false");
  // The newest purchase on top: the number the cart showed, the time of this device's zone as
  // a Japanese date, and the amount paid (tax and postage in).
  const auto newest = servicePurchases().back();
  const std::string first = "document.querySelector('#rows li .info')";
  EXPECT_EQ(evaluate(first + ".children[0].textContent"), "\"注文番号 " + newest.first + "\"");
  EXPECT_EQ(evaluate("/^\\d{4}年\\d{1,2}月\\d{1,2}日 \\d{2}:\\d{2}$/.test(" + first + ".children[1].textContent)"),
            "true");
  const auto paid = newest.second["totalPriceIncludingTax"].get<std::int64_t>();
  EXPECT_GT(paid, newest.second["totalPrice"].get<std::int64_t>());
  // The expected price is formatted by the same engine, so grouping and locale data cannot differ
  // between the two sides.
  EXPECT_EQ(evaluate(first + ".querySelector('.price').textContent"),
            evaluate("'¥' + (" + std::to_string(paid) + ").toLocaleString('ja-JP')"));
  // naturalWidth stays 0 until an image has loaded and decoded, so a broken path would keep this
  // at false until the wait ends.
  ASSERT_TRUE(until([&] { return evaluate("document.querySelector('#rows img').naturalWidth > 0") == "true"; }));
  click("#next");
  // The next button appends to the list: seven rows, not the remaining two, and with nothing left
  // it hides itself.
  ASSERT_TRUE(until([&] { return evaluate(rows) == "7"; }));
  EXPECT_EQ(evaluate("document.getElementById('next').hidden"), "true");
  click("#rows li:nth-child(2)");
  waitReady("shopping/7_2");
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('image').naturalWidth > 0") == "true"; }));
  EXPECT_NE(evaluate("document.getElementById('orderNo').textContent"), "\"\"");
}

TEST_F(InformationWindowTest, HeaderSaveConfirmsTheProfileAndTheTermsScrollToTheirAnchor) {
  if (!window_) GTEST_SKIP() << "no display";
  contents();
  goTo("shopping/setting");
  listenForReady();
  waitReady("shopping/setting");
  click("a[data-vesk-href=\"shopping/setting1\"]");
  waitReady("shopping/setting1");
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('next').textContent") == "\"保存する\""; }));
  for (const auto& [id, value] : std::vector<std::pair<std::string, std::string>>{
           {"lastName", "鈴木"}, {"firstName", "次郎"}, {"zipCode1", "100"}, {"zipCode2", "0001"},
           {"province", "東京都"}, {"locality", "千代田区1-1"}, {"tel1", "03"}, {"tel2", "1234"}, {"tel3", "5678"},
           {"mail", "jiro@example.jp"}})
    type(id, value);
  // Saving is started by an event on the model, as the header does it, not by a click in the page.
  // The fields must be filled before this, as their values are what gets stored.
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_SAVE);
  waitReady("shopping/setting");
  const Json stored = runtime::services::StorageFile(storageFile("userdata")).read();
  EXPECT_EQ(stored["initObj"]["user"]["mail"], "jiro@example.jp");
  // 0600 lets only the owner read and write the file with the profile.
  EXPECT_EQ(mode(storageFile("userdata")), 0600u);

  goTo("shopping/terms#article7");
  // The path is compared without its anchor. That the anchor was followed shows only in the scroll
  // position below.
  waitReady("shopping/terms");
  ASSERT_TRUE(until([&] { return evaluate("window.scrollY > 0") == "true"; }));
  EXPECT_EQ(evaluate("document.getElementById('pageTop').className"), "\"page-top enabled\"");
}

}  // namespace
}  // namespace vesk::testing

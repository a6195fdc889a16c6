// The stamp group picker's two local pages in WebKitGTK: the list built from the app's object
// without the maker's own set and with service text as text, a tap on a group, its detail
// page with the stamp restrictions, and the confirmation that ends the picker.
#include <gtest/gtest.h>

#include "ShoppingFixture.h"
#include "ShoppingWindowFixture.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/sunglass/stamp/webview/StampListWebView.h"
#include "app/models/custom/normal/CollaborationModel.h"

namespace vesk::testing {
namespace {

using display::custom::sunglass::stamp::webview::StampListWebView;

// Runs the inherited window helpers against the collaboration model's sunglass web view instead of
// the order's view. Overriding page is enough to redirect evaluate and click, while listenToPicker
// and waitForPage count the ready messages of this view. A test sets the content directory and
// attaches the listener before it shows a page, so that the first ready is counted. One test goes
// through the picker itself; the other loads two pages and hands them objects directly.
class StampPickerWindowTest : public ShoppingWindowFixture<ShoppingFixture> {
 protected:
  // Runs before the base destructor destroys the window, so the view is disposed while its overlay
  // still exists. A picker left open by a test that stopped early is destroyed first.
  ~StampPickerWindowTest() override {
    if (auto open = StampListWebView::current()) open->destroy();
    if (window_) view()->dispose();
  }
  static const std::shared_ptr<net::VeskWebView>& view() { return Vesk::model().collaboration()->sunglassWebView(); }
  std::shared_ptr<runtime::services::WebView> page() override { return view()->native(); }
  void listenToPicker() {
    readyListener_ = runtime::events::makeListener([this](runtime::events::Event&) { ++readies_; });
    view()->addEventListener(net::VeskWebViewEvent::READY, readyListener_);
  }
  // Pages are told apart by the given condition, not by the app's path. If the list's ready raises
  // readies_ from 0 to 1, seen_ becomes 1 and the detail page needs a further message.
  void waitForPage(const std::function<bool()>& done) {
    const int before = seen_;
    ASSERT_TRUE(until([&] { return readies_ > before && done(); }));
    seen_ = readies_;
    run(0.6);
  }
};

TEST_F(StampPickerWindowTest, TheListLeavesOutTheMakersSetAndTheDetailPageConfirmsTheGroup) {
  if (!window_) GTEST_SKIP() << "no display";
  goTo("mode");
  custom_->setMode("sunglass");
  ASSERT_TRUE(Vesk::model().order()->setStaticContentDirectory(
      (std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents").string()));
  listenToPicker();
  auto picker = std::make_shared<StampListWebView>();
  ASSERT_TRUE(picker->show());
  waitForPage([] { return true; });
  const std::string rows = "document.querySelectorAll('#groups li').length";
  ASSERT_TRUE(until([&] { return evaluate(rows) == "2"; }));
  // Joining the ids checks in one comparison which rows there are and their order.
  EXPECT_EQ(evaluate("Array.from(document.querySelectorAll('#groups li')).map(function (l) {"
                     " return l.getAttribute('data-id'); }).join(',')"),
            "\"20000001,20000002\"");
  EXPECT_EQ(evaluate("document.querySelector('#groups li .title').textContent"), "\"スタースタンプ\"");

  // Service text lands as text, never as markup.
  view()->setObject(Json{{"psGroupList", Json::array({Json{{"psGroupId", "20000009"}, {"name", "<b id=\"x\">B</b>"}}})},
                         {"VESK_ORIGINAL_ID", "00000000"}});
  // The count falls from 2 to 1, so a new object replaces the rows instead of adding to them.
  ASSERT_TRUE(until([&] { return evaluate(rows) == "1"; }));
  // Parsed as markup, the title would read just B.
  EXPECT_EQ(evaluate("document.querySelector('#groups li .title').textContent"), "\"<b id=\\\"x\\\">B</b>\"");
  EXPECT_EQ(evaluate("document.getElementById('x') === null"), "true");
  // Puts the app's own list back, since the click below needs the row 20000001.
  view()->setObject(StampListWebView::listObject());
  ASSERT_TRUE(until([&] { return evaluate(rows) == "2"; }));

  click("#groups li[data-id=\"20000001\"]");
  waitForPage([&] { return picker->step() == 1; });
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('name').textContent") == "\"スタースタンプ\""; }));
  EXPECT_EQ(evaluate("document.getElementById('restrictions').textContent"), "\"反転コピーは使えません。\"");
  // A click on a disabled button does nothing, so the confirmation below depends on this.
  EXPECT_EQ(evaluate("document.getElementById('choose').disabled"), "false");
  click("#choose");
  ASSERT_TRUE(until([&] { return picker->destroyed(); }));
  ASSERT_TRUE(Vesk::model().collaboration()->tempPsGroupData());
  EXPECT_EQ(Vesk::model().collaboration()->tempPsGroupData()->psGroupId(), "20000001");
  EXPECT_TRUE(Vesk::model().collaboration()->tempPsGroupData()->copyrightBitmapData());
}

TEST_F(StampPickerWindowTest, ThePatternSetPagesShareTheListRowsAndTheDetailFilling) {
  if (!window_) GTEST_SKIP() << "no display";
  ASSERT_TRUE(Vesk::model().order()->setStaticContentDirectory(
      (std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents").string()));
  listenToPicker();
  view()->show();
  view()->load(StampListWebView::getFullPath("collaboration.html"));
  waitForPage([] { return true; });
  // The group whose id equals VESK_ORIGINAL_ID keeps its row on this page, so two rows are
  // expected; psGroupId decides which one is marked chosen.
  view()->setObject(Json{{"psGroupList", Json::array({Json{{"psGroupId", "00000000"}, {"name", "<i>O</i>"}},
                                                      Json{{"psGroupId", "10000001"}, {"name", "F"}}})},
                         {"VESK_ORIGINAL_ID", "00000000"},
                         {"psGroupId", "10000001"}});
  ASSERT_TRUE(until([&] { return evaluate("document.querySelectorAll('#sets li').length") == "2"; }));
  EXPECT_EQ(evaluate("document.querySelector('#sets li.chosen').getAttribute('data-id')"), "\"10000001\"");
  EXPECT_EQ(evaluate("document.querySelector('#sets li .title').textContent"), "\"<i>O</i>\"");

  view()->load(StampListWebView::getFullPath("collaboration_detail.html"));
  // The same view now loads a second page; waiting for its ready keeps the object from going to
  // the page being left.
  waitForPage([] { return true; });
  view()->setObject(Json{{"psGroup", Json{{"psGroupId", "10000001"}, {"name", "F"}, {"restrictions", {"2"}}}}});
  ASSERT_TRUE(until([&] { return evaluate("document.getElementById('name').textContent") == "\"F\""; }));
  EXPECT_EQ(evaluate("document.getElementById('restrictions').textContent"), "\"ほかの描画ツールは使えません。\"");
  EXPECT_EQ(evaluate("document.getElementById('choose').disabled"), "false");
}

}  // namespace
}  // namespace vesk::testing

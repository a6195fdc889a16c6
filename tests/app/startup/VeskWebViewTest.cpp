/*
 * Drives the web view wrapper against a recording native view, so that loads, script calls and
 * navigations can be read back as data. The fixture writes the wrapper's ready, data and location
 * events into one list of strings; the tests feed page messages or addresses into the native side
 * and compare that list, the scene path, the log or the alert flag. Page messages count for pages
 * under the order model's content directory, so tests that expect events call openLocalPage()
 * first.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/services/Files.h"
#include "runtime/services/RecordingWebView.h"

using runtime::services::RecordingWebView;
using vesk::net::VeskWebView;
using vesk::net::VeskWebViewEvent;

namespace vesk::testing {
namespace {

class VeskWebViewTest : public StartupFixture {
 protected:
  VeskWebViewTest() {
    view = std::make_shared<VeskWebView>();
    native = std::dynamic_pointer_cast<RecordingWebView>(view->native());
    for (const char* type : {VeskWebViewEvent::READY, VeskWebViewEvent::DATA, VeskWebViewEvent::UPDATE_LOCATION}) {
      auto l = runtime::events::makeListener([this](runtime::events::Event& e) {
        auto& w = e.as<VeskWebViewEvent>();
        // An event without data is recorded as its bare type; otherwise the JSON follows after one
        // space, as in data {"count":3}. The tests split or match on this format.
        events.push_back(w.type() + (w.data().is_null() ? "" : " " + w.data().dump()));
      });
      view->addEventListener(type, l);
      listeners.push_back(l);
    }
  }
  // A page of the local copy, loaded.
  void openLocalPage() {
    auto root = dir_.path() / "contents";
    runtime::services::Files::write(root / "webview" / "terms.html", "<p>t</p>");
    // A failed ASSERT_TRUE leaves this helper before the load, but the calling test carries on.
    ASSERT_TRUE(Vesk::model().order()->setStaticContentDirectory(root.string()));
    view->load(Vesk::model().order()->domain() + "/" + Vesk::model().order()->webviewDir() + "/terms.html");
  }

  std::shared_ptr<VeskWebView> view;
  std::shared_ptr<RecordingWebView> native;
  std::vector<std::string> events;
  std::vector<runtime::events::Listener> listeners;
};

// The time value changes from run to run, so the checks stop just before it; rfind(text, 0) == 0
// holds when the string starts with that text.
TEST_F(VeskWebViewTest, LocalPathsLoadCollapsedWithTheTimeQueryAndAddressesKeepTheirScheme) {
  view->load("/data///cache//webview/1/B-0.html");
  ASSERT_EQ(native->loads().size(), 1u);
  const std::string url = native->loads()[0].text;
  EXPECT_EQ(url.rfind("file:///data/cache/webview/1/B-0.html?time=", 0), 0u) << url;
  view->load("/data/page.html?x=1");
  EXPECT_NE(native->loads()[1].text.find("page.html?x=1&time="), std::string::npos);
  // The two slashes of the scheme survive the collapsing, a web address gets no time query, and
  // the name is the last path segment.
  view->load("https://pay.example//form//start");
  EXPECT_EQ(native->loads()[2].text, "https://pay.example/form/start");
  EXPECT_EQ(view->name(), "start");
}

TEST_F(VeskWebViewTest, AppObjectsGoInAsOneEscapedStringArgument) {
  runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
  openLocalPage();
  // One value holds both kinds of quote, a backslash, U+2028 (a line end to older JavaScript
  // parsers) and text that would close a call, so it tries the escapes a quoted script argument
  // needs.
  nlohmann::ordered_json object = {{"note", "a'b\"c\\d\u2028e');alert(1);//"}, {"count", 2}};
  view->setObject(object);
  ASSERT_EQ(native->calls().size(), 1u);
  EXPECT_EQ(native->calls()[0].function, VeskWebView::APPLICATION_FUNCTION);
  // The argument travels percent-encoded; decoded, it must equal the compact JSON exactly, with
  // the keys in insertion order because the object is an ordered_json.
  EXPECT_EQ(VeskWebView::decodeUriComponent(native->calls()[0].argument), object.dump());
  ASSERT_EQ(native->scripts().size(), 1u);
  const std::string& script = native->scripts()[0];
  EXPECT_EQ(script.rfind("vesk.VeskExternalInterface.onDataFromApplication(\"", 0), 0u) << script;
  EXPECT_EQ(script.find("javascript:"), std::string::npos);
  EXPECT_EQ(script.find("\xE2\x80\xA8"), std::string::npos);
  EXPECT_EQ(script.find("');"), std::string::npos);
  // Only the keys are logged: objects carry the customer's profile and order.
  EXPECT_TRUE(logged("[Application To WebView] {note,count}"));
  EXPECT_FALSE(logged("alert(1)"));
  native->sendPageMessage(R"({"data":{"address":"Tokyo 1-2-3","phone":"0312345678"}})");
  EXPECT_TRUE(logged("[WebView To Application]> {address,phone}"));
  EXPECT_FALSE(logged("0312345678"));
  // The level is set through a static call and outlives this test, so the Debug level needed for
  // the key lines is taken back.
  runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Info);
}

// A message that is accepted gives its own event and then update_location. Three are accepted here
// (ready, the first back link and the count of 3), which makes the six entries compared below; the
// load itself adds none.
TEST_F(VeskWebViewTest, PageMessagesOfTheLocalCopyBecomeEvents) {
  openLocalPage();
  EXPECT_FALSE(native->sendPageMessage(R"({"data":{"type":"ready"}})"));  // cancelled
  EXPECT_FALSE(native->sendPageMessage(R"({"data":{"href":"back"}})"));
  EXPECT_FALSE(native->sendPageMessage(R"({"data":{"href":"back"}})"));  // the same address: once
  // The other channel from the page: a navigation to the tuoba: scheme is cancelled and the
  // percent-encoded JSON after the colon is read as a message.
  EXPECT_FALSE(native->navigate("tuoba:" + RecordingWebView::encodeUriComponent(R"({"data":{"count":3}})")));
  EXPECT_FALSE(native->sendPageMessage("not json"));
  EXPECT_FALSE(native->sendPageMessage(R"({"nodata":1})"));
  std::vector<std::string> types;
  // For an event without data find() returns npos, and substr() then keeps the whole string.
  for (auto& e : events) types.push_back(e.substr(0, e.find(' ')));
  // The two unreadable messages are dropped whole: no event at all.
  EXPECT_EQ(types, (std::vector<std::string>{"ready", "update_location", "data", "update_location", "data",
                                             "update_location"}));
  EXPECT_EQ(events[2], R"(data {"href":"back"})");
  EXPECT_EQ(events[4], R"(data {"count":3})");
}

TEST_F(VeskWebViewTest, AlertMessagesShowTheAppAlertAndReachNoScreen) {
  openLocalPage();
  native->sendPageMessage(R"({"data":{"type":"alert","title":"T","message":"M"}})");
  EXPECT_TRUE(Vesk::model().isAlertShowing);
  for (auto& e : events) EXPECT_EQ(e.find("data"), std::string::npos);
}

// A web page and a local file outside the content directory are both refused. Location events may
// still be recorded, so the loop looks for ready alone.
TEST_F(VeskWebViewTest, MessagesFromPagesOutsideTheLocalCopyAreDropped) {
  view->load("https://elsewhere.example/page.html");
  EXPECT_FALSE(native->sendPageMessage(R"({"data":{"type":"ready"}})"));
  view->load("/etc/other.html");
  EXPECT_FALSE(native->sendPageMessage(R"({"data":{"type":"ready","n":2}})"));
  for (auto& e : events) EXPECT_EQ(e.rfind("ready", 0), std::string::npos) << e;
  // Starting with the domain is not enough: the .. step leads to its parent, so the page is not
  // local.
  EXPECT_FALSE(VeskWebView::isLocalPage("file://" + Vesk::model().order()->domain() + "/../x.html"));
  EXPECT_TRUE(VeskWebView::isLocalPage("file://" + Vesk::model().order()->domain() + "/1/a.html?time=3"));
  EXPECT_TRUE(VeskWebView::isLocalPage(Vesk::model().order()->domain() + "/1/a.html"));
  EXPECT_FALSE(VeskWebView::isLocalPage("/etc/passwd"));
  EXPECT_FALSE(VeskWebView::isLocalPage("about:blank"));
}

// navigate() returns true when the page may load and false when the app takes the link over; run()
// gives the scene change time before the path is read.
TEST_F(VeskWebViewTest, SettlementLinksMatchExactlyAndOnlyOnceStored) {
  auto manager = Vesk::manager();
  auto order = Vesk::model().order();
  manager->gotoScene("mode");
  run(3);
  openLocalPage();
  // Not stored yet: nothing counts as a settlement link.
  EXPECT_TRUE(native->navigate("https://pay.example/ok"));
  order->successUrl = "https://pay.example/ok";
  order->errorUrl = "https://pay.example/ng";
  // A longer address that merely begins with a link is an ordinary page.
  EXPECT_TRUE(native->navigate("https://pay.example/ng.evil.example/"));
  EXPECT_TRUE(native->navigate("https://pay.example/ok?forged=1"));
  manager->history() = {"mode", "shopping/4", "shopping/5"};
  EXPECT_FALSE(native->navigate("https://pay.example/ng"));
  EXPECT_TRUE(logged("決済失敗"));
  run(3);
  EXPECT_EQ(manager->path(), "shopping/4");
  // Success moves on to shopping/6 and must not leave shopping/5 as the last history entry, or
  // going back would return to it.
  manager->history() = {"mode", "shopping/5"};
  EXPECT_FALSE(native->navigate("https://pay.example/ok"));
  EXPECT_TRUE(logged("決済成功"));
  run(3);
  EXPECT_EQ(manager->path(), "shopping/6");
  EXPECT_TRUE(manager->history().empty() || manager->history().back() != "shopping/5");
  // A new order forgets the links.
  order->clear();
  run(3);
  EXPECT_TRUE(native->navigate("https://pay.example/ng"));
}

// Here shopping/4 is absent, so the failure link has no entry to go back to: the history is
// emptied at once, before run(), and the app ends on mode.
TEST_F(VeskWebViewTest, ErrorLinkWithoutThePaymentScreenInHistoryEmptiesIt) {
  auto manager = Vesk::manager();
  manager->gotoScene("mode");
  run(3);
  Vesk::model().order()->errorUrl = "https://pay.example/ng";
  manager->history() = {"title", "shopping/5"};
  native->navigate("https://pay.example/ng");
  EXPECT_TRUE(manager->history().empty());
  run(3);
  EXPECT_EQ(manager->path(), "mode");
}

// The viewport is in pixels of a 960-high stage, so lengths in content units are multiplied by s.
// In footer button mode the lower edge stays 328 units above the bottom: at a scale of 0.5 that is
// 960 - 164 = 796.
TEST_F(VeskWebViewTest, LayoutFollowsTheModeAndVisibility) {
  const double s = Vesk::contentScale();
  view->show();
  EXPECT_TRUE(native->attached());
  EXPECT_DOUBLE_EQ(native->viewport().y, Vesk::headerHeight() * s);
  EXPECT_DOUBLE_EQ(native->viewport().height, 960 - Vesk::headerHeight() * s);
  view->setViewPortMode(VeskWebView::VIEW_PORT_MODE_FOOTER_BUTTON);
  EXPECT_DOUBLE_EQ(native->viewport().y, Vesk::statusBarHeight() * s);
  EXPECT_DOUBLE_EQ(native->viewport().y + native->viewport().height, 960 - 328 * s);
  view->hide();
  EXPECT_FALSE(native->attached());
  // Choosing a mode attaches the native view again even after hide(), so code that wants it hidden
  // has to hide it after setting the mode.
  view->setViewPortMode(VeskWebView::VIEW_PORT_MODE_FULL);
  EXPECT_TRUE(native->attached());
  EXPECT_DOUBLE_EQ(native->viewport().height, 960 - Vesk::statusBarHeight() * s);
  view->setVisible(false);
  EXPECT_FALSE(native->attached());
  view->dispose();
  EXPECT_TRUE(view->disposed());
  EXPECT_TRUE(native->disposed());
}

TEST_F(VeskWebViewTest, LoadErrorShowsItsAlert) {
  openLocalPage();
  native->failLoad("unreachable");
  EXPECT_TRUE(Vesk::model().isAlertShowing);
  EXPECT_TRUE(logged("load error"));
}

}  // namespace
}  // namespace vesk::testing

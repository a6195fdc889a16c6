// The shared behaviour of the web-view screens on the recording web view: pages and titles,
// hiding under the side menu and alerts, the ready time-out, page links and the life of the
// shared view.
#include <gtest/gtest.h>

#include "ShoppingFixture.h"
#include "app/scenes/shopping/AbstractWebViewScene.h"
#include "app/scenes/shopping/PurchaseScene.h"
#include "app/scenes/shopping/SimpleWebViewScene.h"
#include "app/scenes/VeskSceneManger.h"

namespace vesk::testing {
namespace {

using Json = nlohmann::ordered_json;
using scenes::shopping::AbstractWebViewScene;

class WebViewScreensTest : public ShoppingFixture {
 protected:
  WebViewScreensTest() {
    auto order = Vesk::model().order();
    order->setStaticContentDirectory((std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents").string());
    goTo("mode");
  }
  std::shared_ptr<AbstractWebViewScene> screen(const std::string& p) {
    return std::dynamic_pointer_cast<AbstractWebViewScene>(Vesk::manager()->getSceneByPath(p));
  }
  bool pageShowing() { return page() && page()->attached(); }
  std::shared_ptr<models::common::ViewDeckModel> deck() { return Vesk::model().viewDeck(); }
};

TEST_F(WebViewScreensTest, EveryShoppingPathIsAWebViewScreenOfAPageThatExists) {
  auto copy = *Vesk::model().order()->currentCopyPath();
  int screens = 0;
  for (const auto& row : scenes::VeskSceneManger::registry(false)) {
    if (row.parent != "shopping") continue;
    ++screens;
    auto s = screen("shopping/" + row.setup.name);
    ASSERT_TRUE(s) << row.setup.name;
    EXPECT_EQ(s->url(), row.setup.page);
    EXPECT_EQ(s->title(), scenes::PlaceholderScene::titleText(row.setup.title));
    EXPECT_FALSE(s->overlap());
    EXPECT_TRUE(std::filesystem::exists(copy / row.setup.page)) << row.setup.page;
  }
  EXPECT_EQ(screens, 23);
  for (const char* page : {"B-1-2.html", "license_ios.html"}) EXPECT_TRUE(std::filesystem::exists(copy / page));
  // The history has its own screen; the pattern help stays a simple one.
  EXPECT_TRUE(std::dynamic_pointer_cast<scenes::shopping::PurchaseScene>(Vesk::manager()->getSceneByPath("shopping/7_1")));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<scenes::shopping::SimpleWebViewScene>(Vesk::manager()->getSceneByPath("shopping/pattern_help")));
  EXPECT_EQ(screen("shopping/commercial")->title(), VeskStr::getStringById("099"));
  EXPECT_EQ(screen("shopping/license")->title(), VeskStr::getStringById("100"));
}

TEST_F(WebViewScreensTest, SimplePageLoadsUnderTheHeaderAndFollowsItsLinks) {
  goTo("shopping/commercial");
  EXPECT_EQ(pageFile(), "commercial.html");
  EXPECT_EQ(page()->loads().back().text.rfind("file://", 0), 0u);
  EXPECT_NE(page()->loads().back().text.find("?time="), std::string::npos);
  EXPECT_EQ(Vesk::model().title(), VeskStr::getStringById("099"));
  EXPECT_TRUE(Vesk::model().backButtonEnabled());
  EXPECT_FALSE(Vesk::model().menuButtonEnabled());
  EXPECT_TRUE(pageShowing());
  EXPECT_DOUBLE_EQ(page()->viewport().y, Vesk::headerHeight() * Vesk::contentScale());
  EXPECT_TRUE(loadingShown());
  ready();
  EXPECT_FALSE(loadingShown());
  EXPECT_EQ(objectCount(), 0u);

  // An https link opens the browser and keeps the screen.
  send({{"href", "https://example.jp/info"}});
  EXPECT_EQ(services_.links->opened(), std::vector<std::string>{"https://example.jp/info"});
  EXPECT_EQ(path(), "shopping/commercial");
  // A path that names no screen leaves it showing.
  link({{"href", "shopping/nowhere"}});
  EXPECT_EQ(path(), "shopping/commercial");
  // A scene path is gone to and pushes this one; "back" pops it.
  link({{"href", "shopping/terms"}});
  EXPECT_EQ(path(), "shopping/terms");
  EXPECT_EQ(Vesk::manager()->history().back(), "shopping/commercial");
  ready();
  link({{"href", "back"}});
  EXPECT_EQ(path(), "shopping/commercial");
  // The header back goes back too; leaving "shopping" disposes the view, a new visit makes a new one.
  auto first = page();
  ready();
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_BACK);
  run(1);
  EXPECT_EQ(path(), "mode");
  EXPECT_TRUE(first->disposed());
  EXPECT_FALSE(Vesk::model().order()->webView);
  goTo("shopping/license");
  EXPECT_EQ(pageFile(), "license_android.html");
  EXPECT_NE(page(), first);
  // The completion page hands an https link to the scene manager, which knows no such screen.
  goTo("shopping/6");
  ready();
  link({{"href", "https://example.jp/x"}});
  EXPECT_EQ(services_.links->opened().size(), 1u);
  EXPECT_EQ(path(), "shopping/6");
}

TEST_F(WebViewScreensTest, SideMenuAndAlertsHideThePage) {
  open("shopping/commercial");
  ASSERT_TRUE(pageShowing());
  // The side menu hides it at once; it comes back 0.8 s after the menu closed.
  deck()->setIsShowing(true);
  EXPECT_FALSE(pageShowing());
  EXPECT_EQ(screen("shopping/commercial")->visibilityState(), "deck");
  deck()->setIsShowing(false);
  run(0.7);
  EXPECT_FALSE(pageShowing());
  run(0.2);
  EXPECT_TRUE(pageShowing());
  // An alert hides it; its closing shows it without delay.
  Vesk::model().alert("T", "M");
  EXPECT_FALSE(pageShowing());
  closeAlert();
  EXPECT_TRUE(pageShowing());
  // An alert while the menu is open keeps the menu's state: the page comes back after both.
  deck()->setIsShowing(true);
  Vesk::model().alert("T", "M");
  EXPECT_EQ(screen("shopping/commercial")->visibilityState(), "deck");
  closeAlert();
  EXPECT_FALSE(pageShowing());
  deck()->setIsShowing(false);
  run(0.9);
  EXPECT_TRUE(pageShowing());
  // A reveal still waiting ends with its screen; the next screen shows the page at its own
  // next event.
  deck()->setIsShowing(true);
  deck()->setIsShowing(false);
  open("shopping/license");
  run(1);
  EXPECT_FALSE(pageShowing());
  Vesk::model().alert("T", "M");
  closeAlert();
  EXPECT_TRUE(pageShowing());
}

TEST_F(WebViewScreensTest, APageThatNeverSaysReadyCountsAsNotLoaded) {
  goTo("shopping/commercial");
  link({{"href", "shopping/terms"}});
  ASSERT_EQ(path(), "shopping/terms");
  run(14);
  EXPECT_EQ(alertText(), "");
  EXPECT_TRUE(loadingShown());
  run(1);
  EXPECT_EQ(alertText(), alertOf("071", "072"));
  EXPECT_FALSE(loadingShown());
  closeAlert();
  EXPECT_EQ(path(), "shopping/commercial");
  // A ready in time stops the clock; so does leaving.
  ready();
  run(16);
  EXPECT_EQ(alertText(), "");
  goTo("shopping/license");
  goTo("mode");
  run(16);
  EXPECT_EQ(alertText(), "");
  // A page that fails to load: its alert, the overlay gone, back on closing.
  goTo("shopping/commercial");
  link({{"href", "shopping/terms"}});
  page()->failLoad("unreachable");
  EXPECT_EQ(alertText(), alertOf("071", "072"));
  EXPECT_FALSE(loadingShown());
  closeAlert();
  EXPECT_EQ(path(), "shopping/commercial");
}

}  // namespace
}  // namespace vesk::testing

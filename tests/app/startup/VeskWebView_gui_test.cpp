// The web view's page protocol with a real WebKitGTK view and the real pages of the local
// web-contents copy: the terms page says it is ready, sends a link, and receives the app's JSON.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/OverlayWindow.h"
#include "app/Vesk.h"
#include "app/display/VeskAlert.h"
#include "app/models/GlobalModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "runtime/core/GLibMainLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/services/GtkWebView.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/StorageFolders.h"
#include "support/TempDir.h"

using vesk::net::VeskWebView;
using vesk::net::VeskWebViewEvent;
using Json = nlohmann::ordered_json;

namespace {

// Runs the wrapper on a live GTK window. Replies from the page come through the GLib main loop, so
// a test starts something and then spins the loop until the effect shows, instead of reading it
// straight away.
class WebPageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The environment has to be complete before GTK starts. The last argument decides about an
    // existing value: 1 replaces it, while the 0 for GSK_RENDERER respects a renderer chosen
    // outside.
    setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
    setenv("GSK_RENDERER", "cairo", 0);
    // Unlike gtk_init(), gtk_init_check() reports a missing display as false, so the suite fails
    // with a message instead of ending the process.
    ASSERT_TRUE(gtk_init_check()) << "no display";
  }

  void SetUp() override {
    // The loop and the host services become current before the app state, the window and the view
    // are made. Both are set by address and belong to the fixture, so TearDown() must clear them
    // before the members die.
    runtime::core::MainLoop::setCurrent(&loop_);
    services_.storage = std::make_shared<runtime::services::StorageFolders>(dir_.path() / "storage");
    runtime::services::HostServices::setCurrent(&services_);
    vesk::Vesk::reset();
    vesk::Vesk::setStage(std::make_shared<runtime::display::Stage>(540, 960));
    overlay_ = vesk::testing::presentOverlayWindow(540, 960, &window_);
    ASSERT_TRUE(vesk::Vesk::model().order()->setStaticContentDirectory(
        (std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents").string()));
    view_ = std::make_shared<VeskWebView>(
        std::make_shared<runtime::services::GtkWebView>(overlay_, 540, 960, [] { return 1.0; }));
    for (const char* type : {VeskWebViewEvent::READY, VeskWebViewEvent::DATA}) {
      auto l = runtime::events::makeListener([this](runtime::events::Event& e) {
        auto& w = e.as<VeskWebViewEvent>();
        // Location events are not listened to, so the size of this list counts ready and data
        // events alone.
        events_.push_back({w.type(), w.data()});
      });
      view_->addEventListener(type, l);
      listeners_.push_back(l);
    }
  }

  void TearDown() override {
    // The view goes before the window that contains its native widget, and the loop and services
    // stay current until the alert and the app state have been reset.
    view_->dispose();
    view_.reset();
    gtk_window_destroy(GTK_WINDOW(window_));
    vesk::display::VeskAlert::resetInstance();
    vesk::Vesk::reset();
    runtime::services::HostServices::setCurrent(nullptr);
    runtime::core::MainLoop::setCurrent(nullptr);
  }

  // Runs the default main context until done() holds, or returns false after the deadline. The
  // condition is tested first, so one that already holds returns without an iteration; TRUE lets
  // an iteration sleep until a source is ready instead of burning processor time.
  bool spinUntil(const std::function<bool()>& done, int seconds = 20) {
    const gint64 end = g_get_monotonic_time() + seconds * G_USEC_PER_SEC;
    while (!done()) {
      if (g_get_monotonic_time() > end) return false;
      g_main_context_iteration(nullptr, TRUE);
    }
    return true;
  }

  // Turns the asynchronous script call into a blocking one. The result is JSON text, so a number
  // comes back as 1 but a string with its quotes, as in "undefined"; a failed script gives an
  // empty string.
  std::string evaluate(const std::string& script) {
    std::optional<runtime::services::ScriptResult> result;
    view_->native()->runScript(script, [&](const runtime::services::ScriptResult& r) { result = r; });
    EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
    return result && result->ok ? result->json : std::string();
  }

  vesk::testing::TempDir dir_;
  runtime::core::GLibMainLoop loop_;
  runtime::services::HostServices services_;
  GtkWidget* window_ = nullptr;
  GtkWidget* overlay_ = nullptr;
  std::shared_ptr<VeskWebView> view_;
  std::vector<std::pair<std::string, Json>> events_;
  std::vector<runtime::events::Listener> listeners_;
};

TEST_F(WebPageTest, TermsPageOfTheCopySaysReadySendsDataAndReadsTheAppsJson) {
  auto order = vesk::Vesk::model().order();
  view_->show();
  view_->load(order->domain() + "//" + order->webviewDir() + "/terms.html");
  ASSERT_TRUE(spinUntil([&] { return !events_.empty(); })) << "the page never said it was ready";
  EXPECT_EQ(events_[0].first, "ready");
  EXPECT_EQ(view_->name().rfind("terms.html?time=", 0), 0u) << view_->location();

  // The app's object, with text that would break out of a quoted script argument.
  const std::string tricky = "a'b\"c\\d\u2028e');window.broken=1;//";
  // The closing 0 gives the script a plain number as its value.
  evaluate("window.got = []; vesk.VeskExternalInterface.addListener(function (o) { window.got.push(o); }); 0");
  view_->setObject(Json{{"pageTopEnabled", true}, {"note", tricky}});
  ASSERT_TRUE(spinUntil([&] { return evaluate("window.got.length") == "1"; }));
  // Two parses are needed: evaluate() returns the stringified object as a JSON string, so the
  // first parse yields the text and the second the object in it.
  auto got = Json::parse(evaluate("JSON.stringify(window.got[0])"));
  auto gotText = Json::parse(got.get<std::string>());
  EXPECT_EQ(gotText["note"], tricky);
  EXPECT_EQ(gotText["pageTopEnabled"], true);
  // Had the note ended the quoted argument early, its assignment would have run and the type would
  // be number.
  EXPECT_EQ(evaluate("typeof window.broken"), "\"undefined\"");
  EXPECT_NE(evaluate("document.getElementById('pageTop').className").find("enabled"), std::string::npos);

  // A link of the page reaches the app as data; the page stays where it is.
  evaluate("vesk.VeskExternalInterface.link('shopping/privacy'); 0");
  ASSERT_TRUE(spinUntil([&] { return events_.size() >= 2; }));
  EXPECT_EQ(events_[1].first, "data");
  EXPECT_EQ(events_[1].second["href"], "shopping/privacy");
  EXPECT_NE(view_->location().find("terms.html"), std::string::npos);
}

}  // namespace

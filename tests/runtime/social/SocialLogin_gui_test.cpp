// The Facebook login in a real WebKit view under Xvfb on the stand-in's own login page: the
// approve link is clicked by script, the stand-in redirects to the callback page, which is
// caught before it loads.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/core/GLibMainLoop.h"
#include "runtime/services/CurlHttpClient.h"
#include "runtime/services/GtkWebView.h"
#include "runtime/social/FacebookLogin.h"
#include "runtime/social/SocialAddress.h"
#include "runtime/social/TwitterClient.h"
#include "support/WebViewWindowTest.h"
#include "support/social/SocialStandIn.h"

namespace runtime::social {
namespace {

using vesk::testing::social::SocialStandIn;

// Keeps the web view in the fixture, beyond the test body, so that TearDown can let go of it
// before the base class takes down what the view was built on.
class SocialLoginGui : public vesk::testing::WebViewWindowTest {
 protected:
  void TearDown() override {
    view_.reset();
    WebViewWindowTest::TearDown();
  }

  std::shared_ptr<services::GtkWebView> view_;
};

TEST_F(SocialLoginGui, LoginPageApprovedByScriptAndTheCallbackCaughtUnloaded) {
  SocialStandIn standIn(SocialStandIn::Options{});
  standIn.start();
  // The callback page on the stand-in's own host: had it been loaded, the stand-in would know.
  const std::string callback = standIn.url() + "/callback.html";
  auto http = std::make_shared<services::CurlHttpClient>(loop_);
  FacebookLogin login(http, {standIn.url(), standIn.url()}, callback);
  login.init("standin-app", [] {});
  view_ = std::make_shared<services::GtkWebView>(overlay_, 540, 960, [] { return 1.0; }, true);  // as a login view
  view_->setViewport({0, 80, 540, 880});
  view_->attach();
  bool clicked = false;
  view_->onLoadComplete([&](const std::string& location) {
    // The handler runs for other pages too, so the address is checked first. The flag keeps a
    // second load of the dialog from clicking again.
    if (clicked || location.find("/dialog/oauth") == std::string::npos) return;
    clicked = true;
    view_->runScript("document.getElementById('allow').click(); undefined");
  });
  FacebookLogin::Result result;
  bool answered = false;
  // Answers come from the GLib loop, after this call.
  g_idle_add(
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        // GLib takes a plain function pointer, which a lambda with captures cannot become, so the
        // closure travels through the data argument. Returning G_SOURCE_REMOVE ends the source
        // after one run; otherwise the login would be started again and again.
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>([&] {
        login.logIn({"user_about_me"}, view_, [&](const FacebookLogin::Result& r) {
          result = r;
          answered = true;
          // The answer is what ends the main loop, so the results must be stored before this call.
          g_main_loop_quit(main_);
        });
      }));
  // Bounded, so a page that never answers fails the test. The message tells whether the dialog was
  // reached at all.
  ASSERT_TRUE(runUntilDone(30)) << "no login answer; clicked: " << clicked;
  EXPECT_TRUE(clicked);
  ASSERT_TRUE(answered);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.name, "Standin User");
  EXPECT_EQ(result.userId, "1000");
  const auto seen = standIn.seen();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "GET /dialog/oauth/approve"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "GET /callback.html"), seen.end());
}

TEST_F(SocialLoginGui, TwitterAuthorizePageApprovedByScriptGivesTheAccessToken) {
  SocialStandIn standIn(SocialStandIn::Options{});
  standIn.start();
  const std::string callback = standIn.url() + "/callback.html";
  auto http = std::make_shared<services::CurlHttpClient>(loop_);
  TwitterClient client(http, {standIn.url(), standIn.url()}, "standin-consumer-key", "standin-consumer-secret", "", "",
                       callback);
  view_ = std::make_shared<services::GtkWebView>(overlay_, 540, 960, [] { return 1.0; }, true);
  view_->setViewport({0, 80, 540, 880});
  view_->attach();
  bool clicked = false, caught = false, authorised = false;
  view_->onLoadComplete([&](const std::string& location) {
    if (clicked || location.find("/oauth/authorize") == std::string::npos) return;
    clicked = true;
    view_->runScript("document.getElementById('allow').click(); undefined");
  });
  // TwitterClient does not watch the view, so the test plays the application's part: it recognises
  // the callback by its prefix, cancels the load and reads the parameters.
  view_->onLocationChanging([&](services::LocationChanging& change) {
    if (change.location().rfind(callback, 0) != 0) return;
    change.cancel();
    caught = true;
    // Takes what follows the question mark. If there were none, npos + 1 wraps to 0 and the whole
    // address would be searched.
    const std::string query = change.location().substr(change.location().find('?') + 1);
    // The token that comes back must be the one this client asked for, or the verifier belongs to
    // another login.
    EXPECT_EQ(SocialAddress::param(query, "oauth_token"), client.requestToken());
    client.getAccessToken(SocialAddress::param(query, "oauth_verifier"), [&](bool ok) {
      authorised = ok;
      g_main_loop_quit(main_);
    });
  });
  client.getRequestToken([&](bool ok) {
    // A failed assertion leaves just this lambda, so no page is loaded and the test then ends at
    // the time limit below.
    ASSERT_TRUE(ok);
    // The authorize address contains the request token, so it can be built only once that call has
    // succeeded.
    view_->loadUrl(client.getAuthorizeURL());
  });
  ASSERT_TRUE(runUntilDone(30)) << "clicked: " << clicked << ", caught: " << caught;
  EXPECT_TRUE(authorised);
  EXPECT_EQ(client.accessToken(), SocialStandIn::ACCESS_TOKEN);
  const auto seen = standIn.seen();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "GET /oauth/approve"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "GET /callback.html"), seen.end());
}

}  // namespace
}  // namespace runtime::social

// The shared page script and the local pages in a real WebKitGTK view.
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <webkit/webkit.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "service/Json.h"

namespace service::testing {

namespace {

const std::filesystem::path kContents = std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents";

std::string percentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

std::string percentDecode(const std::string& text) {
  char* raw = g_uri_unescape_string(text.c_str(), nullptr);
  std::string out = raw ? raw : "";
  g_free(raw);
  return out;
}

std::string fileUrl(const std::filesystem::path& p) {
  char* uri = g_filename_to_uri(p.c_str(), nullptr, nullptr);
  std::string out = uri;
  g_free(uri);
  return out;
}

// A web view in a window that records every navigation and cancels the "about:" messages.
class PageHarness {
 public:
  PageHarness() {
    window_ = gtk_window_new();
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_window_set_default_size(GTK_WINDOW(window_), 360, 640);
    gtk_window_set_child(GTK_WINDOW(window_), GTK_WIDGET(view_));
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&PageHarness::onDecide), this);
    gtk_window_present(GTK_WINDOW(window_));
  }
  ~PageHarness() { gtk_window_destroy(GTK_WINDOW(window_)); }

  void load(const std::string& uri) { webkit_web_view_load_uri(view_, uri.c_str()); }

  bool spinUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::string eval(const std::string& script) {
    struct Result {
      bool done = false;
      std::string text;
    } result;
    webkit_web_view_evaluate_javascript(
        view_, script.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* res, gpointer data) {
          auto* r = static_cast<Result*>(data);
          GError* error = nullptr;
          JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), res, &error);
          if (value) {
            char* s = jsc_value_to_string(value);
            r->text = s ? s : "";
            g_free(s);
            g_object_unref(value);
          } else {
            r->text = std::string("error: ") + (error ? error->message : "");
            g_clear_error(&error);
          }
          r->done = true;
        },
        &result);
    spinUntil([&] { return result.done; });
    return result.text;
  }

  // The messages the page sent, parsed.
  std::vector<Json> messages() const {
    std::vector<Json> out;
    for (const auto& uri : about_) out.push_back(Json::parse(percentDecode(uri.substr(6)), nullptr, false));
    return out;
  }

  std::vector<std::string> about_;
  std::vector<std::string> navigations_;

 private:
  static gboolean onDecide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                           gpointer self) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    auto* harness = static_cast<PageHarness*>(self);
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* raw = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string uri = raw ? raw : "";
    harness->navigations_.push_back(uri);
    if (uri.rfind("about:", 0) == 0 && uri != "about:blank") {
      harness->about_.push_back(uri);
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }

  GtkWidget* window_;
  WebKitWebView* view_;
};

class PageScriptTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gtk_init(); }
};

}  // namespace

TEST_F(PageScriptTest, TermsPageSendsReadyAndTakesTheAppsObject) {
  PageHarness page;
  page.load(fileUrl(kContents / "webview" / "terms.html"));
  ASSERT_TRUE(page.spinUntil([&] { return !page.about_.empty(); })) << "no ready message";
  Json ready = page.messages().front();
  ASSERT_FALSE(ready.is_discarded()) << page.about_.front();
  EXPECT_EQ(ready["data"]["type"], "ready");
  EXPECT_FALSE(ready.value("token", "").empty());
  // The text is readable Japanese terms.
  EXPECT_NE(page.eval("document.body.innerText").find("ご利用規約"), std::string::npos);

  const std::string object = percentEncode(R"({"pageTopEnabled":true,"scrollTo":"article5"})");
  page.eval("vesk.VeskExternalInterface.onDataFromApplication('" + object + "'); 0");
  EXPECT_EQ(page.eval("document.getElementById('pageTop').className"), "page-top enabled");
}

TEST_F(PageScriptTest, EqualMessagesTravelAsDifferentAddresses) {
  PageHarness page;
  page.load(fileUrl(kContents / "webview" / "terms.html"));
  ASSERT_TRUE(page.spinUntil([&] { return page.about_.size() == 1; }));
  page.eval("vesk.VeskExternalInterface.link('shopping/privacy'); vesk.VeskExternalInterface.link('shopping/privacy'); 0");
  ASSERT_TRUE(page.spinUntil([&] { return page.about_.size() == 3; })) << page.about_.size();
  EXPECT_NE(page.about_[1], page.about_[2]);
  const auto m = page.messages();
  EXPECT_EQ(m[1]["data"], m[2]["data"]);
  EXPECT_EQ(m[1]["data"]["href"], "shopping/privacy");
}

TEST_F(PageScriptTest, SettlementPageGoesToTheLinkItWasGiven) {
  for (const std::string result : {"success", "error"}) {
    PageHarness page;
    const std::string success = fileUrl(kContents / "settlement" / "success.html");
    const std::string error = fileUrl(kContents / "settlement" / "error.html");
    page.load(fileUrl(kContents / "settlement" / "settlement.html") + "?shop_link=" + percentEncode(success) +
              "&shop_error_link=" + percentEncode(error) + "&amount=12960&result=" + result);
    const std::string& wanted = result == "success" ? success : error;
    EXPECT_TRUE(page.spinUntil([&] {
      for (const auto& n : page.navigations_)
        if (n == wanted) return true;
      return false;
    })) << result;
  }
}

}  // namespace service::testing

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

// Keeps the unreserved characters and writes each other byte as % and two hex digits, so a space,
// 0x20, becomes %20 and a Japanese character becomes several groups. The loop variable has to be
// unsigned: a negative value is undefined for isalnum and would index hex before its start.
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

// Text with a broken escape makes GLib return null; that becomes an empty string here, which
// messages() then shows as a discarded value. g_free accepts the null as well.
std::string percentDecode(const std::string& text) {
  char* raw = g_uri_unescape_string(text.c_str(), nullptr);
  std::string out = raw ? raw : "";
  g_free(raw);
  return out;
}

// p has to be absolute: for a relative path GLib returns null, which a string cannot be built
// from. The result is escaped, so it can be compared with the addresses the view reports.
std::string fileUrl(const std::filesystem::path& p) {
  char* uri = g_filename_to_uri(p.c_str(), nullptr, nullptr);
  std::string out = uri;
  g_free(uri);
  return out;
}

// A web view in a window that records every navigation and cancels the "about:" messages.
class PageHarness {
 public:
  // The window takes ownership of the view, and the signal handler gets a bare pointer to this
  // harness, so the object must stay where it was built. The handler is connected before a page
  // can be loaded, or the first messages would be lost.
  PageHarness() {
    window_ = gtk_window_new();
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_window_set_default_size(GTK_WINDOW(window_), 360, 640);
    gtk_window_set_child(GTK_WINDOW(window_), GTK_WIDGET(view_));
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&PageHarness::onDecide), this);
    gtk_window_present(GTK_WINDOW(window_));
  }
  ~PageHarness() { gtk_window_destroy(GTK_WINDOW(window_)); }

  // Returns at once; the page's messages arrive only while spinUntil or eval runs the main loop.
  void load(const std::string& uri) { webkit_web_view_load_uri(view_, uri.c_str()); }

  // Runs the main loop on the test's own thread until done holds, and returns false once the time
  // is up. done is asked first, so a condition already true needs no iteration. With nothing to
  // dispatch, the loop sleeps 2 ms instead of blocking, so the deadline is still noticed. done may
  // itself call eval, which spins again inside this loop, as the page audit does.
  bool spinUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Makes the asynchronous evaluation look like a plain call: the callback fills result in this
  // stack frame while spinUntil runs the loop. The value comes back as JavaScript would turn it
  // into text, so a boolean reads "true"; a script that throws gives a text starting with "error:
  // " instead.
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
    // substr(6) drops about: before decoding. With exceptions off, text that is no JSON becomes a
    // discarded value in its place, so the indexes match those of about_.
    std::vector<Json> out;
    for (const auto& uri : about_) out.push_back(Json::parse(percentDecode(uri.substr(6)), nullptr, false));
    return out;
  }

  std::vector<std::string> about_;
  // Each navigation asked for, with the cancelled messages and about:blank included.
  std::vector<std::string> navigations_;

 private:
  static gboolean onDecide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                           gpointer self) {
    // Other decisions, such as those on responses and new windows, go to the default handling
    // through FALSE.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    auto* harness = static_cast<PageHarness*>(self);
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* raw = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string uri = raw ? raw : "";
    harness->navigations_.push_back(uri);
    // about:blank is a page and not a message. Ignoring the decision and returning TRUE stops the
    // navigation, so the page that sent the message stays loaded and can send more.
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
  // GTK has to be initialised before any harness builds a window; once for the suite is enough.
  static void SetUpTestSuite() { gtk_init(); }
};

}  // namespace

TEST_F(PageScriptTest, TermsPageSendsReadyAndTakesTheAppsObject) {
  PageHarness page;
  page.load(fileUrl(kContents / "webview" / "terms.html"));
  ASSERT_TRUE(page.spinUntil([&] { return !page.about_.empty(); })) << "no ready message";
  Json ready = page.messages().front();
  // Checked before the value is indexed, as a discarded value throws on access by key.
  ASSERT_FALSE(ready.is_discarded()) << page.about_.front();
  EXPECT_EQ(ready["data"]["type"], "ready");
  EXPECT_FALSE(ready.value("token", "").empty());
  // The text is readable Japanese terms.
  EXPECT_NE(page.eval("document.body.innerText").find("ご利用規約"), std::string::npos);

  // Encoding leaves no quotes or backslashes, so the object fits between the single quotes of the
  // script below. The trailing 0 there gives the script a plain value, whatever the call returns.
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
  // Index 0 is the ready message. The data of the two links is equal, so what tells their
  // addresses apart lies outside it.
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
    // Both links are encoded whole, so that no character of theirs can end a parameter or start
    // another.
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

// What a screen reader and a customer with weak sight meet on every local page: each control
// has a name, each label names a control, no picture lacks its source, and text stands out
// from what lies behind it by at least 4.5:1 (3:1 for large text), as WCAG 2 measures it.
constexpr const char* kAudit = R"JS((function () {
  var problems = [];
  function where(el) { return el.tagName.toLowerCase() + (el.id ? '#' + el.id : '') + (el.className ? '.' + el.className : ''); }
  function named(el) {
    if ((el.getAttribute('aria-label') || '').trim()) return true;
    var by = el.getAttribute('aria-labelledby');
    if (by && by.split(/\s+/).some(function (id) { var t = document.getElementById(id); return t && t.textContent.trim(); })) return true;
    if (el.labels && Array.prototype.some.call(el.labels, function (l) { return l.textContent.trim(); })) return true;
    return false;
  }
  document.querySelectorAll('input, select, textarea').forEach(function (el) {
    if (el.type === 'hidden') return;
    if (!named(el)) problems.push('no name: ' + where(el));
  });
  document.querySelectorAll('label').forEach(function (l) {
    if (!l.control) problems.push('label of no control: ' + l.textContent.trim());
  });
  document.querySelectorAll('img').forEach(function (img) {
    if (!img.getAttribute('src')) problems.push('image without a source: ' + where(img));
  });
  function rgba(text) {
    var m = text.match(/rgba?\(([^)]+)\)/);
    if (!m) return [0, 0, 0, 0];
    var v = m[1].split(',').map(function (x) { return parseFloat(x); });
    return [v[0], v[1], v[2], v.length > 3 ? v[3] : 1];
  }
  function over(top, under) {
    var a = top[3];
    return [0, 1, 2].map(function (i) { return top[i] * a + under[i] * (1 - a); }).concat([1]);
  }
  function background(el) {
    var layers = [];
    for (var e = el; e && e.nodeType === 1; e = e.parentElement) {
      var c = rgba(getComputedStyle(e).backgroundColor);
      if (c[3] > 0) layers.push(c);
      if (c[3] >= 1) break;
    }
    var colour = [255, 255, 255, 1];
    for (var i = layers.length - 1; i >= 0; i--) colour = over(layers[i], colour);
    return colour;
  }
  function luminance(c) {
    var l = c.slice(0, 3).map(function (v) { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); });
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  }
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (var node = walker.nextNode(); node; node = walker.nextNode()) {
    var el = node.parentElement;
    if (!node.textContent.trim() || !el || !el.getClientRects().length || el.closest(':disabled')) continue;
    var style = getComputedStyle(el);
    if (style.visibility === 'hidden') continue;
    var bg = background(el);
    var fg = over(rgba(style.color), bg);
    var a = luminance(fg), b = luminance(bg);
    var ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    var size = parseFloat(style.fontSize), bold = parseInt(style.fontWeight, 10) >= 700;
    var needed = size >= 24 || (bold && size >= 18.66) ? 3 : 4.5;
    if (ratio < needed) problems.push('contrast ' + ratio.toFixed(2) + ': ' + where(el) + ' "' + node.textContent.trim().slice(0, 20) + '"');
  }
  return problems.join('\n');
})())JS";

TEST_F(PageScriptTest, EveryPageNamesItsControlsAndItsTextReadsClearly) {
  PageHarness page;
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(kContents / "webview"))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  // An empty folder would let the loop below pass without checking anything.
  ASSERT_GT(pages.size(), 20u);
  for (const auto& file : pages) {
    const std::string url = fileUrl(file);
    page.load(url);
    // One view serves all the pages, so readyState alone could still be the "complete" of the page
    // before; the address has to match as well.
    ASSERT_TRUE(page.spinUntil([&] {
      return page.eval("location.href === '" + url + "' && document.readyState === 'complete'") == "true";
    })) << file.filename();
    // The audit lists its problems one to a line, so empty text means none, and an error text from
    // eval fails here too. For contrast it blends translucent backgrounds from the outermost layer
    // inwards, starting on white. Grey 119, 119, 119 on white gives 1.05 / 0.2345 = 4.48, too
    // little at 16 px but enough at 24 px, where 3 suffices.
    EXPECT_EQ(page.eval(kAudit), "") << file.filename();
  }
}

}  // namespace service::testing

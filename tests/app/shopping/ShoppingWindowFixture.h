#pragma once

#include <gtk/gtk.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "ShoppingFixture.h"
#include "app/net/VeskWebViewEvent.h"
#include "runtime/core/GLibMainLoop.h"
#include "runtime/services/GtkWebView.h"
#include "runtime/services/WebViewFactory.h"
#include "support/OverlayWindow.h"

namespace vesk::testing {

// Web views of the window, on its overlay.
class WindowWebViews : public runtime::services::WebViewFactory {
 public:
  explicit WindowWebViews(GtkWidget* overlay) : overlay_(overlay) {}
  std::shared_ptr<runtime::services::WebView> create() override {
    return std::make_shared<runtime::services::GtkWebView>(overlay_, 540, 960, [] { return 1.0; });
  }

 private:
  GtkWidget* overlay_;
};

// A shopping fixture (Base) in a real window: the shared web view is WebKitGTK on the window's
// overlay, driven through the engine's evaluate call.
template <typename Base>
class ShoppingWindowFixture : public Base {
 protected:
  using Json = nlohmann::ordered_json;

  static void SetUpTestSuite() {
    setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
    setenv("GSK_RENDERER", "cairo", 0);
  }

  ShoppingWindowFixture() {
    if (!gtk_init_check()) return;
    runtime::core::MainLoop::setCurrent(&glib_);
    overlay_ = presentOverlayWindow(540, 960, &window_);
    this->hostServices_.webViews = std::make_shared<WindowWebViews>(overlay_);
  }

  ~ShoppingWindowFixture() override {
    if (auto view = Vesk::model().order()->webView) view->dispose();
    Vesk::model().order()->webView = nullptr;
    if (window_) gtk_window_destroy(GTK_WINDOW(window_));
    runtime::core::MainLoop::setCurrent(&this->loop_);
  }

  // A frame in about real time, so that the app's clock keeps pace with the engine's.
  void pump() override {
    this->compositor_.advance();
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    g_usleep(8000);
  }

  bool until(const std::function<bool()>& done, double seconds = 20) {
    const gint64 end = g_get_monotonic_time() + static_cast<gint64>(seconds * G_USEC_PER_SEC);
    while (!done()) {
      if (g_get_monotonic_time() > end) return false;
      pump();
    }
    return true;
  }

  // Counts the ready messages of the shared view (made anew with each visit of "shopping").
  void listenForReady() {
    readyListener_ = runtime::events::makeListener([this](runtime::events::Event&) { ++readies_; });
    Vesk::model().order()->webView->addEventListener(net::VeskWebViewEvent::READY, readyListener_);
  }
  // Waits for the next page's ready (and the overlay to go).
  void waitReady(const std::string& screen) {
    const int before = seen_;
    ASSERT_TRUE(until([&] { return readies_ > before && this->path() == screen; })) << "no ready on " << screen << " (at "
                                                                               << this->path() << ")";
    seen_ = readies_;
    this->run(0.6);
  }

  std::string evaluate(const std::string& script) {
    std::optional<runtime::services::ScriptResult> result;
    page()->runScript(script, [&](const runtime::services::ScriptResult& r) { result = r; });
    EXPECT_TRUE(until([&] { return result.has_value(); }, 10));
    EXPECT_TRUE(result && result->ok) << script << (result ? ": " + result->error : "");
    return result && result->ok ? result->json : std::string();
  }
  virtual std::shared_ptr<runtime::services::WebView> page() { return Vesk::model().order()->webView->native(); }
  void click(const std::string& selector) { evaluate("document.querySelector('" + selector + "').click(); 0"); }
  void type(const std::string& id, const std::string& value) {
    evaluate("document.getElementById('" + id + "').value = " + Json(value).dump() + "; 0");
  }

  runtime::core::GLibMainLoop glib_;
  GtkWidget* window_ = nullptr;
  GtkWidget* overlay_ = nullptr;
  runtime::events::Listener readyListener_;
  int readies_ = 0;
  int seen_ = 0;
};

}  // namespace vesk::testing

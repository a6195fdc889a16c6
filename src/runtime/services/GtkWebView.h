#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/services/WebView.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitPolicyDecision WebKitPolicyDecision;
typedef struct _GParamSpec GParamSpec;
typedef struct _GError GError;
typedef struct _GdkFrameClock GdkFrameClock;

namespace runtime::services {

// A WebKitGTK 6 view over the app: a child of the host's GtkOverlay, placed at the viewport
// times the window's display scale, inside the centred frame.
class GtkWebView : public WebView {
 public:
  using ScaleSource = std::function<double()>;

  // overlay: the GtkOverlay above the frame; stageWidth/Height: the frame in device pixels;
  // scale: widget pixels per device pixel, asked again at every layout.
  // ephemeral: a network session of its own that keeps nothing on disk (cookies, cache).
  GtkWebView(GtkWidget* overlay, int stageWidth, int stageHeight, ScaleSource scale, bool ephemeral = false);
  ~GtkWebView() override;
  GtkWebView(const GtkWebView&) = delete;
  GtkWebView& operator=(const GtkWebView&) = delete;

  void setViewport(const geom::Rectangle& stageRect) override;
  geom::Rectangle viewport() const override { return viewport_; }
  void attach() override;
  void detach() override;
  bool attached() const override { return attached_; }
  void setVisible(bool visible) override;
  bool visible() const override { return visible_; }

  void loadUrl(const std::string& url) override;
  void loadHtml(const std::string& html, const std::string& baseUrl = "") override;
  void runScript(const std::string& script, ScriptCallback callback = {}) override;
  std::string location() const override;

  void dispose() override;
  bool disposed() const override { return view_ == nullptr; }

  GtkWidget* widget() const;

 private:
  static int onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, int type, void* self);
  static void onLoadChanged(WebKitWebView* view, int event, void* self);
  static int onLoadFailed(WebKitWebView* view, int event, const char* uri, GError* error, void* self);
  static void onUriChanged(WebKitWebView* view, GParamSpec* property, void* self);
  static int onTick(GtkWidget* widget, GdkFrameClock* clock, void* self);
  void layout();
  // "Location changed" when the engine's address differs from the last one announced.
  void announceLocation();

  GtkWidget* overlay_;
  int stageWidth_, stageHeight_;
  ScaleSource scale_;
  WebKitWebView* view_ = nullptr;
  geom::Rectangle viewport_;
  bool attached_ = false;
  bool visible_ = true;
  // The address of the app's own pending load, let through without a changing notice.
  std::string appLoad_;
  std::string lastUri_;
  // A main-frame load has started and not yet committed or failed.
  bool provisional_ = false;
  // Last layout inputs, so the tick re-lays the view out only when the window changed.
  double laidScale_ = -1;
  int laidW_ = -1, laidH_ = -1;
  unsigned tickId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace runtime::services

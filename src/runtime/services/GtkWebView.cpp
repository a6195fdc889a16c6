/*
 * Hosts a WebKitGTK view in a GtkOverlay and turns the engine's signals into WebView notices.
 * layout maps the stage viewport to widget pixels, and a tick callback repeats it when the window
 * or scale changes. Navigations pass through onDecidePolicy, which asks the app unless the load is
 * the app's own; the load and address handlers then report location, completion and failure. A
 * notice may dispose of the view, so the handlers hold a weak pointer to alive_ and test it before
 * going on.
 */
#include "runtime/services/GtkWebView.h"

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"

namespace runtime::services {

namespace {

// Travels with one script evaluation, which can finish after the view is gone; it therefore
// carries its own liveness check instead of a pointer to the view.
struct ScriptCall {
  std::weak_ptr<bool> alive;
  WebView::ScriptCallback callback;
};

std::string toUrl(const std::string& url) {
  if (url.find("://") != std::string::npos || url.rfind("about:", 0) == 0 || url.rfind("data:", 0) == 0) return url;
  // A native path: make it a file address (escaping what a path may hold).
  char* uri = g_filename_to_uri(url.c_str(), nullptr, nullptr);
  if (!uri) return "file://" + url;
  std::string out(uri);
  g_free(uri);
  return out;
}

// Whether two spellings name one address: the engine reports addresses escaped ("%20",
// UTF-8 as "%E3..."), the app may give them raw.
bool sameAddress(const std::string& a, const std::string& b) {
  if (a == b) return true;
  char* ua = g_uri_unescape_string(a.c_str(), nullptr);
  char* ub = g_uri_unescape_string(b.c_str(), nullptr);
  // Unescaping gives null for a malformed escape, and such addresses match only when they are
  // identical text. "a%20b" and "a b" both unescape to "a b" and match.
  const bool same = ua && ub && std::strcmp(ua, ub) == 0;
  g_free(ua);
  g_free(ub);
  return same;
}

}  // namespace

GtkWebView::GtkWebView(GtkWidget* overlay, int stageWidth, int stageHeight, ScaleSource scale, bool ephemeral)
    : overlay_(overlay), stageWidth_(stageWidth), stageHeight_(stageHeight), scale_(std::move(scale)) {
  if (!overlay_ || !GTK_IS_OVERLAY(overlay_)) throw std::invalid_argument("GtkWebView: overlay is not a GtkOverlay");
  if (!scale_) scale_ = [] { return 1.0; };
  // Keeps the overlay valid for layout and dispose; the destructor releases it only after dispose
  // has detached the view.
  g_object_ref(overlay_);
  if (ephemeral) {
    WebKitNetworkSession* session = webkit_network_session_new_ephemeral();
    // The session is a construct-time property, hence g_object_new. The view takes its own
    // reference, so the local one is dropped.
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, nullptr));
    g_object_unref(session);
  } else {
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
  }
  // A new widget starts with a floating reference. Sinking it makes this object an owner, so the
  // view survives detach and can be attached again.
  g_object_ref_sink(view_);
  GtkWidget* w = GTK_WIDGET(view_);
  // Start alignment lets the margins set in layout act as left and top offsets.
  gtk_widget_set_halign(w, GTK_ALIGN_START);
  gtk_widget_set_valign(w, GTK_ALIGN_START);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(&GtkWebView::onDecidePolicy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(&GtkWebView::onLoadChanged), this);
  g_signal_connect(view_, "load-failed", G_CALLBACK(&GtkWebView::onLoadFailed), this);
  g_signal_connect(view_, "notify::uri", G_CALLBACK(&GtkWebView::onUriChanged), this);
  tickId_ = gtk_widget_add_tick_callback(w, reinterpret_cast<GtkTickCallback>(&GtkWebView::onTick), this, nullptr);
}

GtkWebView::~GtkWebView() {
  dispose();
  g_object_unref(overlay_);
}

GtkWidget* GtkWebView::widget() const { return view_ ? GTK_WIDGET(view_) : nullptr; }

void GtkWebView::layout() {
  if (!view_) return;
  const double s = scale_();
  const int ow = gtk_widget_get_width(overlay_), oh = gtk_widget_get_height(overlay_);
  laidScale_ = s;
  laidW_ = ow;
  laidH_ = oh;
  // The host centres the frame in the window.
  const double ox = ow > 0 ? (ow - stageWidth_ * s) / 2 : 0;
  const double oy = oh > 0 ? (oh - stageHeight_ * s) / 2 : 0;
  GtkWidget* w = GTK_WIDGET(view_);
  const int left = static_cast<int>(std::lround(ox + viewport_.x * s));
  const int top = static_cast<int>(std::lround(oy + viewport_.y * s));
  const int width = static_cast<int>(std::lround(viewport_.width * s));
  const int height = static_cast<int>(std::lround(viewport_.height * s));
  gtk_widget_set_margin_start(w, std::max(0, left));
  gtk_widget_set_margin_top(w, std::max(0, top));
  gtk_widget_set_size_request(w, std::max(1, width), std::max(1, height));
  // The size request is never below 1 by 1, so an empty viewport has to be hidden to show nothing.
  gtk_widget_set_visible(w, visible_ && width > 0 && height > 0);
}

int GtkWebView::onTick(GtkWidget*, GdkFrameClock*, void* self) {
  auto* v = static_cast<GtkWebView*>(self);
  // scale_ is a plain function that announces no change, so it is compared on each tick.
  if (v->scale_() != v->laidScale_ || gtk_widget_get_width(v->overlay_) != v->laidW_ ||
      gtk_widget_get_height(v->overlay_) != v->laidH_) {
    v->layout();
  }
  return G_SOURCE_CONTINUE;
}

void GtkWebView::setViewport(const geom::Rectangle& stageRect) {
  viewport_ = stageRect;
  layout();
}

void GtkWebView::attach() {
  if (!view_ || attached_) return;
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay_), GTK_WIDGET(view_));
  attached_ = true;
  layout();
}

void GtkWebView::detach() {
  if (!view_ || !attached_) return;
  gtk_overlay_remove_overlay(GTK_OVERLAY(overlay_), GTK_WIDGET(view_));
  attached_ = false;
}

void GtkWebView::setVisible(bool visible) {
  visible_ = visible;
  layout();
}

void GtkWebView::loadUrl(const std::string& url) {
  if (!view_) return;
  // Set before the load starts, because onDecidePolicy compares the coming navigation with it.
  appLoad_ = toUrl(url);
  webkit_web_view_load_uri(view_, appLoad_.c_str());
}

void GtkWebView::loadHtml(const std::string& html, const std::string& baseUrl) {
  if (!view_) return;
  // Without a base the page loads as about:blank, so that is the address to expect.
  appLoad_ = baseUrl.empty() ? "about:blank" : toUrl(baseUrl);
  webkit_web_view_load_html(view_, html.c_str(), baseUrl.empty() ? nullptr : appLoad_.c_str());
}

void GtkWebView::runScript(const std::string& script, ScriptCallback callback) {
  if (!view_) return;
  // Ownership passes to the completion lambda, whose unique_ptr frees it on every return path.
  auto* call = new ScriptCall{alive_, std::move(callback)};
  webkit_web_view_evaluate_javascript(
      view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        ScriptResult r;
        if (value) {
          r.ok = true;
          // A script that yields undefined still succeeds; json just keeps its default.
          if (!jsc_value_is_undefined(value)) {
            char* json = jsc_value_to_json(value, 0);
            if (json) r.json = json;
            g_free(json);
          }
          g_object_unref(value);
        } else {
          r.error = error ? error->message : "script failed";
        }
        if (error) g_error_free(error);
        // Tested only after the result is collected and released, so a disposed view skips the
        // callback without leaking.
        if (call->alive.expired() || !call->callback) return;
        core::guard("web view script result", [&] { call->callback(r); });
      },
      call);
}

std::string GtkWebView::location() const {
  if (!view_) return "";
  const char* uri = webkit_web_view_get_uri(view_);
  return uri ? uri : "";
}

int GtkWebView::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, int type, void* self) {
  auto* v = static_cast<GtkWebView*>(self);
  // Other decisions, such as those about responses, are left to the engine: FALSE means not
  // handled here.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* raw = request ? webkit_uri_request_get_uri(request) : nullptr;
  std::string uri = raw ? raw : "";
  const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  // The pass is used up by the first match. Type OTHER leaves out link clicks and reloads, so a
  // click on the same address still asks the app.
  if (!newWindow && !v->appLoad_.empty() && sameAddress(uri, v->appLoad_) &&
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER) {
    v->appLoad_.clear();
    return FALSE;
  }
  // Taken before the notice, since afterwards v itself may no longer exist.
  std::weak_ptr<bool> alive = v->alive_;
  LocationChanging change(uri);
  v->notifyChanging(change);
  if (alive.expired() || !v->view_) {  // the handler disposed of the view
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (change.cancelled()) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (newWindow) {
    // One view, no pop-up windows: the page opens in place.
    webkit_policy_decision_ignore(decision);
    webkit_web_view_load_request(v->view_, request);
    return TRUE;
  }
  return FALSE;
}

void GtkWebView::onUriChanged(WebKitWebView*, GParamSpec*, void* self) {
  auto* v = static_cast<GtkWebView*>(self);
  // While a load is provisional the engine's address may show a redirect target that is then
  // cancelled: the change counts once the load commits (or fails back to where it was).
  if (v->provisional_) return;
  v->announceLocation();
}

void GtkWebView::announceLocation() {
  const char* raw = view_ ? webkit_web_view_get_uri(view_) : nullptr;
  std::string uri = raw ? raw : "";
  // Both the address and the load signals lead here, so repeats are dropped. lastUri_ is updated
  // before the notice, so a nested call with the same address stays silent.
  if (uri.empty() || uri == lastUri_) return;
  lastUri_ = uri;
  notifyChanged(uri);
}

void GtkWebView::onLoadChanged(WebKitWebView* view, int event, void* self) {
  auto* v = static_cast<GtkWebView*>(self);
  if (event == WEBKIT_LOAD_STARTED) {
    v->provisional_ = true;
    return;
  }
  if (event == WEBKIT_LOAD_REDIRECTED) return;
  // Commit and finish both get here. The commit normally announces the address, so at the finish
  // it equals lastUri_ and only completion is reported.
  v->provisional_ = false;
  std::weak_ptr<bool> alive = v->alive_;
  v->announceLocation();
  if (event != WEBKIT_LOAD_FINISHED || alive.expired() || !v->view_) return;
  const char* raw = webkit_web_view_get_uri(view);
  v->notifyComplete(raw ? raw : "");
}

int GtkWebView::onLoadFailed(WebKitWebView*, int, const char* uri, GError* error, void* self) {
  auto* v = static_cast<GtkWebView*>(self);
  v->provisional_ = false;
  std::weak_ptr<bool> alive = v->alive_;
  v->announceLocation();
  if (alive.expired() || !v->view_) return TRUE;
  // Navigations the app cancelled are not errors.
  if (error && ((error->domain == WEBKIT_POLICY_ERROR &&
                 error->code == WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE) ||
                (error->domain == WEBKIT_NETWORK_ERROR && error->code == WEBKIT_NETWORK_ERROR_CANCELLED))) {
    return TRUE;
  }
  v->notifyError(uri ? uri : "", error ? error->message : "load failed");
  return TRUE;  // no engine error page: the app reports the failure itself
}

void GtkWebView::dispose() {
  if (!view_) return;
  *alive_ = false;
  // Dropping the old pointer is what expires the weak ones held by pending scripts and by handlers
  // further up the stack; they test expired(), not the bool.
  alive_ = std::make_shared<bool>(false);
  clearHandlers();
  // Disconnected before loading is stopped, so the stop cannot raise a notice from this object.
  g_signal_handlers_disconnect_by_data(view_, this);
  GtkWidget* w = GTK_WIDGET(view_);
  if (tickId_) gtk_widget_remove_tick_callback(w, tickId_);
  tickId_ = 0;
  // Must run while view_ is still set, as detach returns early without it.
  detach();
  webkit_web_view_stop_loading(view_);
  WebKitWebView* v = view_;
  // Cleared before the last release, so disposed() is already true during it.
  view_ = nullptr;
  g_object_unref(v);
}

}  // namespace runtime::services

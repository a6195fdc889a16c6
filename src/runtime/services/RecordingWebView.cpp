/*
 * Records what the app asks of a web view and replays page events through the notify calls of the
 * base class. Loading only sets the location; completion or failure is reported when finishLoad()
 * or failLoad() is called. After dispose() the recording and replaying calls do nothing.
 */
#include "runtime/services/RecordingWebView.h"

#include <cstdio>

namespace runtime::services {

void RecordingWebView::attach() {
  // Repeated calls while attached are not counted, so attaches_ grows only on a real change from
  // detached to attached.
  if (disposed_ || attached_) return;
  attached_ = true;
  ++attaches_;
}

void RecordingWebView::detach() { attached_ = false; }

void RecordingWebView::loadUrl(const std::string& url) {
  if (disposed_) return;
  loads_.push_back({Load::Kind::Url, url, ""});
  location_ = url;
}

void RecordingWebView::loadHtml(const std::string& html, const std::string& baseUrl) {
  if (disposed_) return;
  loads_.push_back({Load::Kind::Html, html, baseUrl});
  location_ = baseUrl.empty() ? "about:blank" : baseUrl;
}

void RecordingWebView::runScript(const std::string& script, ScriptCallback callback) {
  if (disposed_) return;
  scripts_.push_back(script);
  if (!callback) return;
  // The responder runs inside this call and only the delivery waits for the loop. Without a
  // callback the script is recorded but the responder is not asked.
  ScriptResult r = responder_ ? responder_(script) : ScriptResult{true, "", ""};
  std::weak_ptr<bool> alive = alive_;
  loop_.post([alive, callback, r] {
    if (!alive.expired()) callback(r);
  });
}

void RecordingWebView::callFunction(const std::string& function, const std::string& argument,
                                    ScriptCallback callback) {
  if (disposed_) return;
  calls_.push_back({function, argument});
  WebView::callFunction(function, argument, std::move(callback));
}

void RecordingWebView::dispose() {
  if (disposed_) return;
  detach();
  clearHandlers();
  disposed_ = true;
  // Replacing the pointer expires the weak references held by posted script results, so none
  // reaches its callback after disposal.
  alive_ = std::make_shared<bool>(false);
}

bool RecordingWebView::navigate(const std::string& location) {
  if (disposed_) return false;
  LocationChanging change(location);
  notifyChanging(change);
  // A handler may also dispose the view during the notice, so both are checked before the location
  // moves.
  if (change.cancelled() || disposed_) return false;
  location_ = location;
  notifyChanged(location);
  return true;
}

// {"a":1} navigates to about:%7B%22a%22%3A1%7D, and a handler can cancel it like any other
// navigation.
bool RecordingWebView::sendPageMessage(const std::string& json) { return navigate("about:" + encodeUriComponent(json)); }

void RecordingWebView::finishLoad() {
  if (!disposed_) notifyComplete(location_);
}

void RecordingWebView::failLoad(const std::string& message) {
  if (!disposed_) notifyError(location_, message);
}

std::string RecordingWebView::encodeUriComponent(const std::string& text) {
  static const std::string keep = "-_.!~*'()";
  std::string out;
  // Works byte by byte, so a two-byte UTF-8 character such as C3 A9 becomes %C3%A9.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || keep.find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace runtime::services

/*
 * Lays a native web view over the stage and carries JSON between the app and its local pages.
 * Objects go out through setObject as an encoded argument of one page function; answers come back
 * as navigations, which reach onLocation both before and after a location change. There an address
 * is checked for a repeat, a settlement link and a page message, and what is not stopped on the
 * way is announced as UPDATE_LOCATION. Viewport mode and visibility are kept as state that layout
 * applies. Order, alerts and scene history are shared through Vesk.
 */
#include "app/net/VeskWebView.h"

#include <chrono>
#include <filesystem>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/display/FooterButton.h"
#include "app/display/Loading.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebViewEvent.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/services/HostServices.h"


namespace vesk::net {

using runtime::core::Log;
using Json = nlohmann::ordered_json;

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool isMessage(const std::string& location) { return startsWith(location, "about:") || startsWith(location, "tuoba:"); }

// Names only: page messages and app objects carry the customer's profile and order.
std::string keysOf(const Json& object) {
  if (!object.is_object()) return object.is_null() ? "null" : "(not an object)";
  std::string out = "{";
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (out.size() > 1) out += ",";
    out += it.key();
  }
  return out + "}";
}

// Bounds of what a page may send: every real page message is a few kilobytes and a few levels deep.
constexpr std::size_t kMaxMessageBytes = 1 << 20;
constexpr int kMaxMessageDepth = 64;
// What the alert lays out on one screen.
constexpr std::size_t kMaxAlertTitleChars = 60;
constexpr std::size_t kMaxAlertMessageChars = 400;

struct TooDeep {};

// The text up to `chars` code points, "…" in place of the rest.
std::string cutText(const std::string& text, std::size_t chars) {
  std::size_t at = 0, count = 0;
  while (at < text.size() && count < chars) {
    // One step over a lead byte, then over its UTF-8 continuation bytes (10xxxxxx), so no
    // character is split: "あい" cut to 1 stops at byte 3 and gives "あ…".
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    ++count;
  }
  return at >= text.size() ? text : text.substr(0, at) + "…";
}

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

VeskWebView::VeskWebView() : VeskWebView(runtime::services::HostServices::current().webViews->create()) {}

VeskWebView::VeskWebView(std::shared_ptr<runtime::services::WebView> native) : _native(std::move(native)) {
  // Only this handler passes the change object, so only here can a navigation be cancelled. The
  // handlers hold a bare this, which is why dispose clears them.
  _native->onLocationChanging([this](runtime::services::LocationChanging& c) { onLocation(c.location(), &c); });
  _native->onLocationChanged([this](const std::string& l) { onLocation(l, nullptr); });
  _native->onLoadError([this](const std::string& l, const std::string& m) { onLoadError(l, m); });
  _native->onLoadComplete([](const std::string&) {});
  setViewPortMode(VIEW_PORT_MODE_DEFAULT);
}

VeskWebView::~VeskWebView() { dispose(); }

void VeskWebView::setViewPortMode(const std::string& mode) {
  _viewPortMode = mode;
  layout();
}

void VeskWebView::setVisible(bool visible) {
  _visible = visible;
  layout();
}

void VeskWebView::show() {
  if (!_native) return;
  _native->attach();
  layout();
}

void VeskWebView::hide() {
  if (_native) _native->detach();
}

void VeskWebView::layout() {
  if (!_native) return;
  _native->attach();
  auto stage = Vesk::stage();
  const double width = stage ? stage->stageWidth() : 0;
  const double height = stage ? stage->stageHeight() : 0;
  const double scale = Vesk::contentScale();
  if (_viewPortMode == VIEW_PORT_MODE_DEFAULT) {
    const double top = Vesk::headerHeight() * scale;
    _native->setViewport({0, top, width, height - top});
  } else if (_viewPortMode == VIEW_PORT_MODE_FULL) {
    const double top = Vesk::statusBarHeight() * scale;
    _native->setViewport({0, top, width, height - top});
  } else if (_viewPortMode == VIEW_PORT_MODE_FOOTER_BUTTON) {
    // With scale 2, stage height 1000, status bar 20 and footer button 50, top is 40, bottom 900
    // and the view 860 high.
    const double top = Vesk::statusBarHeight() * scale;
    const double bottom = height - display::FooterButton::height * scale;
    _native->setViewport({0, top, width, bottom - top});
  }
  // Comes last because the attach above runs for an invisible view too; the viewport is set either
  // way.
  if (!_visible) _native->detach();
}

std::string VeskWebView::coveredBy() {
  auto& model = Vesk::model();
  auto deck = model.viewDeck();
  if (deck && deck->isShowing()) return "deck";
  return model.isAlertShowing ? "alert" : "";
}

std::string VeskWebView::collapseSlashes(std::string path) {
  std::string::size_type at;
  while ((at = path.find("//")) != std::string::npos) path.erase(at, 1);
  return path;
}

void VeskWebView::load(const std::string& path) {
  if (!_native) return;
  Log::debug("[VeskWebView] load " + path);
  // An address keeps the "//" after its scheme; only the path's doubled slashes go.
  std::string url;
  const auto scheme = path.find("://");
  if (scheme != std::string::npos && scheme > 0 && path.find('/') > scheme) {
    url = path.substr(0, scheme + 3) + collapseSlashes(path.substr(scheme + 3));
  } else {
    url = collapseSlashes(path);
  }
  if (Vesk::IS_IOS() || startsWith(url, "http")) {
    _native->loadUrl(url);
    return;
  }
  if (!startsWith(url, "file://")) url = "file://" + url;
  url += (url.find('?') == std::string::npos ? "?time=" : "&time=") + std::to_string(nowMs());
  _native->loadUrl(url);
}

void VeskWebView::loadString(const std::string& html) {
  if (_native) _native->loadHtml(html);
}

std::string VeskWebView::location() const { return _native ? _native->location() : std::string(); }

std::string VeskWebView::name() const {
  const std::string l = location();
  const auto at = l.rfind('/');
  return at == std::string::npos ? l : l.substr(at + 1);
}

void VeskWebView::setObject(const Json& object) {
  if (!_native) return;
  const std::string json = object.dump();
  Log::debug("[Application To WebView] " + keysOf(object));
  _native->callFunction(APPLICATION_FUNCTION, encodeUriComponent(json));
}

void VeskWebView::dispose() {
  if (!_native) return;
  _native->setViewport({});
  _native->detach();
  // Cleared before the native view is disposed, so that nothing it reports while closing reaches
  // this object.
  _native->onLocationChanging({});
  _native->onLocationChanged({});
  _native->onLoadError({});
  _native->onLoadComplete({});
  _native->dispose();
  _native.reset();
}

bool VeskWebView::isLocalPage(const std::string& location) {
  // A file address, or the plain native path that iOS views are given.
  std::string path;
  if (startsWith(location, "file://"))
    path = location.substr(7);
  else if (startsWith(location, "/"))
    path = location;
  else
    return false;
  // Cut before decoding: an encoded "%3F" belongs to the file name, a bare "?" starts the query.
  const auto end = path.find_first_of("?#");
  if (end != std::string::npos) path.resize(end);
  // Decoded before the paths are normalised, so "%2E%2E" counts as the ".." it stands for.
  path = decodeUriComponent(path);
  auto order = Vesk::model().order();
  if (!order || path.empty()) return false;
  const std::filesystem::path page = std::filesystem::path(path).lexically_normal();
  const std::filesystem::path workspace = std::filesystem::path(order->domain()).lexically_normal();
  // Compared by path parts, not by text. For workspace /w, /w/a.html gives "a.html" and passes;
  // /wx/a.html gives "../wx/a.html" and /w itself gives ".", so both fail. An absolute page
  // against a relative workspace gives an empty result, which also fails.
  auto rel = page.lexically_relative(workspace);
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

void VeskWebView::onLocation(const std::string& location, runtime::services::LocationChanging* change) {
  const bool message = isMessage(location);
  // A message address never becomes the page's location, also when it repeats the last one.
  if (message && change) change->cancel();
  // The changing and changed callbacks can report the same address; the second is dropped. Equal
  // messages in a row therefore count once.
  if (location == _lastLocation) return;
  _lastLocation = location;
  // The page that is showing while the message navigation is asked for.
  const std::string page = _native ? _native->location() : std::string();

  // Tested before the message and the event, so a settlement link is not announced as a location
  // update.
  if (settlementLink(location)) {
    if (change) change->cancel();
    return;
  }
  if (message) {
    if (isLocalPage(page)) {
      // A refused message ends here; an accepted one has been dispatched or shown by now and still
      // goes on to UPDATE_LOCATION below.
      if (!onMessage(location)) return;
    } else {
      Log::warn("[VeskWebView] message from a page outside the local contents dropped");
    }
  }
  VeskWebViewEvent event(VeskWebViewEvent::UPDATE_LOCATION, nullptr, location);
  dispatchEvent(event);
}

bool VeskWebView::settlementLink(const std::string& location) {
  auto order = Vesk::model().order();
  auto manager = Vesk::manager();
  // An empty stored link means none is set; without this test an empty location would match it.
  // The result is true without a manager too, so the caller still cancels.
  if (order && !order->errorUrl.empty() && location == order->errorUrl) {
    Log::info("決済失敗");
    if (manager) {
      // The reference edits the manager's own history: with "shopping/4", "shopping/5" at its end,
      // the last entry goes and gotoHistoryBack starts from "shopping/4". If there is no such
      // entry, the history is emptied.
      auto& history = manager->history();
      while (!history.empty() && history.back() != "shopping/4") history.pop_back();
      manager->gotoHistoryBack();
    }
    return true;
  }
  if (order && !order->successUrl.empty() && location == order->successUrl) {
    Log::info("決済成功");
    if (manager) {
      manager->clearHistory();
      manager->gotoScene("shopping/6");
    }
    return true;
  }
  return false;
}

bool VeskWebView::onMessage(const std::string& location) {
  const std::string prefix = startsWith(location, "about:") ? "about:" : "tuoba:";
  // Looks for the last prefix; a colon in URI-encoded JSON is "%3A", so message text cannot match
  // it. For "about:%7B%7D" start is 6.
  const std::size_t start = location.rfind(prefix) + prefix.size();
  // An encoded byte takes at most three characters; the decoded text is measured again.
  if (location.size() - start > 3 * kMaxMessageBytes) {
    Log::warn("[VeskWebView] page message of " + std::to_string(location.size() - start) + " bytes refused");
    return false;
  }
  std::string text = decodeUriComponent(location.substr(start));
  // Unencoded characters take one byte each, so a text within the first limit can still exceed
  // 1048576 bytes here.
  if (text.size() > kMaxMessageBytes) {
    Log::warn("[VeskWebView] page message of " + std::to_string(text.size()) + " bytes refused");
    return false;
  }
  // Deep values are refused while parsing: copying or dumping one recurses once per level.
  Json parsed;
  try {
    // The final false makes bad syntax yield a discarded value instead of an exception.
    parsed = Json::parse(
        text,
        [](int depth, Json::parse_event_t event, Json&) {
          // The outermost object has depth 0, so 64 nested levels pass and the opening of the 65th
          // throws.
          if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
              depth >= kMaxMessageDepth)
            throw TooDeep{};
          return true;
        },
        false);
  } catch (const TooDeep&) {
    Log::warn("[VeskWebView] page message nested deeper than " + std::to_string(kMaxMessageDepth) + " refused");
    return false;
  }
  // contains comes before parsed["data"], because operator[] on a non-const object would insert a
  // missing key as null.
  if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_object()) {
    Log::debug("[WebView To Application]> (unreadable message dropped)");
    return false;
  }
  const Json data = std::move(parsed["data"]);
  Log::debug("[WebView To Application]> " + keysOf(data));
  // A missing or non-text type becomes "" and, like an unknown one, is sent on as DATA, leaving
  // the listener to decide.
  const std::string type = data.contains("type") && data["type"].is_string() ? data["type"].get<std::string>() : "";
  if (type == "ready") {
    VeskWebViewEvent event(VeskWebViewEvent::READY, data);
    dispatchEvent(event);
  } else if (type == "alert") {
    auto text = [&](const char* key) {
      return data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : std::string();
    };
    const std::string title = text("title"), message = text("message");
    Log::info("[VeskWebView] page alert: title " + std::to_string(title.size()) + " bytes, message " +
              std::to_string(message.size()) + " bytes");
    Vesk::model().alert(cutText(title, kMaxAlertTitleChars), cutText(message, kMaxAlertMessageChars));
  } else {
    VeskWebViewEvent event(VeskWebViewEvent::DATA, data);
    dispatchEvent(event);
  }
  return true;
}

void VeskWebView::onLoadError(const std::string& location, const std::string& message) {
  Log::warn("[VeskWebView] load error: " + message);
  (void)location;
  // The alert's action captures nothing and looks up the manager when it runs, so it does not
  // depend on this view still existing.
  Vesk::model().alert(VeskStr::getStringById("071"), VeskStr::getStringById("072"), [] {
    if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
  });
  display::Loading::setProgress(1);
  display::Loading::hide();
}

std::string VeskWebView::encodeUriComponent(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  static const std::string keep = "-_.!~*'()";
  std::string out;
  // unsigned keeps bytes above 127 positive for the hex lookup: "あ" is E3 81 82 and becomes
  // "%E3%81%82".
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        keep.find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string VeskWebView::decodeUriComponent(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hex digits after it stays as text: "%41" gives "A", "100%" stays "100%".
    if (text[i] == '%' && i + 2 < text.size() && value(text[i + 1]) >= 0 && value(text[i + 2]) >= 0) {
      out += static_cast<char>(value(text[i + 1]) * 16 + value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace vesk::net

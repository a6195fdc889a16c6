#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/events/EventDispatcher.h"
#include "runtime/services/WebView.h"

namespace vesk::net {

// The native web view laid over the app and the message protocol with its local pages: the
// app hands a page one JSON object at a time; a page answers by navigating to "about:" (or
// "tuoba:") followed by its URI-encoded JSON message, which the view cancels and dispatches.
// It also watches every location for the payment screen's settlement links.
class VeskWebView : public runtime::events::EventDispatcher {
 public:
  static constexpr const char* VIEW_PORT_MODE_DEFAULT = "default";
  static constexpr const char* VIEW_PORT_MODE_FULL = "full";
  static constexpr const char* VIEW_PORT_MODE_FOOTER_BUTTON = "footerButton";
  static constexpr const char* APPLICATION_FUNCTION = "vesk.VeskExternalInterface.onDataFromApplication";

  // A native view from the run's web-view factory.
  VeskWebView();
  explicit VeskWebView(std::shared_ptr<runtime::services::WebView> native);
  ~VeskWebView() override;

  const std::string& viewPortMode() const { return _viewPortMode; }
  void setViewPortMode(const std::string& mode);
  bool visible() const { return _visible; }
  void setVisible(bool visible);

  // Attaches the view and lays it out (a view made invisible stays detached).
  void show();
  // Detaches it; the next layout attaches it again.
  void hide();

  // A native path (or an http address). Doubled slashes are collapsed; local files load with
  // a time query so the view never serves a page from its cache.
  void load(const std::string& path);
  void loadString(const std::string& html);
  std::string location() const;
  // The part of the location after its last "/".
  std::string name() const;

  // Sends one object to the current page: its JSON, URI-encoded as the page script reads it,
  // goes in as one escaped string argument of the page's receiving function.
  void setObject(const nlohmann::ordered_json& object);

  void dispose();
  bool disposed() const { return !_native; }
  const std::shared_ptr<runtime::services::WebView>& native() const { return _native; }

  // Whether a location is a page of the local web-contents copy, the only pages whose
  // messages the app takes.
  static bool isLocalPage(const std::string& location);
  // What covers the pages now: "deck" while the side menu shows, else "alert" while an alert
  // shows, else "".
  static std::string coveredBy();
  static std::string collapseSlashes(std::string path);
  // Ends a settlement at its error link (back to the payment-method screen) or its success
  // link (on to the completion screen). Only the exact stored links count; false for any
  // other location.
  static bool settlementLink(const std::string& location);
  static std::string encodeUriComponent(const std::string& text);
  static std::string decodeUriComponent(const std::string& text);

 private:
  void layout();
  void onLocation(const std::string& location, runtime::services::LocationChanging* change);
  // False for a message that is not JSON or has no data object: it is dropped whole.
  bool onMessage(const std::string& location);
  void onLoadError(const std::string& location, const std::string& message);

  std::shared_ptr<runtime::services::WebView> _native;
  std::string _lastLocation;
  std::string _viewPortMode = VIEW_PORT_MODE_DEFAULT;
  bool _visible = true;
};

}  // namespace vesk::net

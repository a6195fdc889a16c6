#pragma once

#include <functional>
#include <string>

#include "runtime/geom/Rectangle.h"
#include "runtime/services/LocationChanging.h"

namespace runtime::services {

// What a script gave back: its value as JSON text ("" for undefined), or an error.
struct ScriptResult {
  bool ok = false;
  std::string json;
  std::string error;
};

// A native web view laid over the app. The viewport is in stage (device-pixel) coordinates.
// Notices arrive on the main loop: "location changing" before every navigation that the
// page (or a redirect) starts, about: and every other scheme included, so it can be
// cancelled; "location changed" after the view's address changed; load errors; load complete.
// The app's own loadUrl/loadHtml requests are not announced as changing (they are the app's
// decision already), only as changed.
class WebView {
 public:
  using ChangingHandler = std::function<void(LocationChanging&)>;
  using LocationHandler = std::function<void(const std::string& location)>;
  using ErrorHandler = std::function<void(const std::string& location, const std::string& message)>;
  using ScriptCallback = std::function<void(const ScriptResult&)>;

  virtual ~WebView() = default;

  virtual void setViewport(const geom::Rectangle& stageRect) = 0;
  virtual geom::Rectangle viewport() const = 0;
  // Puts the view over the app / takes it off; a detached view keeps its page.
  virtual void attach() = 0;
  virtual void detach() = 0;
  virtual bool attached() const = 0;
  // Hides the view without detaching it.
  virtual void setVisible(bool visible) = 0;
  virtual bool visible() const = 0;

  // A file:// or http(s) address (a plain native path is taken as a file).
  virtual void loadUrl(const std::string& url) = 0;
  virtual void loadHtml(const std::string& html, const std::string& baseUrl = "") = 0;
  // Runs script in the current page; the callback (optional) gets its result later.
  virtual void runScript(const std::string& script, ScriptCallback callback = {}) = 0;
  // Calls a page function with one text argument, passed as an escaped string literal.
  virtual void callFunction(const std::string& function, const std::string& argument, ScriptCallback callback = {});
  virtual std::string location() const = 0;

  // Detaches, drops every handler and releases the native view; later calls do nothing.
  virtual void dispose() = 0;
  virtual bool disposed() const = 0;

  void onLocationChanging(ChangingHandler h) { changing_ = std::move(h); }
  void onLocationChanged(LocationHandler h) { changed_ = std::move(h); }
  void onLoadError(ErrorHandler h) { error_ = std::move(h); }
  void onLoadComplete(LocationHandler h) { complete_ = std::move(h); }

 protected:
  // Each runs its handler inside a guard; copies the handler first, so it may replace itself.
  void notifyChanging(LocationChanging& change);
  void notifyChanged(const std::string& location);
  void notifyError(const std::string& location, const std::string& message);
  void notifyComplete(const std::string& location);
  void clearHandlers();

 private:
  ChangingHandler changing_;
  LocationHandler changed_;
  ErrorHandler error_;
  LocationHandler complete_;
};

}  // namespace runtime::services

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/MainLoop.h"
#include "runtime/services/WebView.h"

namespace runtime::services {

// The web view of tests and headless runs: it shows nothing and runs no script. It records
// what the app loads and runs, and lets a test play what a page would do (navigations, page
// messages, load results). Played notices are delivered at once, inside the call.
class RecordingWebView : public WebView {
 public:
  struct Load {
    enum class Kind { Url, Html } kind;
    std::string text;     // the address, or the HTML
    std::string baseUrl;  // for HTML
  };
  struct Call {
    std::string function;
    std::string argument;
  };
  using ScriptResponder = std::function<ScriptResult(const std::string& script)>;

  explicit RecordingWebView(core::MainLoop& loop) : loop_(loop) {}

  void setViewport(const geom::Rectangle& stageRect) override { viewport_ = stageRect; }
  geom::Rectangle viewport() const override { return viewport_; }
  void attach() override;
  void detach() override;
  bool attached() const override { return attached_; }
  void setVisible(bool visible) override { visible_ = visible; }
  bool visible() const override { return visible_; }

  void loadUrl(const std::string& url) override;
  void loadHtml(const std::string& html, const std::string& baseUrl = "") override;
  void runScript(const std::string& script, ScriptCallback callback = {}) override;
  void callFunction(const std::string& function, const std::string& argument, ScriptCallback callback = {}) override;
  std::string location() const override { return location_; }

  void dispose() override;
  bool disposed() const override { return disposed_; }

  // What the app did.
  const std::vector<Load>& loads() const { return loads_; }
  const std::vector<std::string>& scripts() const { return scripts_; }
  const std::vector<Call>& calls() const { return calls_; }
  int attachCount() const { return attaches_; }
  // Script results come from the responder (default: ok, undefined), delivered from the loop.
  void setScriptResponder(ScriptResponder responder) { responder_ = std::move(responder); }

  // What a page does. navigate() announces the change and, unless a handler cancelled it,
  // moves the location and announces it; returns whether it happened.
  bool navigate(const std::string& location);
  // A page message: navigates to "about:" + the URI-component encoding of json.
  bool sendPageMessage(const std::string& json);
  void finishLoad();
  void failLoad(const std::string& message);

  // encodeURIComponent of JavaScript.
  static std::string encodeUriComponent(const std::string& text);

 private:
  core::MainLoop& loop_;
  geom::Rectangle viewport_;
  bool attached_ = false;
  bool visible_ = true;
  bool disposed_ = false;
  int attaches_ = 0;
  std::string location_;
  std::vector<Load> loads_;
  std::vector<std::string> scripts_;
  std::vector<Call> calls_;
  ScriptResponder responder_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace runtime::services

#pragma once

#include <memory>
#include <vector>

#include "runtime/core/MainLoop.h"
#include "runtime/services/RecordingWebView.h"
#include "runtime/services/WebViewFactory.h"

namespace vesk::main {

// Web views of a headless run: they show nothing, but a local page that tells the app it is
// ready when loaded does so here too (a moment after the load), so the screens waiting for
// it go on as they do in a window. A web address is fetched, and its redirects are announced
// as location changes before they are followed.
class StandInPageFactory : public runtime::services::WebViewFactory {
 public:
  explicit StandInPageFactory(runtime::core::MainLoop& loop) : loop_(loop) {}
  std::shared_ptr<runtime::services::WebView> create() override;
  const std::vector<std::shared_ptr<runtime::services::RecordingWebView>>& created() const { return created_; }

  // The newest view on show (attached, visible) holding a local file page, or null.
  std::shared_ptr<runtime::services::RecordingWebView> shownLocalPage() const;

  // Whether the page at a file address announces itself when loaded.
  static bool pageSendsReady(const std::string& url);

 private:
  runtime::core::MainLoop& loop_;
  std::vector<std::shared_ptr<runtime::services::RecordingWebView>> created_;
};

}  // namespace vesk::main

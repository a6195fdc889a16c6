#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/services/WebViewFactory.h"

namespace vesk::main {

// The web views of a window run, made by the window's own factory and kept in sight so that a
// script's `page` line can speak for the local page on show: the page itself navigates to its
// message, the way its own script sends one.
class WindowPageFactory : public runtime::services::WebViewFactory {
 public:
  explicit WindowPageFactory(std::shared_ptr<runtime::services::WebViewFactory> inner) : inner_(std::move(inner)) {}
  std::shared_ptr<runtime::services::WebView> create() override { return keep(inner_->create()); }
  std::shared_ptr<runtime::services::WebView> createEphemeral() override { return keep(inner_->createEphemeral()); }

  // The newest view on show (attached, visible) holding a local file page, or null.
  std::shared_ptr<runtime::services::WebView> shownLocalPage() const;
  // Has the page on show send json as its page message; false when no local page is shown.
  bool sendPageMessage(const std::string& json) const;

 private:
  std::shared_ptr<runtime::services::WebView> keep(std::shared_ptr<runtime::services::WebView> view);

  std::shared_ptr<runtime::services::WebViewFactory> inner_;
  std::vector<std::weak_ptr<runtime::services::WebView>> created_;
};

}  // namespace vesk::main

/*
 * Declares a factory that binds web view creation to one host, with the two creators differing
 * only in the flag they pass to make.
 */
#pragma once

#include "runtime/services/WebViewFactory.h"

namespace runtime::host {
class HostContext;
}

namespace runtime::services {

// Makes GtkWebViews over a host's overlay.
class GtkWebViewFactory : public WebViewFactory {
 public:
  explicit GtkWebViewFactory(host::HostContext& host) : host_(host) {}
  std::shared_ptr<WebView> create() override;
  std::shared_ptr<WebView> createEphemeral() override;

 private:
  std::shared_ptr<WebView> make(bool ephemeral);
  // Held by reference, so the host must outlive the factory.
  host::HostContext& host_;
};

}  // namespace runtime::services

#pragma once

#include <memory>

#include "runtime/services/WebView.h"

namespace runtime::services {

// Makes the web views of the run (the app creates several).
class WebViewFactory {
 public:
  virtual ~WebViewFactory() = default;
  virtual std::shared_ptr<WebView> create() = 0;
  // A view that keeps nothing of its pages on disk (logins); where views keep nothing anyway,
  // a plain one.
  virtual std::shared_ptr<WebView> createEphemeral() { return create(); }
};

}  // namespace runtime::services

#pragma once

#include <memory>

#include "runtime/services/WebView.h"

namespace runtime::services {

// Makes the web views of the run (the app creates several).
class WebViewFactory {
 public:
  virtual ~WebViewFactory() = default;
  virtual std::shared_ptr<WebView> create() = 0;
};

}  // namespace runtime::services

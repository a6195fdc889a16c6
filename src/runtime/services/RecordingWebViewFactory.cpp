/*
 * Shares ownership of each view with the caller, so views live at least as long as the factory's
 * list.
 */
#include "runtime/services/RecordingWebViewFactory.h"

namespace runtime::services {

std::shared_ptr<WebView> RecordingWebViewFactory::create() {
  auto view = std::make_shared<RecordingWebView>(loop_);
  created_.push_back(view);
  return view;
}

}  // namespace runtime::services

#pragma once

#include <memory>
#include <vector>

#include "runtime/core/MainLoop.h"
#include "runtime/services/RecordingWebView.h"
#include "runtime/services/WebViewFactory.h"

namespace runtime::services {

// Makes RecordingWebViews and keeps every one it made, for the test to drive.
class RecordingWebViewFactory : public WebViewFactory {
 public:
  explicit RecordingWebViewFactory(core::MainLoop& loop) : loop_(loop) {}
  std::shared_ptr<WebView> create() override;
  const std::vector<std::shared_ptr<RecordingWebView>>& created() const { return created_; }
  // The newest view, or null.
  std::shared_ptr<RecordingWebView> last() const { return created_.empty() ? nullptr : created_.back(); }

 private:
  core::MainLoop& loop_;
  std::vector<std::shared_ptr<RecordingWebView>> created_;
};

}  // namespace runtime::services

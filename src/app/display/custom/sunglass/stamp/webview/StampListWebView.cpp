#include "app/display/custom/sunglass/stamp/webview/StampListWebView.h"

#include "runtime/core/Log.h"

namespace vesk::display::custom::sunglass::stamp::webview {

void StampListWebView::show() { runtime::core::Log::info("StampListWebView show"); }

}  // namespace vesk::display::custom::sunglass::stamp::webview

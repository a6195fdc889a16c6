#pragma once

namespace vesk::display::custom::sunglass::stamp::webview {

// The web page of collaboration sets over the lens editor. Not built yet: show() only notes
// that it was asked for.
class StampListWebView {
 public:
  void show();
};

}  // namespace vesk::display::custom::sunglass::stamp::webview

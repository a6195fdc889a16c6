#pragma once

#include <optional>
#include <stdexcept>

#include "runtime/services/StatusBarStyle.h"

namespace runtime::services {

// There is no status bar here. The stand-in says it is supported only when the app runs as
// iOS (so that branch can be run and tested) and keeps the last style it was given.
class StandInStatusBarStyle : public StatusBarStyle {
 public:
  explicit StandInStatusBarStyle(bool supported) : supported_(supported) {}

  bool isSupported() const override { return supported_; }
  void setStyle(int style) override {
    if (!supported_) throw std::runtime_error("status-bar style is not supported on this system");
    style_ = style;
    ++sets_;
  }

  std::optional<int> style() const { return style_; }
  int timesSet() const { return sets_; }

 private:
  bool supported_;
  std::optional<int> style_;
  int sets_ = 0;
};

}  // namespace runtime::services

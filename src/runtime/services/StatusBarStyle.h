#pragma once

namespace runtime::services {

// The style of the system status bar (iOS light or dark content).
class StatusBarStyle {
 public:
  virtual ~StatusBarStyle() = default;
  virtual bool isSupported() const = 0;
  // Throws std::runtime_error when not supported; callers ignore its errors.
  virtual void setStyle(int style) = 0;
};

}  // namespace runtime::services

#pragma once

#include <string>

#include "runtime/host/LaunchOptions.h"
#include "runtime/services/DeviceInfo.h"

namespace runtime::services {

// The desktop reports the system and device kind that --os and --device name, so the iOS and
// Android branches of the app can run here; the screen is the frame size; the language comes
// from the user's locale.
class HostDeviceInfo : public DeviceInfo {
 public:
  explicit HostDeviceInfo(const host::LaunchOptions& options);

  std::string os() const override { return os_; }
  std::string language() const override { return language_; }
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  int fullScreenWidth() const override { return width_; }
  int fullScreenHeight() const override { return height_; }

  // "ja_JP.UTF-8" -> "ja", "zh_TW" -> "zh-TW", "C" / "POSIX" / "" -> "en".
  static std::string languageTag(const std::string& locale);
  static std::string osText(const std::string& os, const std::string& device);

 private:
  std::string os_;
  std::string language_;
  int width_, height_;
};

}  // namespace runtime::services

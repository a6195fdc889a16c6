#pragma once

#include <string>

namespace runtime::services {

// What the app knows of the device: the operating-system text and the flags taken from it,
// the language, and the screen in device pixels.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  // The operating-system text, e.g. "iPhone OS 17.0 iPad" or "Android 14".
  virtual std::string os() const = 0;
  // The user's language as a short tag: "ja", "en", "zh-CN" ...
  virtual std::string language() const = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  virtual int fullScreenWidth() const = 0;
  virtual int fullScreenHeight() const = 0;

  // Computed from os() the way the app tests it: lower-cased text holding the device names.
  bool isIOS() const;
  bool isIPad() const;
  bool isAndroid() const;
};

}  // namespace runtime::services

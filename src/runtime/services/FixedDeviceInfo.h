/*
 * Answers each device query from a plain public field, so a changed field shows in the next call.
 */
#pragma once

#include <string>

#include "runtime/services/DeviceInfo.h"

namespace runtime::services {

// Device information that a test sets field by field.
class FixedDeviceInfo : public DeviceInfo {
 public:
  std::string osText = "Linux";
  std::string languageText = "ja";
  // One pair serves both the screen and the full-screen size, so the two are equal here.
  int width = 540, height = 960;

  std::string os() const override { return osText; }
  std::string language() const override { return languageText; }
  int screenWidth() const override { return width; }
  int screenHeight() const override { return height; }
  int fullScreenWidth() const override { return width; }
  int fullScreenHeight() const override { return height; }
};

}  // namespace runtime::services

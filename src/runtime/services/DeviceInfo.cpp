/*
 * Derives the platform flags from the os() text alone, searching it in lower case. The flags can
 * overlap: "iPhone OS 17.0 iPad" makes both isIOS() and isIPad() true.
 */
#include "runtime/services/DeviceInfo.h"

#include <algorithm>
#include <cctype>

namespace runtime::services {

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

bool DeviceInfo::isIOS() const {
  const std::string s = lower(os());
  return s.find("iphone") != std::string::npos || s.find("ipad") != std::string::npos ||
         s.find("ipod") != std::string::npos;
}

bool DeviceInfo::isIPad() const { return lower(os()).find("ipad") != std::string::npos; }

bool DeviceInfo::isAndroid() const { return lower(os()).find("android") != std::string::npos; }

}  // namespace runtime::services

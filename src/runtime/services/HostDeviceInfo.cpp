/*
 * Works out the system name and language once, at construction, from the launch options and GLib's
 * locale list; later queries return the stored values.
 */
#include "runtime/services/HostDeviceInfo.h"

#include <glib.h>
#include <sys/utsname.h>

namespace runtime::services {

HostDeviceInfo::HostDeviceInfo(const host::LaunchOptions& options)
    : os_(osText(options.os, options.device)), width_(options.width), height_(options.height) {
  // GLib lists the names by preference, so the first one decides.
  const gchar* const* names = g_get_language_names();
  language_ = languageTag(names && names[0] ? names[0] : "");
}

std::string HostDeviceInfo::osText(const std::string& os, const std::string& device) {
  const bool tablet = device == "tablet";
  if (os == "ios") return tablet ? "iPhone OS 17.0 iPad13,1" : "iPhone OS 17.0 iPhone14,2";
  if (os == "android") return "Android 14";
  // Any other system name is answered by the running kernel.
  struct utsname u {};
  if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
  return "Linux";
}

std::string HostDeviceInfo::languageTag(const std::string& locale) {
  // Cuts the encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW", which ends as "zh-TW".
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  if (s.empty() || s == "C" || s == "POSIX") return "en";
  auto us = s.find('_');
  std::string lang = s.substr(0, us);
  // Chinese is the one language told apart by region, as the mobile systems do.
  if (lang == "zh" && us != std::string::npos) return "zh-" + s.substr(us + 1);
  return lang;
}

}  // namespace runtime::services

#pragma once

#include <functional>
#include <string>

namespace vesk {

// Every text the app shows, by a three-digit id from "001" to "142". Japanese is the only
// language served; the language is chosen once per run. Never instantiated.
class VeskStr {
 public:
  VeskStr() = delete;

  // Pads the id to three digits ("78" -> "078") and returns its text in the run's language.
  // An id outside the table throws with the message "該当する ID　'<id>' が見つかりませんでした。".
  static std::string getStringById(const std::string& id);

  // The run's language: on first use the device's language if supported, else "ja".
  static const std::string& language();

  // Where the device language comes from (set by start-up; defaults to the process locale).
  static void setDeviceLanguageProvider(std::function<std::string()> provider);
  // Forgets the chosen language (tests).
  static void resetLanguage();
};

}  // namespace vesk

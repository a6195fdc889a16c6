#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace vesk::customorder::ane {

// The bridge's debug lines: "[SDK] " and the format with "{0}", "{1}" ... replaced by the
// parameters in order; a missing parameter prints as "null".
class Logger {
 public:
  static void log(const std::string& messageFormat, std::initializer_list<std::optional<std::string>> params = {});
  static std::string format(const std::string& messageFormat, std::initializer_list<std::optional<std::string>> params);
};

}  // namespace vesk::customorder::ane

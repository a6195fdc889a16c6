/*
 * Builds debug lines by filling numbered placeholders in a format string, then hands the result to
 * the runtime log under a fixed prefix.
 */
#include "app/customorder/ane/Logger.h"

#include <vector>

#include "runtime/core/Log.h"

namespace vesk::customorder::ane {

std::string Logger::format(const std::string& messageFormat, std::initializer_list<std::optional<std::string>> params) {
  const std::vector<std::optional<std::string>> values(params);
  std::string out;
  // One pass over the format, so a value that itself holds "{1}" is printed as it is.
  for (std::size_t i = 0; i < messageFormat.size(); ++i) {
    if (messageFormat[i] == '{') {
      std::size_t j = i + 1;
      while (j < messageFormat.size() && messageFormat[j] >= '0' && messageFormat[j] <= '9') ++j;
      if (j > i + 1 && j < messageFormat.size() && messageFormat[j] == '}') {
        const std::size_t index = std::stoul(messageFormat.substr(i + 1, j - i - 1));
        // Only an index within the parameters is replaced; otherwise the braces are copied as
        // plain text. With the single parameter "x", "{0} {1}" gives "x {1}", while an empty
        // optional prints as null.
        if (index < values.size()) {
          out += values[index] ? *values[index] : "null";
          i = j;
          continue;
        }
      }
    }
    out.push_back(messageFormat[i]);
  }
  return out;
}

void Logger::log(const std::string& messageFormat, std::initializer_list<std::optional<std::string>> params) {
  runtime::core::Log::debug("[SDK] " + format(messageFormat, params));
}

}  // namespace vesk::customorder::ane

#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::customorder::ane {

// What of a request or reply may reach a log line: the structure, operation data and result
// codes stay, the values of personal keys (names, addresses, phone, mail, birth date,
// prescription, settlement form) and of the application key are replaced by a mask.
class LogMask {
 public:
  static constexpr const char* MASK = "***";

  static bool isPersonalKey(const std::string& key);
  static nlohmann::ordered_json mask(const nlohmann::ordered_json& value);
  // A JSON text masked; a text that is not JSON is not logged at all (it may be anything).
  static std::optional<std::string> maskText(const std::optional<std::string>& text);
};

}  // namespace vesk::customorder::ane

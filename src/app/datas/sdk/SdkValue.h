#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::datas::sdk {

// Value conversions shared by the records: texts as the pages hold them, numbers as the
// service wants them.
class SdkValue {
 public:
  using Json = nlohmann::ordered_json;

  SdkValue() = delete;

  // The integer of a text's leading digits (sign allowed); 0 when there are none.
  static long long integerOf(const std::string& text);
  // The number of a text; an empty or unreadable text gives 0. Whole numbers come out as
  // integers, so "3" travels as 3.
  static Json numberOf(const std::string& text);
  // An unset text as JSON null.
  static Json textOrNull(const std::optional<std::string>& text);
  // A JSON value as text: texts as they are, numbers and Booleans printed, null and absent as
  // nullopt.
  static std::optional<std::string> textOf(const Json& value);
  // A number of a reply as the unsigned 32-bit amount the records hold (fraction dropped).
  static std::uint32_t amountOf(const Json& value);
  static std::uint32_t amountOf(double value);
  // A number of a reply as a real; a text holding a number is read, anything else gives 0.
  static double realOf(const Json& value);
};

}  // namespace vesk::datas::sdk

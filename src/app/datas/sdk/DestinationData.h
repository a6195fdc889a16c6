#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::datas::sdk {

// The delivery address of an order.
class DestinationData {
 public:
  using Json = nlohmann::ordered_json;
  using Field = std::optional<std::string> DestinationData::*;

  std::optional<std::string> lastName, firstName, lastKanaName, firstKanaName, sex, birthyear, birthmonth, birthday,
      zipCode1, zipCode2, province, locality, tel1, tel2, tel3, mail, notes;

  // The seventeen keys in the order the service and pages use.
  static const std::array<std::pair<const char*, Field>, 17>& fields();

  // Copies the seventeen keys of value; a missing key leaves its field as it is.
  void fromObject(const Json& value);
  // Every key; an empty or unset field as null.
  Json toObject() const;
};

}  // namespace vesk::datas::sdk

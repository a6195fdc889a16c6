#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::datas::sdk {

// The prescription values inside a customer profile.
class UserOptionData {
 public:
  using Json = nlohmann::ordered_json;
  using Field = std::optional<std::string> UserOptionData::*;

  std::optional<std::string> focus, focusName, leftSph, leftCyl, leftAxis, leftPd, rightSph, rightCyl, rightAxis,
      rightPd;

  static const std::array<std::pair<const char*, Field>, 10>& fields();

  // Copies each key of obj that names a field; other keys are skipped.
  explicit UserOptionData(const Json& obj = nullptr);
  // The ten keys; unset as "".
  Json toObject() const;
};

}  // namespace vesk::datas::sdk

/*
 * Converts the prescription values to and from JSON through one table of key and member pointer,
 * which the constructor and toObject() both walk, so the two cannot disagree on a key's name.
 */
#include "app/datas/sdk/UserOptionData.h"

#include "app/datas/sdk/SdkValue.h"

namespace vesk::datas::sdk {

const std::array<std::pair<const char*, UserOptionData::Field>, 10>& UserOptionData::fields() {
  static const std::array<std::pair<const char*, Field>, 10> f = {{
      {"focus", &UserOptionData::focus},       {"focusName", &UserOptionData::focusName},
      {"leftSph", &UserOptionData::leftSph},   {"leftCyl", &UserOptionData::leftCyl},
      {"leftAxis", &UserOptionData::leftAxis}, {"leftPd", &UserOptionData::leftPd},
      {"rightSph", &UserOptionData::rightSph}, {"rightCyl", &UserOptionData::rightCyl},
      {"rightAxis", &UserOptionData::rightAxis}, {"rightPd", &UserOptionData::rightPd},
  }};
  return f;
}

UserOptionData::UserOptionData(const Json& obj) {
  // Null, the default argument, is not an object and leaves every value unset.
  if (!obj.is_object()) return;
  for (const auto& [key, field] : fields())
    if (obj.contains(key)) this->*field = SdkValue::textOf(obj[key]);
}

UserOptionData::Json UserOptionData::toObject() const {
  Json out = Json::object();
  // ordered_json keeps insertion order, so the table's order is also the order of the keys
  // written.
  for (const auto& [key, field] : fields()) out[key] = (this->*field).value_or("");
  return out;
}

}  // namespace vesk::datas::sdk

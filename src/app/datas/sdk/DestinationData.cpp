/*
 * Reads and writes a delivery address as JSON by walking one table that pairs a key with a pointer
 * to the member holding its text. fromObject and toObject share the table, so a row added there
 * takes effect in both directions, and its order is the key order of the output, because
 * ordered_json keeps insertion order.
 */
#include "app/datas/sdk/DestinationData.h"

#include "app/datas/sdk/SdkValue.h"

namespace vesk::datas::sdk {

const std::array<std::pair<const char*, DestinationData::Field>, 17>& DestinationData::fields() {
  static const std::array<std::pair<const char*, Field>, 17> f = {{
      {"lastName", &DestinationData::lastName},       {"firstName", &DestinationData::firstName},
      {"lastKanaName", &DestinationData::lastKanaName}, {"firstKanaName", &DestinationData::firstKanaName},
      {"sex", &DestinationData::sex},                 {"birthyear", &DestinationData::birthyear},
      {"birthmonth", &DestinationData::birthmonth},   {"birthday", &DestinationData::birthday},
      {"zipCode1", &DestinationData::zipCode1},       {"zipCode2", &DestinationData::zipCode2},
      {"province", &DestinationData::province},       {"locality", &DestinationData::locality},
      {"tel1", &DestinationData::tel1},               {"tel2", &DestinationData::tel2},
      {"tel3", &DestinationData::tel3},               {"mail", &DestinationData::mail},
      {"notes", &DestinationData::notes},
  }};
  return f;
}

void DestinationData::fromObject(const Json& value) {
  if (!value.is_object()) return;
  // A key present with null unsets its field, unlike an absent key; a number such as 5 is stored
  // as the text "5".
  for (const auto& [key, field] : fields())
    if (value.contains(key)) this->*field = SdkValue::textOf(value[key]);
}

DestinationData::Json DestinationData::toObject() const {
  Json out = Json::object();
  for (const auto& [key, field] : fields()) {
    const auto& v = this->*field;
    out[key] = (v && !v->empty()) ? Json(*v) : Json();
  }
  return out;
}

}  // namespace vesk::datas::sdk

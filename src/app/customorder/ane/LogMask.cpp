/*
 * Prepares JSON for log lines: maskText parses a text, mask walks the resulting tree and rebuilds
 * it, and isPersonalKey decides by exact key name which members are hidden.
 */
#include "app/customorder/ane/LogMask.h"

#include <set>

namespace vesk::customorder::ane {

bool LogMask::isPersonalKey(const std::string& key) {
  static const std::set<std::string> keys = {
      "applicationKey", "lastName",  "firstName", "lastKanaName", "firstKanaName", "sex",      "birthyear",
      "birthmonth",     "birthday",  "zipCode1",  "zipCode2",     "province",      "locality", "tel1",
      "tel2",           "tel3",      "mail",      "notes",        "address",       "userName", "userImageUrl",
      "focus",          "focusName", "power",     "leftSph",      "leftCyl",       "leftAxis", "leftPd",
      "rightSph",       "rightCyl",  "rightAxis", "rightPd",      "formParams"};
  return keys.count(key) > 0;
}

nlohmann::ordered_json LogMask::mask(const nlohmann::ordered_json& value) {
  if (value.is_object()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A personal key hides its whole value, nested objects included, while null stays visible:
    // {"sex":null,"tel1":"5"} becomes {"sex":null,"tel1":"***"}.
    for (auto it = value.begin(); it != value.end(); ++it)
      out[it.key()] = (isPersonalKey(it.key()) && !it->is_null()) ? nlohmann::ordered_json(MASK) : mask(*it);
    return out;
  }
  if (value.is_array()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& v : value) out.push_back(mask(v));
    return out;
  }
  return value;
}

std::optional<std::string> LogMask::maskText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // With exceptions turned off, malformed input yields a discarded value instead of a throw, so
  // only its byte count reaches the log.
  auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    std::string out = "(";
    out += std::to_string(text->size());
    out += " bytes, not JSON)";
    return out;
  }
  return mask(parsed).dump();
}

}  // namespace vesk::customorder::ane

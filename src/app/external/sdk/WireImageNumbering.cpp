/*
 * Translates image numbers between the app and the server, building the path keys of requests and
 * reading the address keys of replies. Both eyeglass requests and replies go through swap, so one
 * table serves both directions.
 */
#include "app/external/sdk/WireImageNumbering.h"

#include <stdexcept>

namespace vesk::external::sdk {

int WireImageNumbering::swap(int number) {
  switch (number) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    case 5: return 6;
    case 6: return 5;
    case 7: return 7;
    default: throw std::out_of_range("WireImageNumbering::swap: no image " + std::to_string(number));
  }
}

WireImageNumbering::Json WireImageNumbering::eyeglassPaths(const std::string& prefix,
                                                          const std::array<std::string, 7>& appImages) {
  Json out = Json::object();
  for (int wire = 1; wire <= 7; ++wire)
    out[prefix + std::to_string(wire) + "Path"] = appImages[static_cast<std::size_t>(swap(wire) - 1)];
  return out;
}

WireImageNumbering::Json WireImageNumbering::sunglassPaths(const std::string& prefix, const std::string& previewA,
                                                          const std::string& previewB, const std::string& lens,
                                                          const std::string& texture) {
  Json out = Json::object();
  out[prefix + "1Path"] = previewB;
  out[prefix + "2Path"] = previewA;
  // The lens keeps number 3 here instead of going through swap; only the two previews trade
  // places.
  out[prefix + "3Path"] = lens;
  out[prefix + "7Path"] = texture;
  return out;
}

std::array<std::string, 7> WireImageNumbering::appImagesOf(const Json& reply, const std::string& prefix,
                                                           const std::string& suffix) {
  std::array<std::string, 7> out;
  for (int app = 1; app <= 7; ++app) {
    const std::string key = prefix + std::to_string(swap(app)) + suffix;
    // A null or other non-string value is skipped like a missing key, because get<std::string>()
    // would throw on it. App image 1 is read from prefix + "2" + suffix.
    if (reply.is_object() && reply.contains(key) && reply[key].is_string())
      out[static_cast<std::size_t>(app - 1)] = reply[key].get<std::string>();
  }
  return out;
}

}  // namespace vesk::external::sdk

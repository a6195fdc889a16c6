#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::external::sdk {

// The app numbers a design's images 1 preview A, 2 preview B, 3 inner left, 4 inner right,
// 5 outer left, 6 outer right, 7 texture (sunglass: 3 is the lens print); the server swaps
// each pair: 1 and 2, 3 and 4, 5 and 6, and keeps 7. The swap is its own inverse, so the
// same routine turns replies back into the app's numbering.
class WireImageNumbering {
 public:
  using Json = nlohmann::ordered_json;

  WireImageNumbering() = delete;

  // The number on the other side (1..7); throws std::out_of_range for any other number.
  static int swap(int number);

  // prefix + n + "Path" for n = 1..7 in wire numbering, from the seven app images.
  static Json eyeglassPaths(const std::string& prefix, const std::array<std::string, 7>& appImages);
  // prefix + n + "Path" for the wire numbers 1, 2, 3 and 7 of a sunglass design.
  static Json sunglassPaths(const std::string& prefix, const std::string& previewA, const std::string& previewB,
                            const std::string& lens, const std::string& texture);
  // The seven image addresses of a reply (prefix + n + suffix, wire numbering) in app
  // numbering; a missing key gives "".
  static std::array<std::string, 7> appImagesOf(const Json& reply, const std::string& prefix,
                                                const std::string& suffix = "Url");
};

}  // namespace vesk::external::sdk

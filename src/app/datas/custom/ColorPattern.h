#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vesk::datas::custom {

// The 24 named four-colour sets of the texture tool and the palettes, and the 51 single
// colours of the colour picker, in panel order. Colours are 0xRRGGBB.
class ColorPattern {
 public:
  static constexpr const char* MONOCHROME = "monochrome";
  static constexpr const char* ENNUI = "ennui";
  static constexpr const char* BEACH = "beach";
  static constexpr const char* FOREST = "forest";
  static constexpr const char* EARTH = "earth";
  static constexpr const char* BLUEBERRY = "blueberry";
  static constexpr const char* INDIGO = "indigo";
  static constexpr const char* NIGHT = "night";
  static constexpr const char* MINT = "mint";
  static constexpr const char* CANDY = "candy";
  static constexpr const char* MILITARY = "military";
  static constexpr const char* TOY = "toy";
  static constexpr const char* SWEDEN = "sweden";
  static constexpr const char* GIRLY = "girly";
  static constexpr const char* BOY = "boy";
  static constexpr const char* ROCK = "rock";
  static constexpr const char* CARMEL = "carmel";
  static constexpr const char* RELAX = "relax";
  static constexpr const char* ORIENTAL = "oriental";
  static constexpr const char* CHRISTMAS = "christmas";
  static constexpr const char* COFFEE = "coffee";
  static constexpr const char* STRAWBERRY = "strawberry";
  static constexpr const char* SUNSET = "sunset";
  static constexpr const char* VINTAGE = "vintage";

  ColorPattern() = delete;

  // A new list on every call.
  static std::vector<std::string> patternNameList();
  // -1 for a name not in the table (names compare exactly).
  static int getIndexByPattern(const std::string& pattern);
  // The set's four colours in stored order, a new list on every call; ArgumentError without a
  // message for a name not in the table.
  static std::vector<std::uint32_t> getPattern(const std::string& name);
  static std::vector<std::uint32_t> getTextColors();
  static std::string getPatternNameListByRandom();
};

}  // namespace vesk::datas::custom

#pragma once

#include <string>
#include <vector>

#include "runtime/artwork/ArtworkClip.h"

namespace vesk::datas::custom {

// The twelve stamp shapes of the stamp brush in the order the pickers, the tool-bar icons and
// the default stamp use. Each shape is an artwork clip whose origin lands on the finger.
class StampPattern {
 public:
  static constexpr const char* DOT = "dot";
  static constexpr const char* SQUARE = "square";
  static constexpr const char* STAR = "star";
  static constexpr const char* SNOW = "snow";
  static constexpr const char* LEAF = "leaf";
  static constexpr const char* GEOMETRY = "geometry";
  static constexpr const char* NOISE = "noise";
  static constexpr const char* BUTTERFLY = "butterfly";
  static constexpr const char* THUNDERBOLT = "thunderbolt";
  static constexpr const char* FLOWER = "flower";
  static constexpr const char* SPLASH = "splash";
  static constexpr const char* STICK = "stick";

  StampPattern() = delete;

  // A new list on every call.
  static std::vector<std::string> getStampList();
  static int getIndexByName(const std::string& name);
  // "" outside the list.
  static std::string getNameByIndex(int index);
  // A new clip of the shape; a name outside the list gives a "dot" clip.
  static runtime::artwork::ArtworkClipPtr getStampByName(const std::string& name);
  static runtime::artwork::ArtworkClipPtr getStampByIndex(int index);
};

}  // namespace vesk::datas::custom

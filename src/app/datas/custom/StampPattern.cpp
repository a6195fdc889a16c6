/*
 * Serves the stamp shapes from one ordered array, so list, index and name lookups agree on
 * positions. An index is turned into a name and the name into an artwork symbol; a clip request
 * outside the list ends as a "dot" clip, not an error.
 */
#include "app/datas/custom/StampPattern.h"

#include <array>
#include <map>

#include "runtime/artwork/ArtworkLibrary.h"

namespace vesk::datas::custom {

namespace {

constexpr std::array<const char*, 12> kStamps{
    StampPattern::DOT,   StampPattern::SQUARE,    StampPattern::STAR,        StampPattern::SNOW,
    StampPattern::LEAF,  StampPattern::GEOMETRY,  StampPattern::NOISE,       StampPattern::BUTTERFLY,
    StampPattern::THUNDERBOLT, StampPattern::FLOWER, StampPattern::SPLASH, StampPattern::STICK};

}  // namespace

std::vector<std::string> StampPattern::getStampList() { return {kStamps.begin(), kStamps.end()}; }

int StampPattern::getIndexByName(const std::string& name) {
  for (std::size_t i = 0; i < kStamps.size(); ++i)
    if (name == kStamps[i]) return static_cast<int>(i);
  return -1;
}

std::string StampPattern::getNameByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kStamps.size())) return "";
  return kStamps[static_cast<std::size_t>(index)];
}

runtime::artwork::ArtworkClipPtr StampPattern::getStampByName(const std::string& name) {
  // Built on the first call.
  static const std::map<std::string, std::string> classes = [] {
    std::map<std::string, std::string> out;
    for (const char* stamp : kStamps) out[stamp] = std::string("Stamp_") + stamp;
    return out;
  }();
  const auto it = classes.find(name);
  // DOT has to stay in kStamps: at() throws when the fallback key is missing.
  return runtime::artwork::ArtworkLibrary::instance().create(it != classes.end() ? it->second : classes.at(DOT));
}

// Index 2 becomes "star" and then the symbol "Stamp_star"; -1 or 12 becomes "", which is no key,
// and so yields the dot clip.
runtime::artwork::ArtworkClipPtr StampPattern::getStampByIndex(int index) {
  return getStampByName(getNameByIndex(index));
}

}  // namespace vesk::datas::custom

/*
 * Looks up textures in one constant table that ties a name to its artwork symbol and fill rule.
 * Names and indexes both resolve to a row of that table, so its order defines the indexes. Lookups
 * for a symbol, a fill or a clip go through byName, which turns an unknown name into an
 * ArgumentError; only getIndexByName reports a miss by its return value.
 */
#include "app/datas/custom/TexturePattern.h"

#include <array>

#include "app/framework/utils/ArgumentError.h"
#include "runtime/artwork/ArtworkLibrary.h"

namespace vesk::datas::custom {

namespace {

using Fill = TexturePattern::Fill;

struct Texture {
  const char* name;
  const char* artwork;
  Fill fill;
};

// Row position is the public index, so moving a row changes what a given index means: "vsk_11" is
// 0, "aloha" is 8, and "vsk_09" is 38, ahead of "vsk_07" at 39. Change the array size together
// with the rows; a size larger than the row count would compile and leave entries with a null
// name, which the string comparison in getIndexByName cannot handle.
constexpr std::array<Texture, 42> kTextures{{
    {TexturePattern::VESK_11, "VeskTex11", Fill::TwoHigh},
    {TexturePattern::VESK_12, "VeskTex12", Fill::OneHigh},
    {TexturePattern::VESK_13, "VeskTex13", Fill::TwoHigh},
    {TexturePattern::VESK_14, "VeskTex14", Fill::TwoHigh},
    {TexturePattern::VESK_15, "VeskTex15", Fill::TwoHigh},
    {TexturePattern::VESK_16, "VeskTex16", Fill::TwoHigh},
    {TexturePattern::VESK_17, "VeskTex17", Fill::TwoHigh},
    {TexturePattern::VESK_18, "VeskTex18", Fill::TwoHigh},
    {TexturePattern::ALOHA, "Aloha", Fill::TwoHigh},
    {TexturePattern::AMERICA, "America", Fill::Single},
    {TexturePattern::ANIMAL, "Animal", Fill::TwoHigh},
    {TexturePattern::ARGYLE, "Argyle", Fill::TwoHigh},
    {TexturePattern::BLOCK, "Block", Fill::TwoHigh},
    {TexturePattern::CAMOUFLAGE, "Camouflage", Fill::TwoHigh},
    {TexturePattern::CYBAR, "Cyber", Fill::TwoHigh},
    {TexturePattern::DOT, "Dot", Fill::TwoHigh},
    {TexturePattern::FENCE, "Fence", Fill::TwoHigh},
    {TexturePattern::FLOWER, "Flower", Fill::TwoHigh},
    {TexturePattern::FRUIT, "Fruit", Fill::TwoHigh},
    {TexturePattern::HONEY, "Honey", Fill::TwoHigh},
    {TexturePattern::HOUNDSTOOTH, "Houndstooth", Fill::TwoHigh},
    {TexturePattern::JAPAN, "Japan", Fill::TwoHigh},
    {TexturePattern::NATIVE, "Native", Fill::TwoHigh},
    {TexturePattern::NODIC, "Nordic", Fill::OneHigh},
    {TexturePattern::PAISLEY, "Paisley", Fill::TwoHigh},
    {TexturePattern::REGIMENTAL, "Regimental", Fill::OneHigh},
    {TexturePattern::SKULL, "Skull", Fill::TwoHigh},
    {TexturePattern::SPLASH, "Splash", Fill::OneHigh},
    {TexturePattern::STAR, "Star", Fill::TwoHigh},
    {TexturePattern::STRIPE, "Stripe", Fill::OneHigh},
    {TexturePattern::TARTAN, "Tartan", Fill::TwoHigh},
    {TexturePattern::TRUMP, "Trump", Fill::TwoHigh},
    {TexturePattern::VESK_01, "VeskTex01", Fill::TwoHigh},
    {TexturePattern::VESK_02, "VeskTex02", Fill::OneHigh},
    {TexturePattern::VESK_03, "VeskTex03", Fill::OneHigh},
    {TexturePattern::VESK_04, "VeskTex04", Fill::OneHigh},
    {TexturePattern::VESK_05, "VeskTex05", Fill::TwoHigh},
    {TexturePattern::VESK_06, "VeskTex06", Fill::TwoHigh},
    {TexturePattern::VESK_09, "VeskTex09", Fill::TwoHigh},
    {TexturePattern::VESK_07, "VeskTex07", Fill::TwoHigh},
    {TexturePattern::VESK_08, "VeskTex08", Fill::TwoHigh},
    {TexturePattern::VESK_10, "VeskTex10", Fill::TwoHigh},
}};

// Returns a reference into the constant table, so it stays valid for the whole run.
const Texture& byName(const std::string& name) {
  const int index = TexturePattern::getIndexByName(name);
  if (index < 0) throw framework::utils::ArgumentError(name);
  return kTextures[static_cast<std::size_t>(index)];
}

}  // namespace

const std::vector<std::string>& TexturePattern::patternNameList() {
  // Filled from the table once, on the first call, so position i holds the same name that
  // getNameByIndex(i) returns.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& t : kTextures) out.emplace_back(t.name);
    return out;
  }();
  return names;
}

int TexturePattern::getIndexByName(const std::string& name) {
  // The match is exact and case-sensitive: "america" gives 9, while its artwork symbol "America"
  // gives -1.
  for (std::size_t i = 0; i < kTextures.size(); ++i)
    if (name == kTextures[i].name) return static_cast<int>(i);
  return -1;
}

std::string TexturePattern::getNameByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kTextures.size()))
    throw framework::utils::ArgumentError("texture index " + std::to_string(index));
  return kTextures[static_cast<std::size_t>(index)].name;
}

std::string TexturePattern::getClassByName(const std::string& name) { return byName(name).artwork; }

TexturePattern::Fill TexturePattern::getFillByName(const std::string& name) { return byName(name).fill; }

runtime::artwork::ArtworkClipPtr TexturePattern::getAssetByName(const std::string& name) {
  return runtime::artwork::ArtworkLibrary::instance().create(byName(name).artwork);
}

// Goes from index to name and back to the row, which works because the names are unique: 9 gives
// "america" and then the symbol "America". An index out of range throws in getNameByIndex before
// any clip is requested.
runtime::artwork::ArtworkClipPtr TexturePattern::getAssetByIndex(int index) {
  return getAssetByName(getNameByIndex(index));
}

}  // namespace vesk::datas::custom

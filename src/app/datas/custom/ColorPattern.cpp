/*
 * Serves fixed colour tables: named sets of four colours, found by name or position, and a
 * separate flat list of single colours. The name lookups and the random pick all work on the same
 * table, so its order defines the indices callers see. Results are returned as new containers,
 * which a caller may change without touching the tables.
 */
#include "app/datas/custom/ColorPattern.h"

#include <array>
#include <random>

#include "app/framework/utils/ArgumentError.h"

namespace vesk::datas::custom {

namespace {

struct Set {
  const char* name;
  std::array<std::uint32_t, 4> colors;
};

// The position in this table is the index getIndexByPattern returns, so inserting a set in the
// middle shifts the ones after it. The size must equal the number of rows: a spare row would carry
// a null name, which cannot be compared with a string.
constexpr std::array<Set, 24> kSets{{
    {ColorPattern::MONOCHROME, {0x040000, 0x555555, 0x898988, 0xFEFEFE}},
    {ColorPattern::ENNUI, {0x3C3D3D, 0x666666, 0xC1C0C0, 0xE4E4E3}},
    {ColorPattern::BEACH, {0x7F6A4D, 0x6BBDB8, 0xFAEDD6, 0xBAD6DA}},
    {ColorPattern::FOREST, {0x0F3319, 0x29522A, 0x5C9652, 0xB1D8AA}},
    {ColorPattern::EARTH, {0x33270F, 0x685346, 0x77705E, 0xFAEDD6}},
    {ColorPattern::BLUEBERRY, {0x2C2D57, 0x7B3E6C, 0xA8A5B8, 0xE4E4E3}},
    {ColorPattern::INDIGO, {0x24395A, 0x1F4B8D, 0x1F5CA2, 0x4F93C0}},
    {ColorPattern::NIGHT, {0x040000, 0x2C2D57, 0x1F4B8D, 0x7B3E6C}},
    {ColorPattern::MINT, {0x33270F, 0x6BBDB8, 0x685346, 0xBFDFD0}},
    {ColorPattern::CANDY, {0xBFDFD0, 0xEAB7D3, 0xBAD6DA, 0xEEE9B2}},
    {ColorPattern::MILITARY, {0x0F3319, 0x514138, 0x656C39, 0x958150}},
    {ColorPattern::TOY, {0xD1141D, 0xA8BD1B, 0xE29CC0, 0xEAC232}},
    {ColorPattern::SWEDEN, {0x1F4B8D, 0xEAC232, 0x546999, 0xA5BADE}},
    {ColorPattern::GIRLY, {0x040000, 0xE29CC0, 0xEAB7D3, 0xF8EBF3}},
    {ColorPattern::BOY, {0x0A132E, 0x29522A, 0x003B63, 0x5C9652}},
    {ColorPattern::ROCK, {0x040000, 0x5D0D11, 0xD1141D, 0xFEFEFE}},
    {ColorPattern::CARMEL, {0x514138, 0xB56C1E, 0x7F6A4D, 0xCD9A35}},
    {ColorPattern::RELAX, {0x3C3D3D, 0x7BA79E, 0xF09C8B, 0xBAD6DA}},
    {ColorPattern::ORIENTAL, {0x2E0217, 0x003B63, 0x5D0D11, 0xF08C3B}},
    {ColorPattern::CHRISTMAS, {0x29522A, 0xD1141D, 0xEAC232, 0xFEFEFE}},
    {ColorPattern::COFFEE, {0x33270F, 0x29522A, 0xB56C1E, 0xFAEDD6}},
    {ColorPattern::STRAWBERRY, {0xB4312E, 0xD84B46, 0xF09C8B, 0xF8EBF3}},
    {ColorPattern::SUNSET, {0x3C3253, 0xB4312E, 0x6B5E94, 0xF08C3B}},
    {ColorPattern::VINTAGE, {0x685346, 0x7BA79E, 0xA9C09D, 0xEEE9B2}},
}};

// These values are close to the set colours but often not equal, as 0x3C3D3E here against 0x3C3D3D
// in the sets, so an exact search for a set colour may find nothing.
constexpr std::array<std::uint32_t, 51> kTextColors{
    0x000000, 0x3C3D3E, 0x666767, 0x8A8A89, 0xE4E4E3, 0xFFFFFF, 0x7F6B4E, 0x6BBDB9, 0xF9EDD6, 0xBAD6DA, 0x12341A,
    0x27532A, 0x5B9752, 0xB1D8AA, 0x34270F, 0x685347, 0x76705F, 0x2D2E57, 0x7C3F6C, 0xA8A5B8, 0x214B8E, 0xBFDFCF,
    0xEAB7D3, 0xEEE8B2, 0x514139, 0x656C3A, 0x958251, 0xD2131E, 0xA8BE19, 0xE29DC0, 0xEAC232, 0x546A9A, 0xA5BADE,
    0xF8EBF3, 0x0A142F, 0x063B64, 0x5E0C11, 0xB66C1E, 0xCD9A35, 0x7BA89E, 0xF09C8B, 0x2F0517, 0xF18C3B, 0xB4302F,
    0xD84B47, 0x3C3253, 0x6C5F95, 0xA9C09E, 0x223A5A, 0x1F5DA2, 0x4F93C0};

}  // namespace

std::vector<std::string> ColorPattern::patternNameList() {
  std::vector<std::string> names;
  for (const auto& s : kSets) names.emplace_back(s.name);
  return names;
}

int ColorPattern::getIndexByPattern(const std::string& pattern) {
  for (std::size_t i = 0; i < kSets.size(); ++i)
    if (pattern == kSets[i].name) return static_cast<int>(i);
  return -1;
}

std::vector<std::uint32_t> ColorPattern::getPattern(const std::string& name) {
  const int index = getIndexByPattern(name);
  // The check must precede the cast below, which would turn -1 into a huge index. For "beach" the
  // index is 2.
  if (index < 0) throw framework::utils::ArgumentError();
  const auto& c = kSets[static_cast<std::size_t>(index)].colors;
  return {c.begin(), c.end()};
}

std::vector<std::uint32_t> ColorPattern::getTextColors() { return {kTextColors.begin(), kTextColors.end()}; }

// Returns one name, not a list. The generator is seeded once and keeps its state between calls;
// the same name may come twice running.
std::string ColorPattern::getPatternNameListByRandom() {
  static std::mt19937 random{std::random_device{}()};
  // Both bounds are inclusive, hence the minus one: 24 sets give 0 to 23.
  std::uniform_int_distribution<std::size_t> pick(0, kSets.size() - 1);
  return kSets[pick(random)].name;
}

}  // namespace vesk::datas::custom

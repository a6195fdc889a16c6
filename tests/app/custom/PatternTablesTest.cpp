// The colour-set, texture and stamp tables and the artwork they name.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/datas/custom/ColorPattern.h"
#include "app/datas/custom/StampPattern.h"
#include "app/datas/custom/TexturePattern.h"
#include "app/framework/utils/ArgumentError.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::testing {
namespace {

using datas::custom::ColorPattern;
using datas::custom::StampPattern;
using datas::custom::TexturePattern;
using framework::utils::ArgumentError;
using runtime::bitmap::BitmapData;

// The library instance is shared, so its folder is pointed at the artwork in the source tree
// before a test body asks a table for a clip.
class PatternTablesTest : public ::testing::Test {
 protected:
  PatternTablesTest() {
    runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
  }
};

TEST_F(PatternTablesTest, ColourSetsAreCopiesComparedExactly) {
  const std::vector<std::uint32_t> mono{0x040000, 0x555555, 0x898988, 0xFEFEFE};
  auto a = ColorPattern::getPattern("monochrome");
  EXPECT_EQ(a, mono);
  // Changing this result and then asking again, this time through the constant, shows that the
  // caller got a copy and the table kept its first colour.
  a[0] = 0x123456;
  EXPECT_EQ(ColorPattern::getPattern(ColorPattern::MONOCHROME), mono);
  // Names are matched by exact case and spelling: the table's own key is "carmel", so the usual
  // spelling "caramel" has to throw.
  for (const std::string bad : {"", "Monochrome", "caramel"})
    EXPECT_THROW(ColorPattern::getPattern(bad), ArgumentError) << bad;
  try {
    ColorPattern::getPattern("Monochrome");
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "");
  }
  EXPECT_EQ(ColorPattern::CARMEL, std::string("carmel"));
  // Positions run from 0 to 23 here, so "vintage" is the last of the 24. An unknown name gives -1
  // from this lookup, while getPattern throws for it.
  EXPECT_EQ(ColorPattern::getIndexByPattern("carmel"), 16);
  EXPECT_EQ(ColorPattern::getIndexByPattern("vintage"), 23);
  EXPECT_EQ(ColorPattern::getIndexByPattern("Vintage"), -1);

  auto names = ColorPattern::patternNameList();
  ASSERT_EQ(names.size(), 24u);
  // Emptying the returned list must not reach the table, which the next call shows by still
  // starting with "monochrome".
  names.clear();
  EXPECT_EQ(ColorPattern::patternNameList().front(), "monochrome");
  // Every set colour gets tinted: none is pure white.
  for (const auto& name : ColorPattern::patternNameList())
    for (auto c : ColorPattern::getPattern(name)) EXPECT_NE(c, 0xFFFFFFu) << name;
  // The name differs from run to run, so the test can only ask that it is found in the table.
  EXPECT_EQ(ColorPattern::getIndexByPattern(ColorPattern::getPatternNameListByRandom()) >= 0, true);

  const auto text = ColorPattern::getTextColors();
  ASSERT_EQ(text.size(), 51u);
  EXPECT_EQ(text[0], 0x000000u);
  EXPECT_EQ(text[5], 0xFFFFFFu);
  EXPECT_EQ(text[7], 0x6BBDB9u);  // its own value, not beach's 0x6BBDB8
  EXPECT_EQ(text[50], 0x4F93C0u);
}

TEST_F(PatternTablesTest, TexturesInPanelOrderWithTheirClassesAndFills) {
  const auto& names = TexturePattern::patternNameList();
  ASSERT_EQ(names.size(), 42u);
  // Equal addresses mean that both calls return the same list and not a fresh copy, unlike the
  // colour names above.
  EXPECT_EQ(&names, &TexturePattern::patternNameList());
  struct Row {
    int index;
    const char* name;
    const char* artwork;
    TexturePattern::Fill fill;
  };
  using F = TexturePattern::Fill;
  // The rows sample the panel order, which does not follow the numbers in the names: vsk_09 is at
  // 38, before vsk_07 at 39. Each row goes through the index, name, artwork and fill lookups, so a
  // table shifted by one entry shows up.
  for (const Row& r : {Row{0, "vsk_11", "VeskTex11", F::TwoHigh}, Row{1, "vsk_12", "VeskTex12", F::OneHigh},
                       Row{9, "america", "America", F::Single}, Row{14, "cyber", "Cyber", F::TwoHigh},
                       Row{23, "nordic", "Nordic", F::OneHigh}, Row{31, "trump", "Trump", F::TwoHigh},
                       Row{38, "vsk_09", "VeskTex09", F::TwoHigh}, Row{39, "vsk_07", "VeskTex07", F::TwoHigh},
                       Row{41, "vsk_10", "VeskTex10", F::TwoHigh}}) {
    EXPECT_EQ(TexturePattern::getNameByIndex(r.index), r.name);
    EXPECT_EQ(TexturePattern::getIndexByName(r.name), r.index);
    EXPECT_EQ(TexturePattern::getClassByName(r.name), r.artwork);
    EXPECT_EQ(TexturePattern::getFillByName(r.name), r.fill) << r.name;
  }
  // The spelling of the constants differs from their values. The value is the lookup key, so it is
  // the part that must stay unchanged.
  EXPECT_EQ(TexturePattern::CYBAR, std::string("cyber"));
  EXPECT_EQ(TexturePattern::NODIC, std::string("nordic"));
  EXPECT_EQ(TexturePattern::VESK_01, std::string("vsk_01"));
  EXPECT_EQ(TexturePattern::getIndexByName("original_stripe"), -1);
  // With 42 names the last index is 41, so 42 is the first one past the end. An index lookup
  // throws here, whereas an unknown name gave -1.
  EXPECT_THROW(TexturePattern::getNameByIndex(42), ArgumentError);
  EXPECT_THROW(TexturePattern::getNameByIndex(-1), ArgumentError);
  try {
    TexturePattern::getAssetByName("stripes");
    // Without this failure a call that returned normally would skip the catch block and the test
    // would pass.
    ADD_FAILURE() << "a misspelt texture gave a clip";
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "stripes");
  }
}

TEST_F(PatternTablesTest, EveryTextureClipHasAColourLayerAndAWholeOpaqueTile) {
  for (const auto& name : TexturePattern::patternNameList()) {
    SCOPED_TRACE(name);
    auto clip = TexturePattern::getAssetByIndex(TexturePattern::getIndexByName(name));
    ASSERT_TRUE(clip);
    int layers = 0;
    // A clip may lack some of the four colour layers, so the ones present are counted and two are
    // enough.
    for (const char* layer : {"_color0", "_color1", "_color2", "_color3"}) layers += clip->hasChild(layer) ? 1 : 0;
    EXPECT_GE(layers, 2);
    ASSERT_TRUE(clip->hasChild("_mask"));
    // The cast drops a fraction: a mask 99.6 wide gives w = 99, and the last column sampled, 98,
    // still lies within the mask.
    const int w = static_cast<int>(clip->child("_mask")->width());
    const int h = static_cast<int>(clip->child("_mask")->height());
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    if (name == TexturePattern::AMERICA) {
      // For a mask 100 high this asks for a width of at least 505.
      EXPECT_GE(w, 5.05 * h);
    }
    // The tile starts fully transparent, so a pixel the artwork leaves uncovered keeps alpha 0 and
    // fails the check for 0xFF below.
    BitmapData tile(w, h, true, 0x00000000);
    tile.draw(*clip, runtime::geom::Matrix(), true);
    // Opaque in every corner and in the middle: the base layer covers the tile.
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}})
      EXPECT_EQ(tile.getPixel32(x, y) >> 24, 0xFFu) << x << "," << y;
    // Something besides the base layer is drawn.
    const auto base = tile.getPixel32(0, 0);
    // With false as the last argument the bounds enclose the pixels that differ from the corner's
    // colour. They are empty when the whole tile is one flat colour.
    EXPECT_FALSE(tile.getColorBoundsRect(0xFFFFFFFF, base, false).isEmpty());
  }
}

TEST_F(PatternTablesTest, StampsInListOrderFallBackToTheDot) {
  const auto list = StampPattern::getStampList();
  ASSERT_EQ(list.size(), 12u);
  EXPECT_EQ(list.front(), "dot");
  EXPECT_EQ(list.back(), "stick");
  EXPECT_EQ(StampPattern::getIndexByName("stick"), 11);
  EXPECT_EQ(StampPattern::getIndexByName("Stick"), -1);
  EXPECT_EQ(StampPattern::getNameByIndex(7), "butterfly");
  // Positions past either end give the same answer instead of throwing, unlike the texture table.
  EXPECT_EQ(StampPattern::getNameByIndex(12), "");
  EXPECT_EQ(StampPattern::getNameByIndex(-1), "");
  // The clip lookups replace an unknown name or index by the dot, so a caller still gets something
  // to draw.
  EXPECT_EQ(StampPattern::getStampByName("heart")->symbolName(), "Stamp_dot");
  EXPECT_EQ(StampPattern::getStampByIndex(99)->symbolName(), "Stamp_dot");
  for (int i = 0; i < 12; ++i) {
    auto clip = StampPattern::getStampByIndex(i);
    EXPECT_EQ(clip->symbolName(), "Stamp_" + list[static_cast<std::size_t>(i)]);
    // Drawn about the finger: the origin lies inside the shape's bounds.
    BitmapData b(100, 100, true, 0);
    // The matrix moves the clip's origin to the middle of the bitmap, so parts left of or above
    // the origin are kept too. The mask 0xFF000000 below compares alpha alone, so a stamp of any
    // colour counts.
    b.draw(*clip, runtime::geom::Matrix(1, 0, 0, 1, 50, 50), true);
    EXPECT_FALSE(b.getColorBoundsRect(0xFF000000, 0, false).isEmpty()) << list[static_cast<std::size_t>(i)];
    // A second request must give a different clip object, so that placing one stamp does not move
    // another.
    EXPECT_NE(StampPattern::getStampByIndex(i), clip);
  }
}

}  // namespace
}  // namespace vesk::testing

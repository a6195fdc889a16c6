// The texture model of sunglass mode: its initial state, setters, colour turning and tile.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/datas/custom/ColorPattern.h"
#include "app/datas/custom/TexturePattern.h"
#include "app/framework/utils/ArgumentError.h"
#include "app/models/custom/sunglass/pattern/SunglassPatternModel.h"
#include "runtime/artwork/ArtworkLibrary.h"

namespace vesk::testing {
namespace {

using framework::utils::ArgumentError;
using models::custom::sunglass::pattern::SunglassPatternModel;

class SunglassPatternModelTest : public ::testing::Test {
 protected:
  SunglassPatternModelTest() {
    runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
    // The handler member is already built when this body runs, although it is declared below the
    // model, so it can be registered here.
    model.add(SunglassPatternModel::PATTERN_UPDATE, onUpdate);
  }
  SunglassPatternModel model;
  int updates = 0;
  framework::models::Handler onUpdate = framework::models::makeHandler([this] { ++updates; });
};

TEST_F(SunglassPatternModelTest, StartsOnTheFirstTextureAndSetWithAnEmptyTile) {
  EXPECT_EQ(model.texturePattern(), "vsk_11");
  EXPECT_EQ(model.colorPattern(), "monochrome");
  EXPECT_EQ(model.angle(), 0u);
  EXPECT_EQ(model.scale(), 1);
  EXPECT_DOUBLE_EQ(model.textureScale(), 0.1);
  EXPECT_FALSE(model.matrix());
  EXPECT_FALSE(model.clip());
  EXPECT_EQ(model.colorShuffleArray, (std::vector<int>{0, 1, 2, 3}));
  // There is a bitmap from the start, one transparent pixel, so a reader of the tile need not
  // handle a missing one.
  ASSERT_TRUE(model.bitmapData());
  EXPECT_EQ(model.bitmapData()->width(), 1);
  EXPECT_EQ(model.bitmapData()->height(), 1);
  EXPECT_EQ(model.bitmapData()->getPixel32(0, 0), 0u);
  EXPECT_EQ(model.getCollaborationId(), "original_vsk_11");
  // No clip yet: the colour set is stored and nothing is drawn.
  model.setColorPattern("beach");
  EXPECT_EQ(model.colorPattern(), "beach");
  // Without a clip there is no tile to redraw, so the new set is kept for later and no update is
  // sent.
  EXPECT_EQ(updates, 0);
}

TEST_F(SunglassPatternModelTest, AngleReadsModuloFourAndANewSetResetsIt) {
  model.setAngle(5);
  // The angle counts quarter turns and 5 % 4 = 1.
  EXPECT_EQ(model.angle(), 1u);
  model.setColorPattern("forest");
  // Choosing a colour set puts the angle back to 0, so a caller that wants both has to set the
  // colours first.
  EXPECT_EQ(model.angle(), 0u);
  const std::vector<std::uint32_t> c{0xA, 0xB, 0xC, 0xD};
  EXPECT_EQ(SunglassPatternModel::turnColors(c, 0), c);
  // Turning by n moves the colour at i to (i + n) % 4. With n = 1, 0xA goes from 0 to 1 and 0xD
  // wraps from 3 to 0.
  EXPECT_EQ(SunglassPatternModel::turnColors(c, 1), (std::vector<std::uint32_t>{0xD, 0xA, 0xB, 0xC}));
  EXPECT_EQ(SunglassPatternModel::turnColors(c, 2), (std::vector<std::uint32_t>{0xC, 0xD, 0xA, 0xB}));
  EXPECT_EQ(SunglassPatternModel::turnColors(c, 3), (std::vector<std::uint32_t>{0xB, 0xC, 0xD, 0xA}));
}

TEST_F(SunglassPatternModelTest, ATextureDrawsAnOpaqueTileTheSizeOfItsMaskOnce) {
  // The matrix is set first so that the check below can show that choosing a texture drops it. The
  // two calls together send a single update.
  model.setMatrix(runtime::geom::Matrix());
  model.setTexturePattern("aloha");
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(model.matrix());
  ASSERT_TRUE(model.clip());
  // The mask gives the tile its size where the clip has one, otherwise the clip's own bounds do.
  // Fractions are rounded down in both directions.
  auto mask = model.clip()->hasChild("_mask") ? model.clip()->child("_mask") : nullptr;
  const double w = mask ? mask->width() : model.clip()->width();
  const double h = mask ? mask->height() : model.clip()->height();
  EXPECT_EQ(model.bitmapData()->width(), static_cast<int>(std::floor(w)));
  EXPECT_EQ(model.bitmapData()->height(), static_cast<int>(std::floor(h)));
  EXPECT_FALSE(model.bitmapData()->transparent());
  EXPECT_EQ(model.getCollaborationId(), "original_aloha");
  model.setAngle(2);
  EXPECT_EQ(updates, 2);
}

TEST_F(SunglassPatternModelTest, TheTileIsPaintedInTheSetsColoursTurnedByTheAngle) {
  // The texture comes first, so that there is a clip to paint when the colours change.
  model.setTexturePattern("dot");
  model.setColorPattern("beach");
  const auto colours = datas::custom::ColorPattern::getPattern("beach");
  // Counts exact matches, so blended pixels along the edges of a shape belong to no colour.
  auto count = [&](std::uint32_t rgb) {
    const auto& t = *model.bitmapData();
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) n += t.getPixel(x, y) == rgb;
    return n;
  };
  std::vector<int> before;
  for (auto c : colours) before.push_back(count(c));
  int painted = 0;
  for (int n : before) painted += n > 0;
  EXPECT_GE(painted, 1) << "the tile shows the set's colours";
  model.setAngle(1);
  // A quarter turn moves each colour onto the next layer: colour i now covers layer i + 1.
  for (std::size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(count(colours[i]), before[(i + 1) % 4]) << i;
}

TEST_F(SunglassPatternModelTest, AnUnknownNameThrowsAndLeavesTheModelAsItWas) {
  model.setTexturePattern("dot");
  // Holding the pointer lets the last check see that the failed calls did not even replace the
  // tile by an equal one.
  auto tile = model.bitmapData();
  EXPECT_THROW(model.setTexturePattern("dots"), ArgumentError);
  EXPECT_THROW(model.setColorPattern("caramel"), ArgumentError);
  EXPECT_EQ(model.texturePattern(), "dot");
  EXPECT_EQ(model.colorPattern(), "monochrome");
  EXPECT_EQ(model.bitmapData(), tile);
}

TEST_F(SunglassPatternModelTest, ClearGoesBackToTheFirstNamesAndRedraws) {
  model.setTexturePattern("skull");
  model.setColorPattern("candy");
  model.setAngle(3);
  model.colorShuffleArray = {3, 2, 1, 0};
  model.setMatrix(runtime::geom::Matrix());
  // The setters above sent updates of their own. Starting again from 0 leaves those sent by
  // clear(), which must be one although it resets several values.
  updates = 0;
  model.clear();
  EXPECT_EQ(model.texturePattern(), "vsk_11");
  // The model started without a clip, but after clear() it has the first texture's clip and so is
  // not quite back in its initial state.
  EXPECT_EQ(model.clip()->symbolName(), datas::custom::TexturePattern::getClassByName("vsk_11"));
  EXPECT_EQ(model.colorPattern(), "monochrome");
  EXPECT_EQ(model.angle(), 0u);
  EXPECT_FALSE(model.matrix());
  EXPECT_EQ(model.colorShuffleArray, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace vesk::testing

// The texture tool on the real scene tree: its model's tile, the band and its placement, the
// colour-set sheet's turns, OK and the record, and what a compose puts into the print.
#include "PatternFixture.h"

#include "app/datas/custom/ColorPattern.h"
#include "app/display/custom/normal/pattern/ColorPatternPanel.h"
#include "app/display/custom/normal/pattern/TexturePanel.h"
#include "app/display/custom/DragFrame.h"

namespace vesk::testing {
namespace {

using datas::custom::ColorPattern;
using display::custom::normal::pattern::ColorPatternPanel;
using display::custom::normal::pattern::PatternTool;
using display::custom::normal::pattern::TexturePanel;
using PatternCast = casts::custom::normal::pattern::PatternCast;

// Page-level tests: they enter the tool through the fixture first, since the tool bar and the
// canvas belong to the page that is showing.
class TextureTool : public PatternFixture {
 protected:
  std::shared_ptr<PatternTool> bar() { return cast<PatternCast>()->tool(); }
  Json patterns() { return used()->toObject()["patterns"]; }
};

// The texture and colour set are changed before entry on purpose, so the first texture and
// "monochrome" seen afterwards can only come from the entry itself.
TEST_F(TextureTool, FirstEntryShowsTheFirstTextureUnturnedTwoPrintsHighOverTheFace) {
  texture->setTexturePattern("aloha");
  texture->setColorPattern("beach");
  enterTexture();
  EXPECT_EQ(texture->texturePattern(), "vsk_11") << "the part index cleared the model";
  EXPECT_EQ(texture->colorPattern(), "monochrome");
  EXPECT_EQ(texture->storedAngle(), 0u);
  auto band = PatternCanvas::getInstance()->band();
  ASSERT_TRUE(band);
  // 624 is two prints of 312. Scaled by 1080/1573 the band is about 428 high over a face about 214
  // high, so centring it puts its top at (214 - 428) / 2 = -107.
  EXPECT_EQ(band->bandHeight(), 624);
  EXPECT_NEAR(band->scaleX(), 1080.0 / 1573, 1e-9);
  EXPECT_NEAR(band->x(), 0, 1e-9);
  EXPECT_NEAR(band->y(), -107, 1e-9);
  EXPECT_TRUE(Vesk::customContainer()->contains(PatternCanvas::getInstance().get()));

  texture->setTexturePattern("america");
  // The band is fetched again after the change of texture, so the check does not depend on the
  // pointer taken for the earlier one.
  band = PatternCanvas::getInstance()->band();
  EXPECT_EQ(band->bandHeight(), 312) << "one print, the tile not repeated";
  EXPECT_NEAR(band->y(), 0, 1e-9);
  texture->setTexturePattern("stripe");
  EXPECT_EQ(PatternCanvas::getInstance()->band()->bandHeight(), 312);
}

TEST_F(TextureTool, EachLayerTakesTheSetColourTurnedOnByTheCount) {
  // Houndstooth has two colour layers: the tile shows the first two moved colours only.
  const auto beach = ColorPattern::getPattern("beach");
  texture->setTexturePattern("houndstooth");
  texture->setColorPattern("beach");
  for (std::uint32_t turn : {0u, 1u, 2u, 3u, 5u}) {
    texture->setAngle(turn);
    const auto moved = TextureModel::movedColors("beach", turn);
    // A turn moves the colours on by one place, so layer 0 takes the last colour after one turn:
    // (4 - 1) % 4 = 3. Turn 5 gives index 3 as well. The outer % 4 matters for turns 0 and 4,
    // where 4 - 0 would point past the four colours.
    EXPECT_EQ(moved[0], beach[(4 - turn % 4) % 4]) << turn;
    // Either order passes, because the check is about which two colours the tile holds and not
    // about which layer each came from.
    const auto [first, second] = mainColours(*texture->bitmapData());
    EXPECT_TRUE((first == moved[0] && second == moved[1]) || (first == moved[1] && second == moved[0])) << turn;
  }
  // The loop ended on 5. The stored count stays as it was given, while angle() is the count within
  // one full round: 5 % 4 = 1.
  EXPECT_EQ(texture->angle(), 1u);
  EXPECT_EQ(texture->storedAngle(), 5u);
  EXPECT_EQ(texture->getCollaborationId(), "original_houndstooth");
  EXPECT_EQ(texture->bitmapData()->getPixel32(0, 0) >> 24, 0xFFu) << "an opaque tile";
}

TEST_F(TextureTool, ChosenDiscTurnsAQuarterPerTapAndOtherSetsKeepTheirTurnOfThisOpening) {
  enterTexture();
  const auto start = mainColours(*texture->bitmapData());
  tapOn(bar()->disc());
  step(0.5);
  auto panel = sheet<ColorPatternPanel>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(custom_->panelShowing());
  // Disc 0 is the set in use on entry, so already the first tap turns it instead of choosing it.
  // The stored count climbs to 4 while angle() comes back to 0.
  for (int i = 1; i <= 4; ++i) {
    tapOn(panel->disc(0));
    step(0.4);
    EXPECT_EQ(texture->storedAngle(), static_cast<std::uint32_t>(i));
  }
  EXPECT_EQ(texture->angle(), 0u);
  EXPECT_NEAR(panel->disc(0)->rotation(), 0, 1e-6);
  EXPECT_EQ(mainColours(*texture->bitmapData()), start) << "four turns bring the colours back";

  // The first tap on a disc of another set only chooses that set, with no turn. The second tap
  // finds it chosen and turns it by 90 degrees.
  tapOn(panel->disc(1));
  step(0.4);
  EXPECT_EQ(texture->colorPattern(), "ennui");
  EXPECT_EQ(texture->angle(), 0u);
  tapOn(panel->disc(1));
  step(0.4);
  EXPECT_EQ(texture->angle(), 1u);
  EXPECT_NEAR(panel->disc(1)->rotation(), 90, 1e-6);
  tapOn(panel->disc(2));
  step(0.4);
  EXPECT_EQ(texture->colorPattern(), "beach");
  EXPECT_EQ(texture->angle(), 0u);
  // Choosing "beach" put the model's angle at 0 in between, so the 1 that returns here must have
  // been remembered for this set apart from the model's current angle.
  tapOn(panel->disc(1));
  step(0.4);
  EXPECT_EQ(texture->colorPattern(), "ennui");
  EXPECT_EQ(texture->angle(), 1u) << "the turn given during this opening";

  panel->close();
  step(0.5);
  EXPECT_FALSE(custom_->panelShowing());
  EXPECT_FALSE(sheet<ColorPatternPanel>());
  // A new opening shows the chosen set's turn by its disc.
  bar()->openColors();
  step(0.5);
  // The sheet is built anew, yet disc 1 stands at 90 because the model still holds one turn for
  // "ennui". The set that was never turned starts at 0.
  EXPECT_NEAR(sheet<ColorPatternPanel>()->disc(1)->rotation(), 90, 1e-6);
  EXPECT_NEAR(sheet<ColorPatternPanel>()->disc(2)->rotation(), 0, 1e-6);
}

TEST_F(TextureTool, PlacementStaysAcrossColoursAndTurnsAndGoesWithANewTexture) {
  enterTexture();
  auto canvas = PatternCanvas::getInstance();
  // The drag covers 60 across and 40 down, so the band goes from (0, -107) to (60, -67).
  dragOn(*canvas, 500, 100, 560, 140);
  step(0.1);
  EXPECT_NEAR(canvas->band()->x(), 60, 1e-6);
  EXPECT_NEAR(canvas->band()->y(), -67, 1e-6);
  // The drag leaves a matrix in the model. The colour and turn changes below make a new tile, and
  // the band has to take its place from this matrix and not be centred again.
  ASSERT_TRUE(texture->matrix());
  EXPECT_FALSE(canvas->dragFrame()->visible());
  texture->setColorPattern("beach");
  texture->setAngle(2);
  EXPECT_NEAR(canvas->band()->x(), 60, 1e-6);
  EXPECT_NEAR(canvas->band()->y(), -67, 1e-6);
  EXPECT_NEAR(canvas->dragFrame()->x(), 60, 1e-6);
  // A new texture drops the matrix, which sends the band back to its centred place at (0, -107).
  texture->setTexturePattern("dot");
  EXPECT_FALSE(texture->matrix());
  EXPECT_NEAR(canvas->band()->x(), 0, 1e-6);
  EXPECT_NEAR(canvas->band()->y(), -107, 1e-6);
}

TEST_F(TextureTool, OkWaitsForTheSheetThenRecordsTheTextureOnBothSidesAndGoesToTheEffectMenu) {
  enterTexture();
  bar()->open();
  step(0.5);
  auto panel = sheet<TexturePanel>();
  ASSERT_TRUE(panel);
  tapOn(panel->icon(8));
  step(0.3);
  EXPECT_EQ(texture->texturePattern(), "aloha");
  EXPECT_TRUE(sheet<TexturePanel>()) << "the sheet stays open for the next try";
  // OK with the sheet open must change nothing: a second later the page is the same and no record
  // has been made. The same OK works once the sheet has been closed.
  ok();
  step(1);
  EXPECT_EQ(path(), "custom/pattern");
  EXPECT_FALSE(used()->has());
  tapOn(panel->asset()->child("_draggArea"));
  step(0.5);
  ok();
  step(1.5);
  EXPECT_EQ(path(), "menu/filter");
  // Entry without a part name works on the outer faces, and one OK writes the same id to left and
  // right.
  EXPECT_EQ(patterns()["patternOuterLeft"], Json::array({"original_aloha"}));
  EXPECT_EQ(patterns()["patternOuterRight"], Json::array({"original_aloha"}));
}

TEST_F(TextureTool, BackFromTheEffectMenuTakesTheRecordOutAndLeavingKeepsNone) {
  enterTexture("inner_left");
  ok();
  step(1.5);
  ASSERT_EQ(path(), "menu/filter");
  // Going back must undo what OK recorded. Otherwise the second OK would add to the old record,
  // and the array below would hold two entries and not one.
  Vesk::manager()->gotoHistoryBack();
  step(1.5);
  ASSERT_EQ(path(), "custom/pattern");
  EXPECT_FALSE(used()->has());
  ok();
  step(1.5);
  EXPECT_EQ(patterns()["patternInnerLeft"], Json::array({"original_vsk_11"}));
  Vesk::manager()->gotoHistoryBack();
  step(1.5);
  // This second step back leaves the tool itself, after the first one has returned from the effect
  // menu to it. The record has to be gone after both.
  back();
  step(1.5);
  EXPECT_NE(path(), "custom/pattern");
  EXPECT_FALSE(used()->has());
}

TEST_F(TextureTool, ComposedPrintHoldsTheCommittedPrintAndTheBandOnly) {
  loadFrame("normal", "PVA-22B-254", "84");
  go("menu/part/index");
  // A plain opaque green print serves as a marker: where the composed print is still this green,
  // the band did not reach.
  custom_->fixOuterRightBitmapData = std::make_shared<runtime::bitmap::BitmapData>(1573, 312, true, 0xFF00FF00);
  custom_->drawFixDataToEditData();
  custom_->setEditPart("outer_right");
  go("custom/pattern");
  auto canvas = PatternCanvas::getInstance();
  // The band moved down leaves the top of the face to the committed print.
  dragOn(*canvas, 500, 100, 500, 250);
  step(0.1);
  // The drag put the band's top at -107 + 150 = 43 on the face, about row 63 of the print. Row 20
  // is therefore above the band and row 300 is inside it.
  cast<PatternCast>()->compose();
  auto print = custom_->outerRightBitmapData();
  ASSERT_TRUE(print);
  EXPECT_EQ(print->getPixel32(786, 20), 0xFF00FF00u) << "the committed print, no margin over it";
  EXPECT_EQ(print->getPixel32(1, 1), 0xFF00FF00u) << "the margin artwork stays out of the print";
  EXPECT_NE(print->getPixel32(786, 300) & 0xFFFFFF, 0x00FF00u) << "the band";
  // The margin and the backdrop are kept out of the print, but the canvas must still show both
  // once the compose is over.
  EXPECT_TRUE(canvas->padding()->visible());
  EXPECT_TRUE(canvas->backdrop()->visible());
  EXPECT_EQ(custom_->fixOuterRightBitmapData->getPixel32(786, 300), 0xFF00FF00u) << "nothing committed";

  // The next part has no committed print: no backdrop under the band.
  go("menu/part/index");
  custom_->setEditPart("inner_left");
  go("custom/pattern");
  EXPECT_TRUE(PatternCanvas::getInstance()->backdrop()->graphics().empty());
}

}  // namespace
}  // namespace vesk::testing

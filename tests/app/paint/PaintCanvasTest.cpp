/*
 * Checks the paint screen from the canvas up to the committed print, driving the real scenes. One
 * test composes a frame and counts pixels to prove that the paint layer reaches the screen. The
 * others open the colour sheet from the tool bar, or paint a band into the layer and follow it
 * through preview, OK, back and skip. Order matters there: preview and OK leave the fix bitmaps
 * empty, and skip on the filter menu fills them.
 */
#include <gtest/gtest.h>

#include "app/casts/custom/normal/paint/PaintCast.h"
#include "app/display/custom/normal/paint/Brush.h"
#include "app/scenes/custom/normal/ToolScene.h"
#include "app/display/custom/normal/paint/PaintTool.h"
#include "app/paint/PaintFixture.h"
#include "support/ScriptRun.h"

namespace vesk::testing {
namespace {

using models::custom::normal::PaintModel;

class PaintCanvasTest : public PaintFixture {};

TEST_F(PaintCanvasTest, TheCanvasShowsTheLayerUnderTheMask) {
  custom_->setEditPart("outer_left");
  go("custom/paint");
  ASSERT_EQ(Vesk::manager()->path(), "custom/paint");
  auto c = canvas();
  ASSERT_TRUE(c->stage());
  ASSERT_TRUE(c->printMask());
  display::custom::normal::paint::PaintTool::fill();
  // The fill changes the layer's pixels; frames have to pass before the composed picture is
  // examined.
  frames(2);
  const auto& frame = compositor_.compose();
  EXPECT_GT(pixelsNear(frame, models::custom::normal::PaletModel::DEFAULT_COLOR, 0, 400, 540, 600, 10), 5000);
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

class PaintSheetTest : public PaintFixture {
 protected:
  // Finds the bar through the scene's cast. The scene itself is not checked for null, so go to
  // custom/paint first.
  std::shared_ptr<display::custom::normal::paint::PaintTool> tool() {
    auto cast = std::dynamic_pointer_cast<casts::custom::normal::paint::PaintCast>(
        std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(Vesk::manager()->getSceneByPath("custom/paint"))
            ->cast());
    return cast ? cast->tool() : nullptr;
  }
};

TEST_F(PaintSheetTest, ATapOutsideClosesTheColourSheetAndOkLeaves) {
  custom_->setEditPart("outer_left");
  go("custom/paint");
  tool()->open();
  frames(30);
  EXPECT_TRUE(custom_->panelShowing());
  // This tap lands outside the sheet. The sheet has to be closed before OK is sent, because OK is
  // refused while one is open.
  tap(270, 300);
  run(1);
  EXPECT_FALSE(custom_->panelShowing());
  Vesk::model().dispatch("trigerd_ok");
  run(2);
  EXPECT_EQ(Vesk::manager()->path(), "menu/filter");
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

TEST_F(PaintSheetTest, ThePreviewAndOkComposeOntoBothFacesAndOnlyTheSkipCommits) {
  custom_->setEditPart("outer_both");
  go("custom/paint");
  auto layer = paint->bitmapData();
  // The band touches one edge only, so a mirrored copy can be told from a plain one: column 10 on
  // the right face must turn up at 1572 - 10 = 1562 on the left.
  layer->fillRect({0, 0, 100, 312}, 0xFF0000FF);  // a band at the left edge
  custom_->dispatch("custom_trigered_preview");
  ASSERT_TRUE(custom_->outerRightBitmapData() && custom_->outerLeftBitmapData());
  EXPECT_EQ(custom_->outerRightBitmapData()->getPixel32(10, 100), 0xFF0000FFu);
  EXPECT_EQ(custom_->outerLeftBitmapData()->getPixel32(1572 - 10, 100), 0xFF0000FFu) << "mirrored on the twin";
  EXPECT_FALSE(custom_->fixOuterRightBitmapData) << "nothing committed";
  Vesk::model().dispatch("trigerd_ok");
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "menu/filter");
  // Back keeps the layer; the face still has no committed print.
  Vesk::model().dispatch("trigerd_back");
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "custom/paint");
  // The layer outlives the trip to the filter menu, so going back does not lose the drawing.
  EXPECT_EQ(layerAt(10, 100), 0xFF0000FFu);
  EXPECT_FALSE(custom_->fixOuterRightBitmapData);
  Vesk::model().dispatch("trigerd_ok");
  run(2);
  // Skipping the filter commits the composed faces, and both halves of the pair get their print at
  // once.
  Vesk::model().dispatch("trigerd_skip");
  run(5);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  ASSERT_TRUE(custom_->fixOuterRightBitmapData && custom_->fixOuterLeftBitmapData);
  EXPECT_EQ(custom_->fixOuterRightBitmapData->getPixel32(10, 100), 0xFF0000FFu);
  EXPECT_EQ(custom_->fixOuterLeftBitmapData->getPixel32(1562, 100), 0xFF0000FFu);
}

}  // namespace
}  // namespace vesk::testing

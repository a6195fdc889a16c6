// The flat-colour model and canvas.
#include <gtest/gtest.h>

#include "app/core/display/CustomContainer.h"
#include "app/display/custom/normal/color/ColorCanvasSprite.h"
#include "app/models/custom/normal/ColorModel.h"
#include "app/models/custom/normal/FilterModel.h"
#include "app/paint/PaintFixture.h"

namespace vesk::testing {
namespace {

using models::custom::normal::ColorModel;

class FlatColourTest : public PaintFixture {
 protected:
  // The canvas is a shared instance, so it is dropped after each test; otherwise the next one
  // would get a canvas tied to the previous test's model.
  ~FlatColourTest() override { display::custom::normal::color::ColorCanvasSprite::resetInstance(); }
};

TEST_F(FlatColourTest, TheModelRefusesBadSetsAndIndicesAndKeepsItsChoice) {
  ColorModel model;
  EXPECT_EQ(model.pattern(), "monochrome");
  EXPECT_EQ(model.colorIndex(), 0u);
  EXPECT_EQ(model.color(), 0x040000u);
  int* colours = count(model, ColorModel::COLOR_UPDATE_COLOR);
  model.setColorIndex(2);
  EXPECT_EQ(*colours, 1);
  try {
    model.setColorIndex(4);
    // Reached when nothing was thrown. By default FAIL records the failure and returns from the
    // test, so the catch below does not swallow it.
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "無効なカラーインデックスです。");
  }
  try {
    // Set names are case-sensitive: "Beach" is refused while "beach" is accepted below.
    model.setPattern("Beach");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Beach は未定義のパターンです。");
  }
  EXPECT_EQ(model.pattern(), "monochrome");
  // A new set keeps the index.
  model.setPattern("beach");
  EXPECT_EQ(model.color(), 0xFAEDD6u);
  // Clearing resets both the set and the index, which gives the starting colour again.
  model.clear();
  EXPECT_EQ(model.color(), 0x040000u);
}

TEST_F(FlatColourTest, TheCanvasFillsTheEffectLayerOpaqueUnderItsMaskAndMargin) {
  custom_->setEditPart("outer_right");
  auto canvas = display::custom::normal::color::ColorCanvasSprite::getInstance();
  auto container = Vesk::customContainer();
  Vesk::stage()->addChild(container);
  container->addChildAt(canvas, 0);
  auto layer = custom_->filter()->bitmapData();
  EXPECT_EQ(layer->width(), 1573);
  // Entering the stage is enough to fill the layer with the current colour at full alpha; no
  // colour event was needed.
  EXPECT_EQ(layer->getPixel32(700, 150), 0xFF040000u);
  ASSERT_TRUE(canvas->padding() && canvas->printMask());
  // The mask hangs on the container and not on the canvas, so the canvas has to take it away
  // itself when it leaves.
  EXPECT_EQ(canvas->printMask()->parent(), container.get());
  custom_->color()->setPattern("candy");
  EXPECT_EQ(layer->getPixel32(3, 3), 0xFFBFDFD0u);
  canvas->removeFromParent();
  EXPECT_FALSE(canvas->printMask());
  custom_->color()->setColorIndex(1);
  EXPECT_EQ(layer->getPixel32(3, 3), 0xFFBFDFD0u) << "no longer listening";
  container->removeFromParent();
}

}  // namespace
}  // namespace vesk::testing

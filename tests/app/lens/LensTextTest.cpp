// The lens text: typing into the field, the 30-character limit, the strip of what may not be
// printed (on focus-out and before every draw), the output glow, the pinch limit and reset.
#include <gtest/gtest.h>

#include "app/casts/custom/sunglass/text/TextCast.h"
#include "app/display/custom/sunglass/text/TextCanvasSprite.h"
#include "app/display/custom/sunglass/text/TextObject.h"
#include "app/display/custom/sunglass/text/TextTool.h"
#include "app/menu/MenuFixture.h"
#include "app/models/custom/sunglass/SunglassTextModel.h"
#include "app/scenes/custom/normal/ToolScene.h"
#include "runtime/bitmap/GlowFilter.h"
#include "runtime/text/TextInputRouter.h"
#include "support/ScriptRun.h"

namespace vesk::testing {
namespace {

using display::custom::sunglass::text::TextCanvasSprite;

class LensTextTest : public MenuFixture {
 protected:
  // The index is opened before the tool so that closing the text has a scene to return to. A fatal
  // failure here keeps the test body from running.
  void SetUp() override {
    loadFrame("sunglass", "TVA-22B-390", "100");
    go("sunglass_custom/index");
    go("sunglass_custom/text");
    ASSERT_EQ(Vesk::manager()->path(), "sunglass_custom/text");
  }
  std::shared_ptr<models::custom::sunglass::SunglassTextModel> text() { return custom_->sunglassText(); }
  std::shared_ptr<casts::custom::sunglass::text::TextCast> cast() {
    auto scene = std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(
        Vesk::manager()->getSceneByPath("sunglass_custom/text"));
    return std::dynamic_pointer_cast<casts::custom::sunglass::text::TextCast>(scene->cast());
  }
  // Opaque pixels of the committed lens print.
  int inked() {
    // A pixel counts as soon as its alpha is above 0, so a result of 0 also rules out faint traces
    // of the glow.
    int n = 0;
    auto fix = custom_->getActiveFixData();
    for (int y = 0; y < fix->height(); ++y)
      for (int x = 0; x < fix->width(); ++x) n += (fix->getPixel32(x, y) >> 24) > 0;
    return n;
  }
};

TEST_F(LensTextTest, TheBarOpensTheFieldAndTypingReachesTheTextUpToThirtyCharacters) {
  ASSERT_TRUE(cast()->field()->hasFocus()) << "the bar opened the field with the keyboard";
  EXPECT_TRUE(runtime::text::TextInputRouter::softKeyboardRequested());
  // The router passes text to the focused field, from where it must reach the model and the text
  // object on the canvas.
  runtime::text::TextInputRouter::text("VESK");
  EXPECT_EQ(text()->value(), "VESK");
  EXPECT_EQ(TextCanvasSprite::getInstance()->textObject()->field()->text(), "VESK");
  // Four characters are already there, so 26 of the 40 fit before the limit of 30.
  runtime::text::TextInputRouter::text(std::string(40, 'a'));
  EXPECT_EQ(text()->value().size(), 30u) << "a 31st character is refused";
}

TEST_F(LensTextTest, WhatMayNotBePrintedIsStrippedOnFocusOutAndBeforeFinish) {
  // Set past the field, as an input method's text may arrive.
  text()->setValue("AB\xE3\x81\x82" "C");
  // The value set above keeps its forbidden character until now; losing the focus is what strips
  // it and raises alert 005. Its literal is split before the C because C is a hex digit and would
  // be read as part of the escape.
  cast()->field()->setFocus(false);
  step(0.2);
  EXPECT_EQ(text()->value(), "ABC");
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("005"));
  answer();
  // Finish with a full-width character that no focus-out took away.
  text()->setValue("\xEF\xBC\xA1");
  // Finish strips once more before drawing. Here nothing is left of the text, so after the alert
  // the scene still ends, but with an empty print.
  Vesk::model().dispatch("trigerd_ok");
  step(0.2);
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("005"));
  answer();
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  EXPECT_EQ(inked(), 0) << "nothing of it reached the print";
}

TEST_F(LensTextTest, TheOutputGlowIsOnOnlyWhileDrawingAndTheTextLandsAtPrintScale) {
  text()->setValue("VESK");
  auto object = TextCanvasSprite::getInstance()->textObject();
  // Reads the first filter anew on each call, so a filter exchanged between two calls is seen as
  // well.
  auto blur = [&] { return std::dynamic_pointer_cast<runtime::bitmap::GlowFilter>(object->filters().at(0))->blurX; };
  EXPECT_EQ(blur(), 8);
  cast()->close();
  // Checked right after close() with no step between, so the view glow must be back by the time
  // the call returns.
  EXPECT_EQ(blur(), 8) << "back to the view glow";
  step(2);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  EXPECT_EQ(text()->value(), "") << "close resets the text";
  auto fix = custom_->getActiveFixData();
  // The text's top-left stands at (48.6, 78.6) units: print (78, 126).
  const auto bounds = fix->getColorBoundsRect(0xFFFFFFFF, 0xFF000000, true);
  EXPECT_GT(bounds.width, 100);
  // The left edge is expected 10 units inside the text's origin: 78 + 10 * 1.603 is about 94, with
  // 14 pixels of room for the shape of the first letter.
  EXPECT_NEAR(bounds.x, 78 + 10 * 1558.0 / 972, 14);
  const auto glowBounds = fix->getColorBoundsRect(0xFF000000, 0, false);
  EXPECT_LT(glowBounds.x, bounds.x - 10) << "the white glow spreads around the black text";
  EXPECT_GT(pixelsNear(*fix, 0xFFFFFF, 0, 0, 1558, 504, 10), 2000) << "white glow pixels in the print";
}

TEST_F(LensTextTest, APinchWiderThanTwoAndAHalfStagesIsRefusedAndTheLastGestureIsRemembered) {
  text()->setValue("VESK");
  auto object = TextCanvasSprite::getInstance()->textObject();
  object->setTransformationMatrix(runtime::geom::Matrix(40, 0, 0, 40, 0, 0));
  object->onUpdate();
  // A matrix that is too wide is dropped for the identity and not scaled down to the limit, so the
  // scale reads 1.
  EXPECT_EQ(object->transformationMatrix().a, 1) << "too wide at once: the identity";
  object->setTransformationMatrix(runtime::geom::Matrix(2, 0, 0, 2, 30, 40));
  object->onUpdate();
  // Ending the gesture stores its matrix in the text model. That matrix outlives close(), although
  // close() empties the text itself.
  object->onEnd();
  ASSERT_TRUE(text()->matrix);
  cast()->close();
  step(2);
  go("sunglass_custom/text");
  auto again = TextCanvasSprite::getInstance()->textObject();
  EXPECT_EQ(again->transformationMatrix().a, 2) << "a new visit starts at the last gesture's placement";
  EXPECT_EQ(again->transformationMatrix().tx, 30);
}

TEST_F(LensTextTest, ResetEmptiesTheTextAndTheFieldAndFinishWithEmptyTextKeepsThePrint) {
  runtime::text::TextInputRouter::text("VESK");
  cast()->tool()->press(1);
  EXPECT_EQ(text()->value(), "");
  EXPECT_EQ(cast()->field()->text(), "");
  // Reset puts the text back at its starting place. Its height is a quarter of the print's 504
  // pixels in units: 504 * 972 / 1558 = 314.4, and a quarter of that is 78.6.
  const auto start = TextCanvasSprite::getInstance()->textObject()->transformationMatrix();
  EXPECT_NEAR(start.tx, 48.6, 1e-9);
  EXPECT_NEAR(start.ty, 504 * 972.0 / 1558 * 0.25, 1e-9);
  Vesk::model().dispatch("trigerd_ok");
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  EXPECT_EQ(inked(), 0);
}

}  // namespace
}  // namespace vesk::testing

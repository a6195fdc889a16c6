/*
 * Tests the text tool from the typed character to the finished print. Typing goes through the
 * input router into the focused box, and the text model passes the value on to the text object on
 * the canvas; OK or a preview composes that object into the face bitmaps. The first two tests
 * check the character filter on its own, without the editor. The others enter the real scene,
 * where the tutorial marker decides whether the box opens with focus.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/display/custom/DragFrame.h"
#include "app/display/custom/normal/panel/FontPanel.h"
#include "app/display/custom/normal/text/TextObject.h"
#include "app/display/custom/normal/text/TextTool.h"
#include "app/text/TextPhotoFixture.h"
#include "support/ScriptRun.h"
#include "runtime/text/TextInputRouter.h"

namespace vesk::testing {
namespace {

using casts::custom::normal::text::TextCast;
using display::custom::normal::text::TextObject;

TEST(TextFilter, AdmitsTheListedSignsRefusesTheRestAndStopsAtThirty) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"azAZ09", "azAZ09"},
      {" ,./=!\"#$%&'()~|{}[]<>?", " ,./=!\"#$%&'()~|{}[]<>?"},
      {"+-*", "+-*"},
      {"@:;_^`\\", ""},
      {"a\xE3\x81\x82" "b\xEF\xBC\xA1", "ab"},  // full-width kana and letter
  };
  for (const auto& c : cases) {
    // A new field for each row, since replaceSelectedText() would otherwise add to the text of the
    // row before.
    runtime::text::TextField field;
    field.setType(runtime::text::TextField::Type::Input);
    field.setRestrict(TextCast::RESTRICT);
    field.setMaxChars(TextCast::MAX_CHARS);
    field.replaceSelectedText(c.typed, true);
    EXPECT_EQ(field.text(), c.kept) << c.typed;
  }
  runtime::text::TextField field;
  field.setType(runtime::text::TextField::Type::Input);
  field.setRestrict(TextCast::RESTRICT);
  field.setMaxChars(TextCast::MAX_CHARS);
  field.replaceSelectedText(std::string(30, 'x'), true);
  field.replaceSelectedText("y", true);
  EXPECT_EQ(field.text(), std::string(30, 'x')) << "a 31st character is refused";
}

TEST(TextFilter, TheFocusOutCleanUpKeepsHalfWidthCharactersOnly) {
  EXPECT_EQ(TextCast::halfWidthOnly("A\xE3\x81\x82z~"), "Az~");
  // DEL is dropped although it is a one-byte character. The literal is split because b is a hex
  // digit and would otherwise become part of the escape.
  EXPECT_EQ(TextCast::halfWidthOnly("\x7F" "b"), "b");
}

class TextToolTest : public TextPhotoFixture {
 protected:
  void enter(const std::string& part = "outer_both") {
    // The marker must exist before the scene opens; without it the box waits for the tutorial to
    // end and has no focus.
    markTextTutorialDone();
    custom_->setEditPart(part);
    go("custom/text");
    ASSERT_EQ(Vesk::manager()->path(), "custom/text");
    ASSERT_TRUE(textCast());
  }
  std::shared_ptr<TextObject> object() { return textCanvas()->textObject(); }
  // A press on the stage at a point of the canvas.
  void pressCanvas(double x, double y) {
    // stagePress() takes stage coordinates, so the canvas point is converted first and the tests
    // can think in canvas units.
    auto p = textCanvas()->localToGlobal({x, y});
    object()->stagePress(p.x, p.y, nullptr);
  }
};

TEST_F(TextToolTest, TypingReachesTheModelThroughTheInputMethodFilteredAndTheBoxOpensFocused) {
  enter();
  auto field = textCast()->field();
  EXPECT_TRUE(field->hasFocus()) << "the tutorial was done: the keyboard opens";
  // The sign @ and the kana are refused one by one while the rest of the same input is kept, so
  // Ab+1 remains.
  EXPECT_TRUE(runtime::text::TextInputRouter::text("Ab@\xE3\x81\x82+1"));
  EXPECT_EQ(text->value(), "Ab+1");
  EXPECT_EQ(object()->field()->text(), "Ab+1");
}

TEST_F(TextToolTest, TextArrivingOtherwiseIsCleanedWhenTheBoxLosesFocusWithTheAlert) {
  enter();
  auto field = textCast()->field();
  // setText() lets the kana in, unlike typing, and the model is given the same text. The clean-up
  // on losing focus is then what has to remove it from the model.
  field->setText("Ok\xE3\x81\x82");
  text->setValue(field->text());
  field->setFocus(false);
  EXPECT_EQ(text->value(), "Ok");
  auto alert = display::VeskAlert::getInstance();
  ASSERT_TRUE(alert->isShowing());
  EXPECT_EQ(alert->titleField()->text(), VeskStr::getStringById("005"));
}

TEST_F(TextToolTest, TheBoxOpensHoldingTheKeptTextSoTypingEditsIt) {
  text->setValue("Kept");
  enter();
  EXPECT_EQ(textCast()->field()->text(), "Kept");
  // The caret stands after the kept text, so the letter is appended instead of replacing it.
  runtime::text::TextInputRouter::text("X");
  EXPECT_EQ(text->value(), "KeptX");
}

TEST_F(TextToolTest, TapToPlaceWaitsForTheFirstFocusOutAndTheBandAndAnEmptyText) {
  enter();
  const double s = custom_->outputToContentScale();
  const double band = custom_->outputHeight() * s;
  auto o = object();
  EXPECT_NEAR(o->y(), -35 * s, 1e-9);
  // While the box still has its first focus a press must not move the text; the object starts to
  // listen once that focus is lost.
  EXPECT_FALSE(o->listensForPresses());
  textCast()->field()->setFocus(false);
  EXPECT_TRUE(o->listensForPresses());
  struct Case {
    double y;
    bool moves;
  };
  // The band is open at both ends: 0 and its full height are refused just like -5. The accepted
  // press comes last, so the focus checked after the loop was opened by it.
  for (const Case c : {Case{0, false}, Case{band, false}, Case{-5, false}, Case{100, true}}) {
    // A known position that no press here would produce, so an unchanged x proves that the press
    // was ignored.
    o->setPosition(1, 2);
    pressCanvas(300, c.y);
    if (c.moves) {
      EXPECT_NEAR(o->x(), 300, 1e-6);
      EXPECT_NEAR(o->y(), c.y - 35 * s, 1e-6);
    } else {
      EXPECT_EQ(o->x(), 1) << c.y;
    }
  }
  EXPECT_TRUE(textCast()->field()->hasFocus()) << "the press inside the band opened the keyboard";
  text->setValue("Hi");
  o->setPosition(1, 2);
  pressCanvas(300, 100);
  EXPECT_EQ(o->x(), 1) << "a text that is not empty is only dragged";
}

TEST_F(TextToolTest, AGestureWiderThanTwoAndAHalfStagesGoesBackToTheLastAcceptedPlacement) {
  enter();
  text->setValue("Wide");
  auto o = object();
  o->onBegin();
  // A scale of 1000 makes even a short word wider than the limit. With no accepted placement yet,
  // the object returns to the identity; after (50, 60) has been accepted, the same refusal returns
  // it there, and the model's matrix holds that placement too.
  o->setScale(1000);
  o->onUpdate();
  EXPECT_EQ(o->scaleX(), 1) << "the first refusal puts back the identity";
  EXPECT_EQ(o->x(), 0);
  o->setPosition(50, 60);
  o->onUpdate();
  o->setScale(1000);
  o->onUpdate();
  EXPECT_EQ(o->x(), 50);
  ASSERT_TRUE(text->matrix);
  EXPECT_EQ(text->matrix->tx, 50);
}

TEST_F(TextToolTest, OkOnOuterBothPutsTheTwinTextAtTheMirroredPlaceReadingLeftToRight) {
  enter("outer_both");
  text->setValue("Lab");
  // Black keeps the text itself from being counted when the prints are searched for the red of the
  // guide.
  text->setColor(0x000000);
  auto o = object();
  o->setPosition(820, 40);
  // A guide shown mid-drag never lands in the print.
  o->onBegin();
  ASSERT_TRUE(textCanvas()->dragFrame()->visible());
  Vesk::model().dispatch("trigerd_ok");
  EXPECT_TRUE(textCanvas()->dragFrame()->visible()) << "shown again after the compose";
  auto right = custom_->outerRightBitmapData();
  auto left = custom_->outerLeftBitmapData();
  ASSERT_TRUE(right && left);
  const int w = custom_->outputWidth();
  // The text at x = 820 lies in the right quarter of the primary face, so the twin's has to lie in
  // the left quarter, with the opposite half of each print empty.
  EXPECT_GT(opaqueIn(*right, w * 3 / 4, w), 200);
  EXPECT_EQ(opaqueIn(*right, 0, w / 2), 0);
  EXPECT_GT(opaqueIn(*left, 0, w / 4), 200);
  EXPECT_EQ(opaqueIn(*left, w / 2, w), 0);
  // No red of the guide in either print.
  int red = 0;
  for (int y = 0; y < right->height(); ++y)
    for (int x = 0; x < w; ++x) red += near(right->getPixel(x, y), 0xDA0024, 30) && (right->getPixel32(x, y) >> 24) > 0x80;
  EXPECT_EQ(red, 0);
  // The twin is the primary translated, not reversed: columns' ink matches in the same order.
  auto columns = [&](const runtime::bitmap::BitmapData& b) {
    std::vector<int> ink;
    for (int x = 0; x < w; ++x) {
      int n = 0;
      for (int y = 0; y < b.height(); ++y) n += (b.getPixel32(x, y) >> 24) > 0x80;
      if (n > 0 || !ink.empty()) ink.push_back(n);
    }
    while (!ink.empty() && ink.back() == 0) ink.pop_back();
    return ink;
  };
  const auto a = columns(*right), b = columns(*left);
  ASSERT_FALSE(a.empty());
  // Two columns of difference are allowed, and n below takes the shorter list so that neither
  // index runs past its end.
  ASSERT_NEAR(static_cast<double>(a.size()), static_cast<double>(b.size()), 2);
  long same = 0, reversed = 0;
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    same += std::abs(a[i] - b[i]);
    reversed += std::abs(a[i] - b[n - 1 - i]);
  }
  // The sum of differences in the same order must be under a third of the sum against the reversed
  // order: with 300 for the first, the second has to be over 900. Lab suits this because its
  // outline is not symmetrical.
  EXPECT_LT(same * 3, reversed);
  run(2);
  EXPECT_EQ(Vesk::manager()->path(), "menu/filter");
}

TEST_F(TextToolTest, OkWithAnEmptyTextLeavesBothFacesAsCommitted) {
  enter("inner_both");
  Vesk::model().dispatch("trigerd_ok");
  // Both faces must exist after OK even though nothing was drawn, and stay fully transparent.
  auto a = custom_->innerLeftBitmapData(), b = custom_->innerRightBitmapData();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(opaqueIn(*a, 0, a->width()), 0);
  EXPECT_EQ(opaqueIn(*b, 0, b->width()), 0);
}

TEST_F(TextToolTest, TheEffectMenuKeepsTheTextAndTheToolTypeMenuClearsAllButTheFont) {
  enter();
  text->setValue("Keep");
  text->setColor(0x1E90FF);
  text->setFontName("Journal");
  object()->setPosition(300, 20);
  // Ends the gesture, so that the position set by hand is the placement found again after the trip
  // to the effect menu.
  object()->onEnd();
  Vesk::model().dispatch("trigerd_ok");
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "menu/filter");
  Vesk::manager()->gotoHistoryBack();
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "custom/text");
  EXPECT_EQ(object()->field()->text(), "Keep");
  EXPECT_EQ(object()->x(), 300);
  go("menu/type");
  EXPECT_EQ(text->value(), "");
  EXPECT_EQ(text->color(), 0u);
  EXPECT_FALSE(text->matrix);
  EXPECT_EQ(text->fontName(), "Journal");
}

TEST_F(TextToolTest, ThePreviewComposesTheTextTheBoxHidesInThe3dViewAndTheTutorialOpensTheKeyboard) {
  // The scene is opened without enter(), which would write the tutorial marker.
  custom_->setEditPart("outer_right");
  go("custom/text");
  auto field = textCast()->field();
  EXPECT_FALSE(field->hasFocus()) << "the tutorial was not done: it opens the keyboard at its end";
  Vesk::model().tutorial()->dispatch("text_focus");
  EXPECT_TRUE(field->hasFocus());
  text->setValue("Pre");
  // A preview composes into the face bitmap without leaving the scene, so the box can still be
  // checked in the states that follow.
  custom_->dispatch("custom_trigered_preview");
  auto right = custom_->outerRightBitmapData();
  ASSERT_TRUE(right);
  EXPECT_GT(opaqueIn(*right, 0, right->width()), 200);
  custom_->setState("3d_view");
  EXPECT_FALSE(textCast()->inputBox()->visible());
  custom_->setState("standby");
  EXPECT_TRUE(textCast()->inputBox()->visible());
}

TEST_F(TextToolTest, WhiteLeavesTheColourButtonUntintedAndAFontChoiceKeepsTheSheetOpen) {
  enter();
  auto cast = textCast();
  auto button = cast->tool()->asset()->child("_colorButton");
  text->setColor(0xFFFFFF);
  // White maps to the default transform, which changes no colour; another colour must give a
  // different one.
  EXPECT_EQ(button->colorTransform(), runtime::geom::ColorTransform());
  text->setColor(0xFF0000);
  EXPECT_NE(button->colorTransform(), runtime::geom::ColorTransform());
  cast->tool()->pressFont();
  run(0.5);
  ASSERT_TRUE(custom_->panelShowing());
  auto sheet = cast->tool()->fontPanel();
  // The third sample's row, in device pixels (content scale 0.5).
  tap(270, (Vesk::stageHeight() - 750 + 120 + 530) * 0.5);
  run(0.5);
  EXPECT_EQ(text->fontName(), "Journal");
  EXPECT_TRUE(custom_->panelShowing()) << "the font sheet stays open";
  // The rows count from zero, so _under2 marks the third sample and _under0 must be off.
  EXPECT_TRUE(sheet->asset()->child("_content/_under2")->visible());
  EXPECT_FALSE(sheet->asset()->child("_content/_under0")->visible());
}

}  // namespace
}  // namespace vesk::testing

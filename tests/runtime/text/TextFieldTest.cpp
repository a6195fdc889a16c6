/*
 * Tests text fields in three respects: measuring and layout, drawing into bitmaps, and typing into
 * input fields on a stage. Most layout checks compare two fields that differ in one property,
 * because exact widths depend on the fonts installed. Typed text takes the way of the application:
 * a press on the stage gives a field the focus, and TextInputRouter then passes text to the
 * focused field. The router and the font registry are shared by the whole process, so the input
 * tests reset the router before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <vector>
#include <string>
#include <memory>
#include <functional>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/FocusEvent.h"
#include "runtime/text/FocusManager.h"
#include "runtime/text/FontRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextInputRouter.h"

using namespace runtime;
using text::TextField;
using text::TextFormat;

namespace {

// The embedded-font tests need these two files at these places, as registering a missing file
// throws.
const std::filesystem::path kLobster = "/usr/share/fonts/opentype/lobster/lobster.otf";
const std::filesystem::path kBebas = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";

// Builds a field that sizes itself to its text, with the format in place before the text goes in.
// Embedded fonts stay off, so a caller using a registered font must turn them on.
std::shared_ptr<TextField> field(const std::string& s, TextFormat f = {}) {
  auto t = std::make_shared<TextField>();
  t->setDefaultTextFormat(f);
  t->setAutoSize(TextField::AutoSize::Left);
  t->setText(s);
  return t;
}

// Columns that hold any ink, as (first, last + 1).
std::pair<int, int> inkColumns(const bitmap::BitmapData& b) {
  // A pixel counts as ink when its alpha is not zero, and the first one found settles its column.
  // Ink in columns 2 to 50 gives (2, 51); an empty bitmap gives (-1, -1).
  int first = -1, last = -1;
  for (int x = 0; x < b.width(); ++x)
    for (int y = 0; y < b.height(); ++y)
      if (b.getPixel32(x, y) >> 24) {
        if (first < 0) first = x;
        last = x + 1;
        break;
      }
  return {first, last};
}

}  // namespace

TEST(TextField, MetricsGrowWithLetterSpacingSizeAndMargin) {
  TextFormat f;
  f.size = 40;
  auto plain = field("VESK Text", f);
  ASSERT_GT(plain->textWidth(), 100);
  EXPECT_GT(plain->textHeight(), 40);
  // The field is 4 pixels wider than its text, rounded up to whole pixels: a text of 181.3 gives
  // 186.
  EXPECT_DOUBLE_EQ(plain->fieldWidth(), std::ceil(plain->textWidth() + 4));

  TextFormat spaced = f;
  spaced.letterSpacing = 5;
  auto wide = field("VESK Text", spaced);
  // Nine characters, so about nine times the spacing wider.
  EXPECT_NEAR(wide->textWidth() - plain->textWidth(), 9 * 5, 6);
  TextFormat tight = f;
  tight.letterSpacing = -1;
  EXPECT_LT(field("VESK Text", tight)->textWidth(), plain->textWidth());

  TextFormat margin = f;
  margin.leftMargin = 10;
  EXPECT_NEAR(field("VESK Text", margin)->textWidth(), plain->textWidth() + 10, 0.01);

  TextFormat big = f;
  big.size = 80;
  EXPECT_NEAR(field("VESK Text", big)->textWidth() / plain->textWidth(), 2.0, 0.1);

  // Kerning: "AV" sits tighter with it than without in a font with kerning pairs.
  text::FontRegistry::instance().registerFont("Bebas", kBebas);
  TextFormat k;
  k.font = "Bebas";
  k.size = 100;
  k.kerning = true;
  auto kerned = field("AVAVAV", k);
  // The first field received a copy of the format, so changing it here affects the second field
  // alone.
  k.kerning = false;
  auto unkerned = field("AVAVAV", k);
  // Switched on after the text was set, so the field has to measure itself again with the
  // registered font.
  kerned->setEmbedFonts(true);
  unkerned->setEmbedFonts(true);
  EXPECT_LT(kerned->textWidth(), unkerned->textWidth());
}

TEST(TextField, WrapMultilineAndJapanese) {
  TextFormat f;
  f.size = 20;
  auto t = std::make_shared<TextField>();
  t->setDefaultTextFormat(f);
  t->setWidth(120);
  t->setWordWrap(true);
  t->setMultiline(true);
  t->setAutoSize(TextField::AutoSize::Left);
  t->setText("one two three four five six seven");
  EXPECT_GT(t->numLines(), 2);
  // With word wrap the width stays as set, and auto-size may change only the height.
  EXPECT_DOUBLE_EQ(t->fieldWidth(), 120);
  EXPECT_GT(t->fieldHeight(), 2 * 20);

  auto single = field("line one\nline two", f);
  EXPECT_EQ(single->numLines(), 1);  // not multiline: one line
  single->setMultiline(true);
  EXPECT_EQ(single->numLines(), 2);

  auto jp = field("全角文字は使用できません", f);
  // Twelve characters at size 20 must average more than 15 pixels each, over 180 in total, as
  // full-width glyphs do.
  EXPECT_GT(jp->textWidth(), 12 * 15);
}

TEST(TextField, EmbeddedFontsComeFromRegisteredFiles) {
  auto& fonts = text::FontRegistry::instance();
  fonts.registerFont("Journal", kLobster);
  EXPECT_TRUE(fonts.isRegistered("Journal"));
  // A missing file is reported at registration, not later when text is drawn.
  EXPECT_THROW(fonts.registerFont("Nothing", "/nonexistent/font.otf"), std::invalid_argument);
  TextFormat f;
  f.size = 50;
  f.font = "Journal";
  auto embedded = field("Handwriting", f);
  embedded->setEmbedFonts(true);
  f.font = "";
  auto device = field("Handwriting", f);
  // The same text at the same size differs clearly in width, which shows that the registered file
  // was used and not the device font.
  EXPECT_GT(std::abs(embedded->textWidth() - device->textWidth()), 5);
}

TEST(TextField, DrawsIntoABitmapWithItsColour) {
  TextFormat f;
  f.size = 30;
  f.color = 0xFF0000;
  auto t = field("Hello", f);
  // Starts fully transparent, so whatever alpha is found later comes from the text.
  bitmap::BitmapData b(300, 60, true, 0);
  b.draw(*t);
  const auto cols = inkColumns(b);
  ASSERT_GE(cols.first, 2);
  EXPECT_LT(cols.second, int(t->fieldWidth()) + 1);
  // Some fully covered pixel is pure red.
  bool red = false;
  // Edge pixels are blended and only partly opaque, so the search is for one pixel of exactly
  // opaque red and stops at the first.
  for (int y = 0; y < 60 && !red; ++y)
    for (int x = 0; x < 300 && !red; ++x) red = b.getPixel32(x, y) == 0xFFFF0000u;
  EXPECT_TRUE(red);

  TextFormat spaced = f;
  spaced.letterSpacing = 10;
  t->setTextFormat(spaced);
  bitmap::BitmapData b2(300, 60, true, 0);
  b2.draw(*t);
  // Five letters have four gaps, so a spacing of 10 widens the ink by about 40; 30 leaves room for
  // rounding.
  EXPECT_GT(inkColumns(b2).second - inkColumns(b2).first, cols.second - cols.first + 30);
}

TEST(TextField, RepeatedDrawsFollowEveryChange) {
  // Drawn the same way again, a field paints from its kept image; every change must show.
  struct State {
    std::string text = "Hello";
    TextFormat format;
    bool background = false;
    // Starts on half a pixel, and the later move of 20 leads to 23.5. The fraction stays the same,
    // so a kept image could be used again, but at a new place.
    double x = 3.5;
  } state;
  state.format.size = 24;
  auto build = [](const State& st) {
    auto t = field(st.text, st.format);
    t->setBackground(st.background);
    t->setBackgroundColor(0xFFFF00);
    t->setX(st.x);
    return t;
  };
  auto drawn = [](const TextField& t) {
    auto b = std::make_unique<bitmap::BitmapData>(200, 50, true, 0);
    bitmap::DrawOptions o;
    // The position is passed in the matrix, so a move of the field shows in the bitmap.
    o.matrix.translate(t.x(), 0);
    b->draw(t, o);
    return b;
  };
  // Compares alpha, red, green and blue one by one and allows a difference of 2, so 0xFF matches
  // 0xFD but not 0xFC.
  auto same = [](const bitmap::BitmapData& a, const bitmap::BitmapData& b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        for (int shift : {24, 16, 8, 0})
          if (std::abs(int((a.getPixel32(x, y) >> shift) & 0xFF) - int((b.getPixel32(x, y) >> shift) & 0xFF)) > 2)
            return false;
    return true;
  };
  auto t = build(state);
  // Each step alters the field and the description together, and the changes add up. A step that
  // altered just one of them would make the later comparisons fail too.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"none", [] {}},
      {"text", [&] { t->setText(state.text = "World!"); }},
      {"colour", [&] {
         state.format.color = 0xFF0000;
         t->setTextFormat(state.format);
       }},
      {"background", [&] { t->setBackground(state.background = true); }},
      {"moved by whole pixels", [&] { t->setX(state.x += 20); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    const auto fresh = drawn(*build(state));
    // A fresh field has no kept image to fall back on. The field under test is drawn three times,
    // so both the first draw after a change and the repeated ones are compared.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same(*drawn(*t), *fresh)) << "draw " << i;
  }
}

TEST(TextField, AutoSizeKeepsTheChosenEdge) {
  TextFormat f;
  f.size = 20;
  auto right = std::make_shared<TextField>();
  right->setDefaultTextFormat(f);
  right->setX(500);
  right->setAutoSize(TextField::AutoSize::Right);
  // Measured while the field is still empty. The right edge must stay there, so x has to fall
  // below 500 as the text grows.
  const double edge = right->x() + right->fieldWidth();
  right->setText("grows to the left");
  EXPECT_NEAR(right->x() + right->fieldWidth(), edge, 0.001);
  EXPECT_LT(right->x(), 500);
}

// Sets up a stage with one input field, which covers 10 to 210 across and 10 to 50 down, and
// records keyboard requests, changes and focus events for the tests to compare.
class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    text::TextInputRouter::reset();
    // The handler writes into this fixture, so the reset in TearDown must drop it before the
    // object goes.
    text::TextInputRouter::setSoftKeyboardHandler([this](bool v) { keyboard.push_back(v); });
    stage = std::make_shared<display::Stage>(400, 300);
    input = std::make_shared<TextField>();
    input->setType(TextField::Type::Input);
    input->setWidth(200);
    input->setHeight(40);
    input->setPosition(10, 10);
    input->setRestrict("a-zA-Z0-9,.+-*/=!\"#$%&'()=~|{}[]<>?\\ ");
    input->setMaxChars(30);
    stage->addChild(input);
    input->addEventListener(events::Event::CHANGE, events::makeListener([this](events::Event&) { ++changes; }));
    input->addEventListener(text::FocusEvent::FOCUS_IN, events::makeListener([this](events::Event&) { log += "in "; }));
    input->addEventListener(text::FocusEvent::FOCUS_OUT, events::makeListener([this](events::Event&) { log += "out "; }));
  }
  void TearDown() override { text::TextInputRouter::reset(); }

  // Begins and ends a touch at one point with the same pointer, which is what moves the focus.
  void press(double x, double y) {
    stage->pointer(0, events::TouchPhase::Began, x, y);
    stage->pointer(0, events::TouchPhase::Ended, x, y);
  }

  std::shared_ptr<display::Stage> stage;
  std::shared_ptr<TextField> input;
  std::vector<bool> keyboard;
  int changes = 0;
  std::string log;
};

TEST_F(InputFieldTest, PressFocusesTypingIsRestrictedAndLimited) {
  EXPECT_FALSE(text::TextInputRouter::text("ignored"));  // nothing focused yet
  press(20, 20);
  EXPECT_TRUE(input->hasFocus());
  EXPECT_EQ(stage->focus(), input);
  EXPECT_EQ(log, "in ");
  ASSERT_EQ(keyboard, std::vector<bool>{true});

  // The pattern's backslash stands before a space and does not admit a typed backslash. So @ : _ ^
  // ` and the backslash drop out with the three signs, while the spaces stay.
  EXPECT_TRUE(text::TextInputRouter::text("Hi @you: ok_^`\\ 1+2-3*4"));
  // The falling range "+-*" admits none of its three characters.
  EXPECT_EQ(input->text(), "Hi you ok 1234");
  EXPECT_EQ(changes, 1);
  text::TextInputRouter::text("@");
  EXPECT_EQ(changes, 1);  // nothing admitted, nothing changed

  text::TextInputRouter::text("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Fourteen characters are there already, so sixteen of the 26 letters fit, A to P.
  EXPECT_EQ(input->length(), 30);
  EXPECT_EQ(input->text(), "Hi you ok 1234ABCDEFGHIJKLMNOP");
  text::TextInputRouter::text("x");
  EXPECT_EQ(input->length(), 30);

  stage->key(events::Keyboard::BACKSPACE, true, 0, "BackSpace");
  EXPECT_EQ(input->text(), "Hi you ok 1234ABCDEFGHIJKLMNO");
  // After the backspace there is room for one character, so the exclamation mark goes in and the
  // question mark is dropped.
  text::TextInputRouter::text("!?");
  EXPECT_EQ(input->text(), "Hi you ok 1234ABCDEFGHIJKLMNO!");
  // Full-width characters are refused by the pattern.
  text::TextInputRouter::text("全");
  EXPECT_EQ(input->length(), 30);

  // Code may set any text; the limit is for typing.
  input->setText("全角 and more than thirty characters of text");
  EXPECT_EQ(input->text(), "全角 and more than thirty characters of text");
}

// At the limit, typing over a selection replaces it: the room is what the selection frees.
TEST_F(InputFieldTest, TypingOverASelectionAtTheLimitReplacesIt) {
  press(20, 20);
  text::TextInputRouter::text("abcdefghijklmnopqrstuvwxyz0123");
  ASSERT_EQ(input->length(), 30);
  input->setSelection(5, 10);
  // The five selected letters go and two come in, which leaves 27 characters and puts the caret at
  // 5 + 2 = 7.
  EXPECT_TRUE(text::TextInputRouter::text("XY"));
  EXPECT_EQ(input->text(), "abcdeXYklmnopqrstuvwxyz0123");
  EXPECT_EQ(input->caretIndex(), 7);
  // Three selected letters at 27 characters free room for six.
  input->setSelection(0, 3);
  text::TextInputRouter::text("ABCDEFGHI");
  EXPECT_EQ(input->text(), "ABCDEFdeXYklmnopqrstuvwxyz0123");
  EXPECT_EQ(input->length(), 30);
  // A selection of the whole text takes a whole new text up to the limit.
  input->setSelection(0, 30);
  text::TextInputRouter::text("new");
  EXPECT_EQ(input->text(), "new");
}

TEST_F(InputFieldTest, PressElsewhereTakesFocusAwayAndHidesTheKeyboard) {
  press(20, 20);
  // Nothing lies at this point, so the press leaves the stage without a focus and the keyboard is
  // told to hide.
  press(350, 250);
  EXPECT_FALSE(input->hasFocus());
  EXPECT_EQ(stage->focus(), nullptr);
  EXPECT_EQ(log, "in out ");
  EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(text::TextInputRouter::text("late"));
  EXPECT_EQ(input->text(), "");

  // Focus given by code, then the field leaves the stage: it gives the focus up.
  input->setFocus(true);
  EXPECT_EQ(log, "in out in ");
  // The stage must not go on holding a field that has left it, or typed text would still reach
  // that field.
  stage->removeChild(input);
  EXPECT_EQ(log, "in out in out ");
  EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(InputFieldTest, FocusMovesBetweenFields) {
  auto other = std::make_shared<TextField>();
  other->setType(TextField::Type::Input);
  other->setPosition(10, 100);
  other->setWidth(100);
  other->setHeight(30);
  stage->addChild(other);
  press(20, 20);
  text::TextInputRouter::text("a");
  // Falls inside the second field, which spans 100 to 130 down. The log follows the first field
  // alone, so it shows one "in" and one "out".
  press(20, 110);
  EXPECT_TRUE(other->hasFocus());
  EXPECT_EQ(log, "in out ");
  text::TextInputRouter::text("b");
  EXPECT_EQ(input->text(), "a");
  EXPECT_EQ(other->text(), "b");
  text::FocusManager::clearFocus(*stage);
  EXPECT_FALSE(other->hasFocus());

  // A dynamic, unselectable field takes no focus from a press.
  auto label = std::make_shared<TextField>();
  label->setSelectable(false);
  label->setPosition(200, 200);
  stage->addChild(label);
  // Hits near the label's corner. Its type was not set to Input, and with selection off it has no
  // use for the focus.
  press(210, 210);
  EXPECT_EQ(stage->focus(), nullptr);
}

// The scripts of the title, the menus and the editors on the engine: where their holes and
// captions stand at a few moments, the editor-button block and its flag, and what they tell
// the screens on the tutorial bus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "app/VeskStr.h"
#include "app/display/tutorial/CollaborationTutorial.h"
#include "app/display/tutorial/CustomHeaderTutorial.h"
#include "app/display/tutorial/EffectTutorial.h"
#include "app/display/tutorial/FilterTutorial.h"
#include "app/display/tutorial/PaintTutorial.h"
#include "app/display/tutorial/PartSelectTutorial.h"
#include "app/display/tutorial/PartTutorial.h"
#include "app/display/tutorial/PatternTutorial.h"
#include "app/display/tutorial/PatternTutorial2.h"
#include "app/display/tutorial/PhotoTutorial.h"
#include "app/display/tutorial/TextTutorial.h"
#include "app/display/tutorial/TitleTutorial.h"
#include "app/display/tutorial/TypeTutorial.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/events/TutorialEvent.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/text/TextField.h"

namespace vesk::testing {
namespace {

using core::display::tutorial::AbstractTutorial;
using namespace display::tutorial;

std::string str(const char* id) { return VeskStr::getStringById(id); }

// Drives a script with frames and taps alone, then reads its caption, hole, pixels and flag. The
// size is passed through so that a subclass can run the same helpers on another stage.
class TutorialScriptsTest : public TutorialFixture {
 protected:
  explicit TutorialScriptsTest(int w = 540, int h = 960) : TutorialFixture(w, h) {}

  // Appends the script but runs no frame, so a test has to advance some before it reads a caption
  // or a hole. The arguments are deduced by value, which is why callers spell out std::string
  // where they want one.
  template <typename T, typename... A>
  std::shared_ptr<T> start(A... args) {
    auto t = std::make_shared<T>(args...);
    t->appendToStage();
    return t;
  }
  // Taps through a script, one tap per open wait, and gives the captions it showed in order.
  std::vector<std::string> tapThrough(const std::shared_ptr<AbstractTutorial>& t) {
    std::vector<std::string> seen;
    // The limit of 30 rounds ends the loop even when a script never leaves the stage, so a stuck
    // script fails its test instead of hanging it.
    for (int i = 0; i < 30 && t->stage(); ++i) {
      frames(30);  // past the animation of a step, within its wait
      const auto& text = t->caption()->text();
      // The stage is asked again because the script may have ended during the 30 frames above. A
      // caption at half alpha or less counts as hidden, and one that stays up over several waits
      // is listed once, since only the last entry is compared.
      if (t->stage() && t->caption()->alpha() > 0.5 && (seen.empty() || seen.back() != text)) seen.push_back(text);
      tap(270, 600);
    }
    frames(60);
    return seen;
  }
  // White at a fifth of its brightness: 255 / 5 = 51 = 0x33 per channel, with a tolerance of 4.
  bool dimmed(int x, int y) { return near(pixel(x, y), 0x333333, 4); }
  bool bright(int x, int y) { return near(pixel(x, y), 0xFFFFFF, 2); }
};

TEST_F(TutorialScriptsTest, TitleColumnThenRowWhileTheScreenSlidesItsColours) {
  // Counting starts before the script does, so an event sent in its first frames is included. The
  // pointer is read again at the end.
  int* slides = count(*Vesk::model().tutorial(), events::TutorialEvent::TITLE_HORIZON_SCROLL);
  auto t = start<TitleTutorial>();
  frames(70);
  EXPECT_EQ(t->caption()->text(), str("055"));
  EXPECT_NEAR(t->caption()->alpha(), 1, 1e-9);
  EXPECT_TRUE(dimmed(20, 300));
  tap(270, 600);  // ends the 2 s wait
  frames(40);
  const double s = 0.5, header = Vesk::headerHeight() * s;
  // With s = 0.5 the column is 422 px wide: (540 - 422) >> 1 = 59, plus 3 gives 62. The hole runs
  // from 62 to 484, so x = 270 lies in it and x = 20 beside it.
  EXPECT_DOUBLE_EQ(t->spot().x, ((540 - static_cast<int>(844 * s)) >> 1) + 3);
  EXPECT_DOUBLE_EQ(t->spot().width, 844 * s);
  EXPECT_DOUBLE_EQ(t->spot().y, header);
  EXPECT_TRUE(bright(270, 700)) << "the column";
  EXPECT_TRUE(dimmed(20, 700));
  tap(270, 600);
  frames(40);
  EXPECT_EQ(t->caption()->text(), str("056"));
  // A width of 0 means there is no hole while this caption is up.
  EXPECT_DOUBLE_EQ(t->spot().width, 0);
  tap(270, 600);
  frames(40);
  EXPECT_DOUBLE_EQ(t->spot().y, header);
  EXPECT_DOUBLE_EQ(t->spot().height, 426 * s);
  EXPECT_EQ(*slides, 1);
  // The same x = 20 was dimmed beside the column; now it is bright because the row reaches further
  // out. The row is 213 px high, so 100 px below the header is well inside it.
  EXPECT_TRUE(bright(20, static_cast<int>(header + 100)));
  // No tap here: the last wait has to run out by itself.
  frames(200);
  EXPECT_FALSE(t->stage());
  EXPECT_EQ(flag("tutorial_title"), nlohmann::json::parse(R"({"completed":true})"));
}

TEST_F(TutorialScriptsTest, MenuScriptsDimEverythingUnderOneCaption) {
  EXPECT_EQ(tapThrough(start<TypeTutorial>()), std::vector<std::string>{str("054")});
  auto filter = start<FilterTutorial>();
  EXPECT_EQ(filter->key(), "menu_filter");
  EXPECT_EQ(tapThrough(filter), std::vector<std::string>{str("053")});
  EXPECT_TRUE(flag("tutorial_menu_type").contains("completed"));
  EXPECT_TRUE(flag("tutorial_menu_filter").contains("completed"));
  EXPECT_FALSE(std::filesystem::exists(flagPath("tutorial_custom_header")));
}

TEST_F(TutorialScriptsTest, PartScriptShowsTheOuterThenTheInnerRow) {
  auto t = start<PartTutorial>();
  const double s = 0.5;
  frames(80);
  EXPECT_EQ(t->caption()->text(), str("050"));
  // The caption has to end above the rows, which begin at 943 units, or 471.5 px.
  EXPECT_LT(t->caption()->y() + t->caption()->height(), 943 * s);
  tap(270, 600);
  frames(60);
  EXPECT_EQ(t->caption()->text(), str("051"));
  EXPECT_DOUBLE_EQ(t->spot().y, 943 * s);
  // 162 is half of the 324 units of a row, so the sample is taken in its middle; the next one lies
  // 50 units above the row.
  EXPECT_TRUE(bright(270, static_cast<int>((943 + 162) * s)));
  EXPECT_TRUE(dimmed(270, static_cast<int>((943 - 50) * s)));
  tap(270, 600);
  frames(60);
  EXPECT_EQ(t->caption()->text(), str("052"));
  EXPECT_DOUBLE_EQ(t->spot().y, (943 + 324) * s);
  // The cast comes before the halving: 471.5 becomes 471, shifted to 235, plus 162 px for one row
  // gives 397.
  EXPECT_DOUBLE_EQ(t->caption()->y(), (static_cast<int>(943 * s) >> 1) + 324 * s);
  EXPECT_TRUE(bright(270, static_cast<int>((943 + 324 + 162) * s)));
}

TEST_F(TutorialScriptsTest, SideChooserBandsFollowTheListsScroll) {
  const double s = 0.5;
  struct Case {
    double scroll;
    const char* part;
    double offset, height;
  };
  // The outer row covers 0 to 324 of the list and the inner one follows it. Scrolled by 200, the
  // inner row starts at 324 - 200 = 124 with its full height; scrolled by 500, 176 of it has gone,
  // which leaves 148 at offset 0. A row scrolled out completely has height 0, not a negative one.
  for (auto c : {Case{0, "outer", 0, 324}, Case{324, "outer", 0, 0}, Case{400, "outer", 0, 0}, Case{200, "inner", 124, 324},
                 Case{0, "inner", 324, 324}, Case{500, "inner", 0, 148}}) {
    // Never appended to the stage: the band follows from the constructor's arguments alone.
    PartSelectTutorial t(c.scroll, c.part);
    EXPECT_DOUBLE_EQ(t.bandOffset(), c.offset * s) << c.scroll << c.part;
    EXPECT_DOUBLE_EQ(t.bandHeight(), c.height * s) << c.scroll << c.part;
  }
  // Scrolled 200: the inner band opens at (943 + 124) x s under the both column, then left, right.
  auto t = start<PartSelectTutorial>(200.0, std::string("inner"));
  frames(80);
  const double top = (943 + 124) * s;
  EXPECT_EQ(t->caption()->text(), str("047"));
  // Kept to show that the caption stays in place when the hole moves to the next column.
  const double captionY = t->caption()->y();
  EXPECT_DOUBLE_EQ(t->spot().y, top);
  EXPECT_DOUBLE_EQ(t->spot().width, 270);
  EXPECT_TRUE(bright(100, static_cast<int>(top + 20)));
  EXPECT_TRUE(dimmed(400, static_cast<int>(top + 20)));
  tap(270, 600);
  frames(60);
  EXPECT_EQ(t->caption()->text(), str("048"));
  EXPECT_DOUBLE_EQ(t->caption()->y(), captionY);
  EXPECT_DOUBLE_EQ(t->spot().x, 270);
  tap(270, 600);
  frames(60);
  EXPECT_EQ(t->caption()->text(), str("049"));
  // 405 = 270 + 135: the left column begins at half the stage width, the right one at three
  // quarters.
  EXPECT_DOUBLE_EQ(t->spot().x, 405);
  tap(270, 600);
  frames(60);
  EXPECT_FALSE(t->stage());
  // One flag for both rows.
  EXPECT_TRUE(PartSelectTutorial(0, "outer").completed());
}

TEST_F(TutorialScriptsTest, ScrolledPastTheOuterRowItsStepsRunWithoutAHole) {
  auto t = start<PartSelectTutorial>(324.0, std::string("outer"));
  frames(80);
  EXPECT_DOUBLE_EQ(t->spot().height, 0);
  // x = 100 lies inside the first column's hole when the row is in view, so a hole left open at
  // any of these heights would show up bright.
  for (int y = 100; y < 960; y += 100) EXPECT_TRUE(dimmed(100, y)) << y;
}

TEST_F(TutorialScriptsTest, FirstPhotoVisitWalksToTheEditorButtonsThenPaintShowsOnlyItsToolBar) {
  // The header flag is not set yet, so the script goes on after its own caption 045 to the editor
  // buttons, captions 035 and 033.
  auto photo = start<PhotoTutorial>();
  frames(80);
  EXPECT_EQ(photo->caption()->text(), str("045"));
  EXPECT_DOUBLE_EQ(photo->centerX(), 270);
  EXPECT_DOUBLE_EQ(photo->centerY(), 960 - 135 * 0.5);
  EXPECT_DOUBLE_EQ(photo->radius(), 57 * 0.5);
  EXPECT_TRUE(bright(270, static_cast<int>(960 - 135 * 0.5)));
  EXPECT_TRUE(dimmed(270, 600));
  tap(270, 600);
  frames(60);
  EXPECT_EQ(photo->caption()->text(), str("035"));
  EXPECT_DOUBLE_EQ(photo->centerX(), 120 * 0.5);
  tap(270, 600);
  frames(60);
  EXPECT_EQ(photo->caption()->text(), str("033"));
  EXPECT_DOUBLE_EQ(photo->centerX(), 540 - 144 * 0.5);
  EXPECT_DOUBLE_EQ(photo->centerY(), (Vesk::headerHeight() + 121) * 0.5);
  EXPECT_DOUBLE_EQ(photo->radius(), 70 * 0.5);
  // The hole has its centre at x = 468 and a radius of 35 px, so a sample 30 px to the right is
  // still inside it.
  EXPECT_TRUE(bright(static_cast<int>(540 - 144 * 0.5 + 30), static_cast<int>((Vesk::headerHeight() + 121) * 0.5)));
  tap(270, 600);
  frames(60);
  EXPECT_FALSE(photo->stage());
  EXPECT_TRUE(AbstractTutorial::customHeaderComplete());

  auto paint = start<PaintTutorial>();
  // The photo script has set the header flag, so captions 035 and 033 must not come up again here.
  EXPECT_EQ(tapThrough(paint),
            (std::vector<std::string>{"ブラシで描く", str("040"), str("036"), str("037"), str("038")}));
}

TEST_F(TutorialScriptsTest, TheRotationScriptSetsTheHeaderFlagWithoutTheBlock) {
  int* rotations = count(*Vesk::model().tutorial(), events::TutorialEvent::PATTERN_ROTATE);
  auto rotate = start<PatternTutorial2>();
  frames(80);
  EXPECT_EQ(rotate->caption()->text(), "配色を回転");
  EXPECT_DOUBLE_EQ(rotate->radius(), 105 * 0.5);
  EXPECT_DOUBLE_EQ(rotate->centerY(), 960 - (Vesk::panelHeight() - 249) * 0.5);
  tap(270, 600);
  frames(200);
  EXPECT_EQ(*rotations, 1);
  EXPECT_FALSE(rotate->stage());
  EXPECT_TRUE(AbstractTutorial::customHeaderComplete());
  // Photo is the script that adds the editor buttons on a first visit, so its single caption
  // proves that the flag set by the rotation script is enough to skip them.
  EXPECT_EQ(tapThrough(start<PhotoTutorial>()), std::vector<std::string>{str("045")});
  EXPECT_EQ(tapThrough(start<CollaborationTutorial>()), std::vector<std::string>{str("138")});
}

TEST_F(TutorialScriptsTest, TexturesCaptionStaysThroughTwoWaitsAndThePanelOpens) {
  auto ui = Vesk::customUserInterfaceContainer();
  Vesk::stage()->addChild(ui);
  // Taken once the container is on the stage and before the script starts, so the one child more
  // at the end comes from the script.
  const int before = ui->numChildren();
  // With the header flag set the editor-button steps stay out, and the taps below meet only the
  // script's own waits.
  AbstractTutorial::setCustomHeaderComplete(true);
  auto t = start<PatternTutorial>();
  frames(80);
  EXPECT_EQ(t->caption()->text(), str("117"));
  tap(270, 600);  // the first of the two waits: nothing visible changes
  frames(5);
  EXPECT_EQ(t->caption()->text(), str("117"));
  EXPECT_DOUBLE_EQ(t->caption()->alpha(), 1);
  tap(270, 600);
  frames(40);
  EXPECT_EQ(t->caption()->text(), "");
  tap(270, 600);
  frames(60);
  EXPECT_FALSE(t->stage());
  EXPECT_EQ(ui->numChildren(), before + 1) << "the texture panel";
}

TEST_F(TutorialScriptsTest, TextScriptCutsTheFontStripThenAsksForTheKeyboard) {
  int* focus = count(*Vesk::model().tutorial(), events::TutorialEvent::TEXT_FOCUS);
  auto t = start<TextTutorial>();
  frames(80);
  EXPECT_EQ(t->caption()->text(), str("042"));
  EXPECT_DOUBLE_EQ(t->spot().x, 74 * 0.5);
  EXPECT_DOUBLE_EQ(t->spot().width, 726 * 0.5);
  // The strip runs from 37 to 400 px, so x = 300 is inside it, 75 px above the lower edge.
  EXPECT_TRUE(bright(300, static_cast<int>(960 - 150 * 0.5)));
  EXPECT_TRUE(dimmed(300, 500));
  // The script is already running with its first caption up, so 042 is collected again as the
  // first entry.
  const auto seen = tapThrough(t);
  EXPECT_EQ(seen, (std::vector<std::string>{str("042"), str("038"), str("035"), str("033"), str("043")}));
  EXPECT_EQ(*focus, 1);
  // A new instance has seen none of the run above, so its answer has to come from what was stored.
  EXPECT_TRUE(TextTutorial().completed()) << "what the text screen reads";
}

TEST_F(TutorialScriptsTest, ZoomScriptRunsTheSliderAndSpotsTheZoomButtonButLeavesTheHeaderFlag) {
  auto custom = Vesk::model().custom();
  custom->setState("zoom");
  auto t = start<CustomHeaderTutorial>();
  frames(80);
  EXPECT_EQ(t->caption()->text(), str("039"));
  EXPECT_EQ(t->slider()->alpha(), 1);
  frames(30);  // the slider moves to the far end with the canvas
  // The fallback 0 makes an unset position fail here; the -1 further down does the same where 0 is
  // the expected value.
  EXPECT_GT(custom->sliderPosition().value_or(0), 0.5);
  frames(90);
  EXPECT_DOUBLE_EQ(custom->sliderPosition().value_or(-1), 0);
  // Position 0 goes with frame 200 of the slider clip, not with its first frame.
  EXPECT_EQ(t->slider()->currentFrame(), 200);
  tap(270, 600);
  frames(40);
  EXPECT_EQ(t->caption()->text(), str("034"));
  EXPECT_DOUBLE_EQ(t->radius(), 70 * 0.5);
  tap(270, 600);
  frames(60);
  EXPECT_FALSE(t->stage());
  EXPECT_TRUE(flag("tutorial_custom_zoom").contains("completed"));
  // Spotting one header button does not count as the walk through the editor buttons, which a
  // later editor still has to show.
  EXPECT_FALSE(AbstractTutorial::customHeaderComplete());
  // Appended again at the next switch to zoom: nothing.
  t->appendToStage();
  EXPECT_FALSE(t->stage());
}

// A stage of 768 x 1024 has a scale of 768 / 1080, about 0.711, so a position that only holds at
// 0.5 fails here.
class WideEffectTest : public TutorialScriptsTest {
 protected:
  WideEffectTest() : TutorialScriptsTest(768, 1024) {}
};

TEST_F(WideEffectTest, EffectDialCoversTheScreensDialAtItsSmallerScale) {
  const double s = 768.0 / 1080;
  // 1024 / s = 1440 units of height, so the dial stands at 1340 units, about 953 px. The script
  // gets the value in units and has to scale it itself.
  const double dialY = 1024 / s - 150 + 50;  // the screen's dial, 50 units lower when wide
  auto t = start<EffectTutorial>(dialY, 0.65);
  frames(40);
  EXPECT_DOUBLE_EQ(t->dial()->scaleX(), 0.65 * s);
  EXPECT_DOUBLE_EQ(t->dial()->x(), 384);
  EXPECT_DOUBLE_EQ(t->dial()->y(), dialY * s);
  frames(50);  // running to full
  EXPECT_GT(t->dial()->currentFrame(), 30);
  EXPECT_EQ(t->caption()->text(), str("046"));
  frames(80);
  // After running up, the dial has to be back on its first frame before the tap ends the step.
  EXPECT_EQ(t->dial()->currentFrame(), 1);
  tap(384, 500);
  frames(60);
  EXPECT_FALSE(t->stage());
  EXPECT_TRUE(AbstractTutorial::customHeaderComplete());
}

}  // namespace
}  // namespace vesk::testing

// The paint and stamp tool bars with their sheets, on the real editor UI layer.
#include <gtest/gtest.h>

#include <cmath>

#include "app/casts/custom/normal/paint/PaintCast.h"
#include "app/casts/custom/normal/stamp/StampCast.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/panel/ColorPanel.h"
#include "app/display/custom/normal/panel/FontPanel.h"
#include "app/display/custom/normal/panel/PenPanel.h"
#include "app/display/custom/normal/paint/PaintTool.h"
#include "app/display/custom/normal/stamp/StampCanvasSprite.h"
#include "app/display/custom/normal/stamp/StampTool.h"
#include "app/models/custom/normal/StampModel.h"
#include "app/paint/PaintFixture.h"
#include "app/scenes/custom/normal/ToolScene.h"
#include "support/ScriptRun.h"

namespace vesk::testing {
namespace {

using display::custom::normal::panel::ColorPanel;
using display::custom::normal::panel::PenPanel;
using models::custom::normal::PaintModel;

class ToolBarTest : public PaintFixture {
 protected:
  // The part is chosen before any test opens a tool screen, as the tests themselves go straight to
  // the path.
  ToolBarTest() { custom_->setEditPart("outer_left"); }
  // Fetches the cast of the tool scene at a path. It gives null when the cast is of another type,
  // but a path without a tool scene is not caught.
  template <typename Cast>
  std::shared_ptr<Cast> cast(const std::string& path) {
    return std::dynamic_pointer_cast<Cast>(
        std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(Vesk::manager()->getSceneByPath(path))->cast());
  }
  std::shared_ptr<display::custom::normal::paint::PaintTool> tool() {
    return cast<casts::custom::normal::paint::PaintCast>("custom/paint")->tool();
  }
  // Returns the first child of the UI layer that has the wanted sheet type, or null when no such
  // sheet is there. Hold on to the result to examine a sheet after it has closed.
  template <typename Sheet>
  std::shared_ptr<Sheet> sheet() {
    for (const auto& child : Vesk::customUserInterfaceContainer()->children())
      if (auto s = std::dynamic_pointer_cast<Sheet>(child)) return s;
    return nullptr;
  }
  bool visible(const runtime::artwork::ArtworkClipPtr& a, const std::string& path) { return a->child(path)->visible(); }
};

TEST_F(ToolBarTest, ModesMarksAndTheSwatchFollowTheModel) {
  go("custom/paint");
  auto t = tool();
  auto a = t->asset();
  EXPECT_TRUE(visible(a, "_item0/_select"));
  // Choosing fill paints the whole layer at once with the current colour, without a press on the
  // canvas.
  t->press(1);
  EXPECT_EQ(paint->mode(), PaintModel::MODE_FILL);
  EXPECT_TRUE(visible(a, "_item1/_select"));
  EXPECT_FALSE(visible(a, "_item0/_select"));
  EXPECT_EQ(layerAt(10, 10), 0xFF000000u | models::custom::normal::PaletModel::DEFAULT_COLOR);
  // Clear all in fill mode empties the layer and stays there; the next colour fills again.
  t->press(3);
  EXPECT_EQ(layerAt(10, 10), 0u);
  EXPECT_EQ(paint->mode(), PaintModel::MODE_FILL);
  paint->palet()->setColor(0xFFFFFF);
  EXPECT_EQ(layerAt(10, 10), 0xFFFFFFFFu);
  // White gets a border around the swatch and black does not.
  EXPECT_TRUE(visible(a, "_color/_border"));
  paint->palet()->setColor(0x000000);
  EXPECT_FALSE(visible(a, "_color/_border"));
  t->press(2);
  EXPECT_TRUE(visible(a, "_item2/_select"));
  // A colour in eraser mode goes back to the pen.
  paint->palet()->setColor(0x223344);
  EXPECT_EQ(paint->mode(), PaintModel::MODE_PEN);
  // Set names are matched exactly, so the capital letter makes this one unknown.
  EXPECT_THROW(paint->palet()->setPattern("Monochrome"), std::exception);
}

TEST_F(ToolBarTest, TheColourSheetClosesOnAPenChoiceAndStaysOpenInFillMode) {
  go("custom/paint");
  auto t = tool();
  // Fill mode comes first, because the mode decides whether a colour choice closes the sheet.
  t->press(1);
  t->open();
  run(0.5);
  auto s = sheet<ColorPanel>();
  ASSERT_TRUE(s);
  EXPECT_TRUE(custom_->panelShowing());
  // 0x6BBDB8 is not among the 51: nothing is marked.
  for (int i = 0; i < 51; ++i) EXPECT_FALSE(s->asset()->child("_content/_color" + std::to_string(i) + "/_selected")->visible());
  // OK is refused while a sheet is open.
  Vesk::model().dispatch("trigerd_ok");
  run(0.5);
  EXPECT_EQ(Vesk::manager()->path(), "custom/paint");
  // Swatch 5 is white; its face keeps its drawn look.
  auto centre = [&](int i) {
    // Swatches stand five to a row in cells of 216, in a list that starts 120 below the top of a
    // sheet 750 high. Halving turns the result into tap units. Swatch 5 is in column 0 of row 1,
    // so x is 108 * 0.5 = 54 and y is (stage height - 306) * 0.5.
    return std::pair<double, double>{(108 + 216 * (i % 5)) * 0.5, (Vesk::stageHeight() - 750 + 120 + 108 + 216 * (i / 5)) * 0.5};
  };
  tap(centre(5).first, centre(5).second);
  EXPECT_EQ(paint->palet()->color(), 0xFFFFFFu);
  EXPECT_EQ(layerAt(5, 5), 0xFFFFFFFFu);
  EXPECT_TRUE(s->asset()->child("_content/_color5/_color")->colorTransform().isIdentity());
  EXPECT_TRUE(s->asset()->child("_content/_color5/_selected")->visible());
  run(0.5);
  EXPECT_TRUE(s->stage()) << "fill mode keeps the sheet";
  t->press(2);  // eraser
  // A colour picked in eraser mode switches to the pen, and in pen mode the sheet closes on a
  // choice.
  tap(centre(0).first, centre(0).second);
  EXPECT_EQ(paint->mode(), PaintModel::MODE_PEN);
  EXPECT_TRUE(s->closing());
  tap(centre(1).first, centre(1).second);  // refused while closing
  // Still the black of swatch 0, so the tap on swatch 1 changed nothing.
  EXPECT_EQ(paint->palet()->color(), 0x000000u);
  run(0.5);
  EXPECT_FALSE(s->stage());
  EXPECT_FALSE(custom_->panelShowing());
}

TEST_F(ToolBarTest, ThePenSheetMarksReportsAndClosesAndLeavingGoesBackToThePen) {
  go("custom/paint");
  auto t = tool();
  // Set before the sheet opens, so that the sheet marks item 1 for it.
  paint->pen = "regular";
  t->press(0);
  run(0.5);
  auto s = sheet<PenPanel>();
  ASSERT_TRUE(s);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(s->item(i)->visible() && s->asset()->child("_content/" + PenPanel::itemName(i) + "/_selected")->visible(), i == 1) << i;
  // The stamp item 11 reports "stick" and closes.
  const int i = 3 + 11;
  tap((108 + 216 * (i % 5)) * 0.5, (Vesk::stageHeight() - 750 + 120 + 108 + 216 * (i / 5)) * 0.5);
  EXPECT_EQ(paint->mode(), PaintModel::MODE_STAMP);
  EXPECT_EQ(paint->stamp(), "stick");
  // Icon frames count from 1, so item 14 shows frame 15. The regular pen, item 1, shows frame 2
  // further down.
  EXPECT_EQ(t->penIcon()->currentFrame(), 15);
  run(0.5);
  EXPECT_FALSE(s->stage());
  // The next visit starts with the pen; the stamp stays.
  go("mode");
  EXPECT_EQ(paint->mode(), PaintModel::MODE_PEN);
  go("custom/paint");
  EXPECT_EQ(paint->stamp(), "stick");
  EXPECT_EQ(tool()->penIcon()->currentFrame(), 2);
}

TEST_F(ToolBarTest, SheetsReopenWhereTheLastChoiceLeftThemAndAtTheTopForNoneOrNotANumber) {
  go("custom/paint");
  // Builds a sheet with a remembered position, reads where it starts and removes it again at once,
  // before any time passes. The resting position at the top is 120, not 0.
  auto open = [&](double scrollY) {
    auto s = std::make_shared<ColorPanel>([](std::uint32_t, double) {}, 0, scrollY);
    Vesk::customUserInterfaceContainer()->addChild(s);
    const double y = s->scrollPosition();
    s->removeFromParent();
    return y;
  };
  EXPECT_EQ(open(0), 120);
  EXPECT_EQ(open(NAN), 120);
  EXPECT_EQ(open(-400), -400);
  // A tap outside reports nothing; the remembered position stays.
  paint->palet()->patternScrollY = -400;
  tool()->open();
  run(0.5);
  // Closing without a choice must not write the sheet's current position back to the model.
  tap(270, 100);
  run(0.5);
  EXPECT_EQ(paint->palet()->patternScrollY, -400);
  EXPECT_FALSE(custom_->panelShowing());
}

TEST_F(ToolBarTest, TheStampScreenErasesFromEachPressAndClearsTheSharedLayer) {
  go("custom/stamp");
  ASSERT_EQ(Vesk::manager()->path(), "custom/stamp");
  auto bar = cast<casts::custom::normal::stamp::StampCast>("custom/stamp")->tool();
  auto c = display::custom::normal::stamp::StampCanvasSprite::getInstance();
  ASSERT_TRUE(c->stage());
  // Converts print pixels to canvas units. Multiplying places a press on a given pixel, and
  // dividing below finds the pixel under a press.
  const double s = custom_->outputToContentScale();
  c->press(100 * s, 150 * s);
  c->move(350 * s, 150 * s);
  c->release();
  EXPECT_GT(opaque(*paint->bitmapData()), 0) << "stamps into the paint layer";
  bar->press(1);
  EXPECT_EQ(custom_->stamp()->mode(), "eraser");
  // The eraser has no mark of its own here, so none of the three items is lit.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(bar->asset()->child("_item" + std::to_string(i) + "/_select")->visible());
  // Each eraser line starts at its own press point.
  display::custom::normal::paint::PaintTool::fill();
  // Two short lines far apart on the same height. If the second began at the end of the first, it
  // would erase everything from 120 to 620; the pixel at 360, midway between the lines, shows that
  // it does not.
  c->press(100, 50);
  c->move(120, 50);
  c->release();
  c->press(600, 50);
  c->move(620, 50);
  c->release();
  EXPECT_EQ(layerAt(static_cast<int>(110 / s), static_cast<int>(50 / s)) >> 24, 0u);
  EXPECT_EQ(layerAt(static_cast<int>(610 / s), static_cast<int>(50 / s)) >> 24, 0u);
  EXPECT_EQ(layerAt(static_cast<int>(360 / s), static_cast<int>(50 / s)) >> 24, 255u) << "no segment between the lines";
  // The stamp screen has no layer of its own, so its clear button empties the paint layer.
  bar->press(2);
  EXPECT_EQ(opaque(*paint->bitmapData()), 0);
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

TEST_F(ToolBarTest, TheFontSheetUnderlinesReportsAgainAndStaysOpen) {
  go("custom/paint");
  std::vector<std::string> chosen;
  // The sheet is built directly with its own callback, which writes into chosen by reference, so
  // chosen has to outlive the sheet.
  auto s = std::make_shared<display::custom::normal::panel::FontPanel>(
      [&](const std::string& font, double) { chosen.push_back(font); }, "Linux Libertine", 0);
  Vesk::customUserInterfaceContainer()->addChild(s);
  run(0.5);
  auto under = [&](int i) { return s->asset()->child("_content/_under" + std::to_string(i))->visible(); };
  // The font passed in is the second entry, so its underline shows from the start.
  EXPECT_TRUE(!under(0) && under(1) && !under(2));
  // _btn2 spans y 40 + 400 .. 620 of the list, 120 below the sheet's top.
  const double y = (Vesk::stageHeight() - 750 + 120 + 40 + 400 + 90) * 0.5;
  tap(270, y);
  run(0.3);
  // The same font again: the sheet reports each tap, even when the selection does not change.
  tap(270, y);
  EXPECT_EQ(chosen, (std::vector<std::string>{"Journal", "Journal"}));
  EXPECT_TRUE(!under(0) && !under(1) && under(2));
  // Long enough for a closing sheet to have gone, as half a second is enough for that below.
  run(1);
  EXPECT_TRUE(s->stage());
  EXPECT_TRUE(custom_->panelShowing());
  s->close();
  run(0.5);
  EXPECT_FALSE(custom_->panelShowing());
  // The selection can still be read from the sheet after it has closed.
  EXPECT_EQ(s->selectedFont().value_or(""), "Journal");
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

TEST_F(ToolBarTest, LeavingWhileZoomedGoesBackToStandbyBeforeTheBarHides) {
  go("custom/paint");
  auto bar = tool();
  custom_->setState("zoom");
  run(0.5);
  Vesk::manager()->gotoScene("mode");
  // The state is back to standby within two frames, well before the bar starts to move.
  frames(2);
  EXPECT_EQ(custom_->state(), "standby");
  run(0.1);
  // The button keeps its full scale, so the hiding has not begun; a second later the bar is off
  // the stage.
  EXPECT_DOUBLE_EQ(bar->asset()->child("_item3")->scaleX(), 1) << "still waiting for the container";
  run(1);
  EXPECT_FALSE(bar->stage());
  EXPECT_EQ(paint->mode(), PaintModel::MODE_PEN);
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

TEST_F(ToolBarTest, BackWhileThe3dPreviewShowsHidesItAndKeepsTheScreen) {
  go("custom/paint");
  auto bar = tool();
  auto view3d = custom_->view3d();
  // The state is set before the preview is shown, and both must be undone by the single back
  // below.
  custom_->setState("3d_view");
  view3d->show();
  run(1.5);
  ASSERT_TRUE(view3d->isShowing());
  EXPECT_FALSE(bar->visible());
  // The stroke goes straight to the canvas, past the hidden bar, so it is the canvas itself that
  // has to ignore it.
  stroke(100, 100, 600, 100, 10);
  EXPECT_EQ(opaque(*paint->bitmapData()), 0) << "presses are ignored";
  // The preview takes this back for itself: it hides and the state returns to standby, while the
  // scene path stays as it was.
  Vesk::model().dispatch("trigerd_back");
  run(1.5);
  EXPECT_FALSE(view3d->isShowing());
  EXPECT_EQ(custom_->state(), "standby");
  EXPECT_EQ(Vesk::manager()->path(), "custom/paint");
  EXPECT_TRUE(bar->visible());
}

}  // namespace
}  // namespace vesk::testing

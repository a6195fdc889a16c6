// The lens editor on the real scene tree: the tool menu, the pen, its width sheet, the copy
// panel's pixel cases, back and finish.
#include <gtest/gtest.h>

#include "app/casts/custom/sunglass/SunglassCast.h"
#include "app/casts/custom/sunglass/paint/PaintCast.h"
#include "app/display/custom/sunglass/SunglassCanvasSprite.h"
#include "app/display/custom/sunglass/SunglassCopyPanel.h"
#include "app/display/custom/sunglass/SunglassTool.h"
#include "app/display/custom/sunglass/paint/PaintCanvasSprite.h"
#include "app/display/custom/sunglass/paint/PaintTool.h"
#include "app/menu/MenuFixture.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"
#include "app/scenes/custom/normal/ToolScene.h"
#include "app/scenes/custom/sunglass/SunglassIndexScene.h"
#include "support/ScriptRun.h"

namespace vesk::testing {
namespace {

using display::custom::sunglass::SunglassCopyPanel;
using runtime::bitmap::BitmapData;

// The print is 1558 wide: the left lens is columns 0 to 614, the bridge 615 to 942 and the right
// lens 943 to 1557. Both lenses are thus 615 wide.
TEST(LensCopyPanel, EachOperationMovesTheSourceLensIntoTheDestinationAndLeavesTheBridge) {
  struct Case {
    SunglassCopyPanel::Operation op;
    int x, y;          // the one opaque pixel of the source lens
    int wantX, wantY;  // where it lands
  };
  // A copy shifts by 943: column 0 goes to 943 and 1557 to 614. A reflection mirrors about the
  // middle of the print, x to 1557 - x: 0 goes to 1557 and 614 to 943. Rows stay the same. The
  // cases take the outermost columns, where an error of one would show.
  const Case cases[] = {
      {SunglassCopyPanel::COPY_TO_RIGHT, 0, 0, 943, 0},
      {SunglassCopyPanel::REFLECT_TO_RIGHT, 0, 0, 1557, 0},
      {SunglassCopyPanel::REFLECT_TO_RIGHT, 614, 10, 943, 10},
      {SunglassCopyPanel::COPY_TO_LEFT, 1557, 503, 614, 503},
      {SunglassCopyPanel::REFLECT_TO_LEFT, 1557, 503, 0, 503},
      {SunglassCopyPanel::COPY_TO_LEFT, 943, 7, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "operation " << c.op << " from " << c.x << "," << c.y);
    BitmapData layer(1558, 504, true, 0);
    layer.setPixel32(c.x, c.y, 0xFF112233);
    layer.setPixel32(700, 200, 0xFF445566);                           // the bridge
    // A spot inside whichever lens is the destination: 1000 lies in the right one, 100 in the left
    // one. Row 300 is free of the other marked pixels.
    const int destX = c.wantX >= 943 ? 1000 : 100;
    layer.setPixel32(destX, 300, 0xFFFFFFFF);                          // old content of the destination
    SunglassCopyPanel::apply(layer, c.op);
    EXPECT_EQ(layer.getPixel32(c.wantX, c.wantY), 0xFF112233u);
    EXPECT_EQ(layer.getPixel32(c.x, c.y), 0xFF112233u) << "the source stays";
    EXPECT_EQ(layer.getPixel32(700, 200), 0xFF445566u) << "the bridge is not touched";
    EXPECT_EQ(layer.getPixel32(destX, 300), 0u) << "the destination's old content is gone";
    // Counting the whole layer finds stray pixels that the four checks above would miss, such as a
    // copy landing twice or spilling over the bridge.
    int opaque = 0;
    for (int y = 0; y < 504; ++y)
      for (int x = 0; x < 1558; ++x) opaque += (layer.getPixel32(x, y) >> 24) != 0;
    EXPECT_EQ(opaque, 3) << "source, copy and bridge only";
  }
}

TEST(LensCopyPanel, AnEmptyLensCopiedEmptiesTheOtherAndHalfAlphaSurvivesUnchanged) {
  BitmapData layer(1558, 504, true, 0);
  // The right lens is filled and the left one left empty, so the copy has to replace its
  // destination. If it were just drawn on top, the black would stay.
  layer.fillRect({943, 0, 615, 504}, 0xFF000000);
  SunglassCopyPanel::apply(layer, SunglassCopyPanel::COPY_TO_RIGHT);
  // The mask looks at alpha alone and the bounds enclose the pixels whose alpha is not 0. A width
  // of 0 therefore means that nothing is drawn, a test used throughout this file.
  EXPECT_EQ(layer.getColorBoundsRect(0xFF000000, 0, false).width, 0) << "the right lens is empty";

  // Column 20 is mirrored to 1557 - 20 = 1537. Drawing the half-transparent pixel twice would
  // raise its alpha from 0x80 to about 0xC0; the small tolerances allow for rounding.
  layer.setPixel32(20, 30, 0x80FF0000);
  SunglassCopyPanel::apply(layer, SunglassCopyPanel::REFLECT_TO_RIGHT);
  const auto p = layer.getPixel32(1537, 30);
  EXPECT_NEAR(static_cast<int>(p >> 24), 0x80, 1);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0xFF, 2);
}

class LensEditorTest : public MenuFixture {
 protected:
  // The frame is loaded before the editor opens, as the editor works on the print of the loaded
  // frame. If the assertion fails here, gtest does not run the test body.
  void SetUp() override {
    loadFrame("sunglass", "TVA-22B-390", "100");
    go("sunglass_custom/index");
    ASSERT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  }
  std::shared_ptr<display::custom::sunglass::SunglassTool> menu() {
    auto scene = std::dynamic_pointer_cast<scenes::custom::sunglass::SunglassIndexScene>(
        Vesk::manager()->getSceneByPath("sunglass_custom/index"));
    return scene && scene->cast() ? scene->cast()->tool() : nullptr;
  }
  // The scene type is shared by several tools, so the cast has to be narrowed to the pen's own.
  // Null means that the pen's scene is not there.
  std::shared_ptr<display::custom::sunglass::paint::PaintTool> penBar() {
    auto scene = std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(
        Vesk::manager()->getSceneByPath("sunglass_custom/paint"));
    auto cast = scene ? std::dynamic_pointer_cast<casts::custom::sunglass::paint::PaintCast>(scene->cast()) : nullptr;
    return cast ? cast->tool() : nullptr;
  }
  std::shared_ptr<display::custom::sunglass::paint::PaintCanvasSprite> pen() {
    return display::custom::sunglass::paint::PaintCanvasSprite::getInstance();
  }
  // The layer holds the lines not yet committed. The committed print is another bitmap, and most
  // tests here check which of the two a line is in.
  BitmapData& layer() { return *custom_->sunglassPaint()->bitmapData(); }
  // Opaque rows of one print column of a bitmap.
  static int thickness(const BitmapData& b, int x) {
    int n = 0;
    // The half-way alpha leaves out the soft edge of a line. Rows are counted wherever they are,
    // so the column must be crossed by a single line.
    for (int y = 0; y < b.height(); ++y) n += (b.getPixel32(x, y) >> 24) > 0x80;
    return n;
  }
  // Goes through the menu's button 0 as a customer would, instead of opening the path directly.
  void openPen() {
    menu()->press(0);
    step(2);
    ASSERT_EQ(Vesk::manager()->path(), "sunglass_custom/paint");
  }
};

TEST_F(LensEditorTest, TheMenuShowsTheCommittedPrintPaleAndFinishGoesToThePartIndex) {
  // A black committed print gives the veil something to show: under a half-opaque white, black
  // comes out at about 0x80 in every channel.
  custom_->getActiveFixData()->fillRect({0, 0, 1558, 504}, 0xFF000000);
  go("sunglass_custom/paint");
  go("sunglass_custom/index");  // redrawn from the committed print on every showing
  auto canvas = display::custom::sunglass::SunglassCanvasSprite::getInstance();
  ASSERT_TRUE(canvas->stage());
  ASSERT_TRUE(canvas->printMask());
  const auto& frame = compositor_.compose();
  EXPECT_GT(pixelsNear(frame, 0x808080, 60, 400, 270, 600, 12), 2000) << "black under the veil is mid grey";
  EXPECT_TRUE(Vesk::model().finishButtonEnabled());
  EXPECT_FALSE(Vesk::model().okButtonEnabled());
  // The menu shows finish and not OK, yet this same event carries out the finish.
  Vesk::model().dispatch("trigerd_ok");
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
}

TEST_F(LensEditorTest, AStampRestrictionGreysPenTextAndPhotoButNotTheStamp) {
  // The restriction code may come with or without its leading zero, and both forms must have the
  // same effect.
  for (const char* code : {"2", "02"}) {
    SCOPED_TRACE(code);
    Vesk::model().collaboration()->setSelectedPsGroupData(std::make_shared<datas::custom::collaboration::PsGroupData>(
        nlohmann::ordered_json{{"psGroupId", "10000001"}, {"stampRestrictions", {code}}}));
    // Leaving and returning makes the menu apply the set selected just now; the one on show was
    // built before it.
    go("sunglass_custom/paint");
    go("sunglass_custom/index");
    auto bar = menu();
    for (int i : {0, 2, 3}) {
      EXPECT_EQ(bar->button(i)->saturation(), 0);
      EXPECT_FALSE(bar->button(i)->mouseEnabled());
    }
    EXPECT_TRUE(bar->button(1)->mouseEnabled());
    EXPECT_NE(bar->button(1)->saturation(), 0);
  }
}

// The canvas is 972 units wide and the print 1558, so a canvas unit is about 1.603 print pixels.
// Line widths are given in print pixels and must not be scaled again.
TEST_F(LensEditorTest, PenWidthsAreNineteenFortyEightAndEightyPrintPixels) {
  openPen();
  const struct {
    const char* pen;
    int width;
  } widths[] = {{"light", 19}, {"regular", 48}, {"bold", 80}};
  for (const auto& w : widths) {
    SCOPED_TRACE(w.pen);
    // Each width is measured on an empty layer, otherwise the line before it would count too.
    layer().fillRect(layer().rect(), 0);
    custom_->sunglassPaint()->pen = w.pen;
    pen()->press(100, 150);
    pen()->move(150, 150);
    pen()->release(200, 150);
    // Column 240 is about 150 on the canvas, the middle of the line and well away from its round
    // ends.
    EXPECT_NEAR(thickness(layer(), 240), w.width, 2);
    const auto bounds = layer().getColorBoundsRect(0xFF000000, 0, false);
    // The line's ends are at about 160.3 and 320.6 in the print, and the round caps add half a
    // width: the bold pen covers about 120 to 361.
    EXPECT_NEAR(bounds.x, 100 * 1558.0 / 972 - w.width / 2.0, 2) << "the round end";
    EXPECT_NEAR(bounds.x + bounds.width, 200 * 1558.0 / 972 + w.width / 2.0, 2);
  }
}

TEST_F(LensEditorTest, AReleaseWithoutPressDrawsNothingAndATapDrawsADot) {
  openPen();
  // Can happen when a press was swallowed by something else. Without a starting point there is no
  // line to draw.
  pen()->release(100, 100);
  EXPECT_EQ(layer().getColorBoundsRect(0xFF000000, 0, false).width, 0);
  pen()->press(100, 100);
  pen()->release(100, 100);
  const auto dot = layer().getColorBoundsRect(0xFF000000, 0, false);
  // Press and release at one point leave a dot as wide as the pen, here the light one the editor
  // starts with.
  EXPECT_NEAR(dot.width, 19, 2);
  EXPECT_NEAR(dot.height, 19, 2);
  // Over the bridge: kept in the layer though the mask hides it.
  pen()->press(400, 100);
  // From 400 to 560 on the canvas is about 641 to 898 in the print, wholly between the lenses.
  // Pixel (780, 160) is on that line.
  pen()->release(560, 100);
  EXPECT_GT(layer().getPixel32(780, 160) >> 24, 0x80u);
}

TEST_F(LensEditorTest, TheWidthSheetSetsThePenAndItsFrameAndAnOpenPanelBlocksDrawingAndFinish) {
  openPen();
  auto bar = penBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->penFrame(), 1);
  bar->press(0);  // opens the sheet; the same press reaches the canvas after it
  // The line is refused because the panel is open, not because of where the press falls. Otherwise
  // the tap that opens the sheet would leave a dot under it.
  pen()->press(100, 100);
  pen()->release(200, 100);
  EXPECT_EQ(layer().getColorBoundsRect(0xFF000000, 0, false).width, 0) << "a press with a panel open draws nothing";
  EXPECT_TRUE(custom_->panelShowing());
  Vesk::model().dispatch("trigerd_ok");
  // Time for a finish that must not happen; the path checked next would be unchanged right after
  // the event in any case.
  step(0.5);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/paint") << "finish waits for the panel";
  // The sheet's third button: device (835, 1420) content units at content scale 0.5.
  tap(417, Vesk::stageHeight() / 2 - 375 + 125);
  step(1);
  EXPECT_FALSE(custom_->panelShowing());
  EXPECT_EQ(custom_->sunglassPaint()->pen, "bold");
  // The bar's pen picture follows the choice: frame 1 is the light pen, frame 3 the bold one.
  EXPECT_EQ(bar->penFrame(), 3);
  pen()->press(100, 100);
  pen()->release(200, 100);
  EXPECT_NEAR(thickness(layer(), 240), 80, 2);
}

TEST_F(LensEditorTest, CopyThroughThePanelThenCloseCommitsAndResetKeepsWhatIsCommitted) {
  openPen();
  // In the print this line runs from about 80 to 240 at row 160, so (160, 160) lies on it and its
  // copy on the right lens is at 943 + 160 = 1103.
  pen()->press(50, 100);
  pen()->release(150, 100);
  penBar()->press(2);
  step(0.5);
  ASSERT_TRUE(custom_->panelShowing());
  // _copy_to_right at content (165, 1420).
  tap(82, Vesk::stageHeight() / 2 - 375 + 125);
  step(1);
  EXPECT_FALSE(custom_->panelShowing());
  EXPECT_GT(layer().getPixel32(943 + 160, 160) >> 24, 0x80u) << "the line copied onto the right lens";
  // After this the lines are in the committed print and the layer is empty. Were the layer left
  // filled, the same lines would be drawn a second time on the next commit.
  penBar()->press(3);  // close: commit, empty layer, back to the menu
  step(2);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  EXPECT_EQ(layer().getColorBoundsRect(0xFF000000, 0, false).width, 0);
  EXPECT_GT(custom_->fixSunglassBitmapData->getPixel32(943 + 160, 160) >> 24, 0x80u);
  openPen();
  // A second line lower down, at about row 481. It is in the layer alone, so reset must remove it
  // while the committed line at row 160 stays.
  pen()->press(50, 300);
  pen()->release(150, 300);
  penBar()->press(1);  // reset
  EXPECT_EQ(layer().getColorBoundsRect(0xFF000000, 0, false).width, 0);
  EXPECT_GT(custom_->fixSunglassBitmapData->getPixel32(160, 160) >> 24, 0x80u) << "committed lines stay";
}

TEST_F(LensEditorTest, BackAnsweredNoKeepsTheLinesAndYesLeavesTheEditorWithAnEmptyLayer) {
  auto& history = Vesk::manager()->history();
  // Back leaves for the front entry of the history, so the test puts its own target there.
  history.insert(history.begin(), "mode");
  openPen();
  pen()->press(50, 100);
  pen()->release(150, 100);
  Vesk::model().dispatch("trigerd_back");
  // The question has to be on screen before answer() can reply to it.
  step(0.5);
  answer(false);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/paint");
  EXPECT_GT(layer().getPixel32(160, 160) >> 24, 0x80u) << "no keeps the lines not yet committed";
  Vesk::model().dispatch("trigerd_back");
  step(0.5);
  answer(true);
  step(2);
  EXPECT_EQ(Vesk::manager()->path(), "mode");
  EXPECT_EQ(layer().getColorBoundsRect(0xFF000000, 0, false).width, 0);
  // Nothing was committed in this test, so the print must be as empty as the layer: leaving by
  // back must not commit on its way out.
  EXPECT_EQ(custom_->fixSunglassBitmapData->getColorBoundsRect(0xFF000000, 0, false).width, 0);
}

TEST_F(LensEditorTest, FinishComposesAndCommitsTheLines) {
  openPen();
  pen()->press(50, 100);
  pen()->release(150, 100);
  // From the pen, finish skips the tool menu and goes straight to the part index, so it has to
  // commit the layer itself.
  Vesk::model().dispatch("trigerd_ok");
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  EXPECT_GT(custom_->fixSunglassBitmapData->getPixel32(160, 160) >> 24, 0x80u);
  EXPECT_EQ(layer().getColorBoundsRect(0xFF000000, 0, false).width, 0);
}

}  // namespace
}  // namespace vesk::testing

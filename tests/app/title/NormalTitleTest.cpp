// The eyeglass title carousel: snapping and wrapping of a row, real drags and taps, the
// tutorial's demonstration, the one-tap latch and the selection road with its faults.
#include <gtest/gtest.h>

#include "app/VeskStr.h"
#include "app/casts/title/HorizonSlideContainer.h"
#include "app/casts/title/NormalTitleCast.h"
#include "app/display/Loading.h"
#include "app/display/VeskAlert.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/title/TitleFixture.h"

namespace vesk::testing {
namespace {

using casts::title::HorizonSlideContainer;
using casts::title::NormalTitleCast;
constexpr double CELL = HorizonSlideContainer::SPACE;

TEST(HorizonSlideSnap, ReleasesGoOnPastASwipeAndBackToTheNearestCellOtherwise) {
  struct Case {
    double position, distance, target;
  } cases[] = {
      {-100, -100, 0},                 // a short drag left goes back
      {-120, -120, -CELL},             // past 108 units it goes on one cell
      {120, 120, CELL},                // to the right as well
      {-1266, -1266, -2 * CELL},       // one and a half cells: two on
      {-422, -50, 0},                  // half a cell with a short release: the larger cell
      {-422, 50, 0},
      {-CELL - 300, 40, -CELL},
      {-CELL + 10, -108, -CELL},       // exactly 108 is no swipe
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(HorizonSlideContainer::snapTarget(c.position, c.distance, 108), c.target)
        << c.position << " " << c.distance;
}

TEST(HorizonSlideUpdate, KeepsThePositionOnTheRingAndTheRowAtIt) {
  HorizonSlideContainer row("KVA-22B-418");
  const double max = row.maxX();
  EXPECT_DOUBLE_EQ(max, 5 * CELL);
  struct Case {
    double in, out;
  } cases[] = {{0, 0}, {-max - 80, -80}, {-max, 0}, {CELL, CELL - max}, {80, 80 - max}, {-2 * max - 5, -5}, {-844, -844}};
  for (const auto& c : cases) {
    row.position = c.in;
    row.update();
    EXPECT_DOUBLE_EQ(row.position, c.out) << c.in;
    EXPECT_DOUBLE_EQ(row.x(), c.out);
  }
  EXPECT_THROW(HorizonSlideContainer("TVA-99B-000"), std::invalid_argument);
}

class NormalTitleTest : public TitleFixture {
 protected:
  void SetUp() override {
    goTo("mode");
    goTo("title");
    screen = cast<NormalTitleCast>("title");
    ASSERT_TRUE(screen);
  }
  // The device point of a cell's picture centre on row i, for a row at position 0.
  static double rowY(int i) { return (167 + 420 * i + 200) * 0.5; }
  std::shared_ptr<NormalTitleCast> screen;
};

TEST_F(NormalTitleTest, FourRowsOfFiveColoursWithTheirPicturesNamesAndRules) {
  ASSERT_EQ(screen->rows().size(), 4u);
  const char* codes[] = {"KVA-22B-418", "KVA-22B-419", "PVA-22B-253", "PVA-22B-254"};
  for (int i = 0; i < 4; ++i) {
    auto row = screen->row(i);
    EXPECT_EQ(row->code(), codes[i]);
    EXPECT_DOUBLE_EQ(row->y(), 420 * i);
    EXPECT_DOUBLE_EQ(row->x(), 0);
    EXPECT_DOUBLE_EQ(row->alpha(), 1);
    ASSERT_EQ(row->buttons().size(), 7u);
    for (int k = 0; k < 7; ++k) {
      const auto& b = row->buttons()[k];
      EXPECT_EQ(b->name(), "color" + std::to_string(k % 5));
      EXPECT_DOUBLE_EQ(b->x(), 118 + 844 * k + 70);
      EXPECT_DOUBLE_EQ(b->y(), 64);
      EXPECT_DOUBLE_EQ(b->scaleX(), 1.56);
    }
  }
  EXPECT_FALSE(Vesk::model().titleClicked);
  EXPECT_TRUE(Vesk::model().backButtonEnabled());
  // The rows are drawn between red rules on the white page.
  const auto& frame = compositor_.compose();
  EXPECT_EQ(frame.getPixel(30, 200) & 0xFFFFFF, 0xFFFFFFu);
  int red = 0;
  for (int y = 100; y < 900; ++y) red += (frame.getPixel(60, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(red, 600) << "the rule at x 120";
}

TEST_F(NormalTitleTest, DragsSnapCellByCellAndWrapBothWays) {
  auto row = screen->row(0);
  const double y = rowY(0);
  drag(400, y, 350, y, 10);  // 100 units left: back to the same cell
  run(0.5);
  EXPECT_DOUBLE_EQ(row->position, 0);
  drag(400, y, 340, y, 10);  // 120 units: one cell on
  run(0.5);
  EXPECT_DOUBLE_EQ(row->position, -CELL);
  drag(400, y, 400 - 633, y, 20);  // one and a half cells: two on
  run(0.5);
  EXPECT_DOUBLE_EQ(row->position, -3 * CELL);
  drag(100, y, 160, y, 10);  // back one to the right
  run(0.5);
  EXPECT_DOUBLE_EQ(row->position, -2 * CELL);
  // From the first colour a swipe right shows the fifth, and on from the fifth the first.
  row->setProperty("position", 0);
  drag(100, y, 160, y, 10);
  run(0.5);
  EXPECT_DOUBLE_EQ(row->position, -4 * CELL);
  drag(400, y, 340, y, 10);
  run(0.5);
  EXPECT_DOUBLE_EQ(row->position, 0);
  EXPECT_EQ(stockTests("hasProductsStockBySku"), 0) << "a drag picks nothing";
}

TEST_F(NormalTitleTest, ACopyCellPicksTheColourItCopiesWithTheFlashAndTheLatch) {
  auto row = screen->row(0);
  row->setProperty("position", -4 * CELL);  // the fifth colour centred, the copy of the first at the right
  tap(1040 * 0.5, rowY(0));
  EXPECT_TRUE(Vesk::model().titleClicked);
  ASSERT_TRUE(row->selectedGlass());
  EXPECT_EQ(row->selectedGlass()->colorCode(), "34");
  EXPECT_EQ(row->selectedGlass()->sku(), "KVA-22B-418-34");
  ASSERT_EQ(flashes(*row->container()), 1);
  auto flash = std::dynamic_pointer_cast<display::menu::GlassSelectEffectCast>(
      row->container()->getChildAt(row->container()->numChildren() - 1));
  EXPECT_DOUBLE_EQ(flash->x(), 118 + 844 * 5 + 1);
  EXPECT_DOUBLE_EQ(flash->y(), 1);
  run(2.2);
  EXPECT_EQ(flashes(*row->container()), 0) << "gone after 2.1 s";
}

TEST_F(NormalTitleTest, TwoQuickTapsStartOneStockTestAndASoldOutColourLeavesTheScreenUsable) {
  tap(270, rowY(3));  // PVA-22B-254-03 has no stock
  tap(270, rowY(1));
  EXPECT_EQ(stockTests("hasProductsStockBySku"), 1);
  run(0.5);
  EXPECT_TRUE(Vesk::model().isAlertShowing);
  EXPECT_TRUE(logged(VeskStr::getStringById("022")));
  EXPECT_TRUE(logged(VeskStr::getStringById("023")));
  EXPECT_FALSE(Vesk::model().titleClicked);
  EXPECT_EQ(Vesk::manager()->path(), "title");
  EXPECT_EQ(screen->row(3)->selectedGlass()->sku(), "PVA-22B-254-03");
  EXPECT_FALSE(screen->road());
}

TEST_F(NormalTitleTest, ThePickedFrameLoadsAndTheRoadGoesToThePartIndex) {
  tap(270, rowY(0));
  run(0.2);
  ASSERT_TRUE(screen->road());
  EXPECT_FALSE(Vesk::model().touchEnabled());
  EXPECT_FALSE(screen->list()->container()->touchable());
  EXPECT_FALSE(screen->row(0)->touchable());
  for (int i = 0; i < 600 && Vesk::manager()->path() != "menu/part/index"; ++i) frames(1);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  auto glasses = custom_->view3d()->glasses();
  ASSERT_TRUE(glasses);
  EXPECT_EQ(glasses->sku(), "KVA-22B-418-34");
  run(1);
  EXPECT_TRUE(Vesk::model().touchEnabled());
  EXPECT_FALSE(Vesk::model().isModalShowing());
}

TEST_F(NormalTitleTest, AModelThatCannotLoadGivesTheChoiceBack) {
  models::custom::view3d::View3dModel::setModelUrl("KVA-22B-419", (dir_.path() / "missing.glb").string());
  tap(270, rowY(1));
  run(0.2);
  ASSERT_TRUE(screen->road());
  for (int i = 0; i < 300 && screen->road(); ++i) frames(1);
  EXPECT_FALSE(screen->road());
  EXPECT_EQ(Vesk::manager()->path(), "title");
  EXPECT_TRUE(Vesk::model().touchEnabled());
  EXPECT_FALSE(Vesk::model().titleClicked);
  EXPECT_TRUE(screen->row(1)->touchable());
  EXPECT_TRUE(screen->list()->container()->touchable());
  run(1.5);
  EXPECT_TRUE(Vesk::model().isAlertShowing);
  EXPECT_TRUE(logged(VeskStr::getStringById("125")));
  const auto b = display::VeskAlert::getInstance()->singleArea()->getBounds(nullptr);
  tap(60, b.y + b.height / 2);  // on the alert's button, beside the pictures beneath it
  run(1);
  EXPECT_FALSE(Vesk::model().isAlertShowing);
  EXPECT_FALSE(display::Loading::getInstance()->stage());
  EXPECT_FALSE(Vesk::model().isModalShowing());
  // Another frame can be picked.
  tap(270, rowY(3));
  EXPECT_TRUE(Vesk::model().titleClicked);
}

TEST_F(NormalTitleTest, AStockAnswerAfterTheScreenWentDoesNothing) {
  tap(270, rowY(0));  // the answer is posted to the main loop
  Vesk::manager()->gotoScene("mypage");
  run(4);
  EXPECT_EQ(Vesk::manager()->path(), "mypage");
  EXPECT_TRUE(Vesk::model().touchEnabled());
  EXPECT_FALSE(Vesk::model().isModalShowing());
  EXPECT_FALSE(custom_->view3d()->glasses() && custom_->view3d()->glasses()->sku() == "KVA-22B-418-34");
}

TEST_F(NormalTitleTest, TheTutorialsDemonstrationRunsRowZeroBackToItsFirstColour) {
  auto row = screen->row(0);
  Vesk::model().tutorial()->dispatch(NormalTitleCast::TITLE_HORIZON_SCROLL);
  EXPECT_DOUBLE_EQ(row->position, -3 * CELL);
  run(0.3);
  EXPECT_NEAR(row->position, -2 * CELL, 1e-6);
  run(1.0);
  EXPECT_DOUBLE_EQ(row->position, 0);
  EXPECT_DOUBLE_EQ(row->x(), 0);
}

TEST_F(NormalTitleTest, LeavingByBackSlidesRightKeepsTheWhitePageTwoSecondsThenModeEntersFromTheLeft) {
  Vesk::model().dispatch("trigerd_back");
  run(0.5);
  auto row = screen->row(0);
  ASSERT_TRUE(row);
  EXPECT_GT(row->x(), 0);
  run(1.0);
  EXPECT_EQ(screen->background()->parent(), screen.get());
  for (int i = 0; i < 600 && Vesk::manager()->isTransition() && screen->background()->parent(); ++i) frames(1);
  auto mode = Vesk::manager()->getSceneByPath("mode");
  run(0.05);
  EXPECT_EQ(Vesk::manager()->destinationPath(), "mode");
  run(2);
  EXPECT_EQ(Vesk::manager()->path(), "mode");
}

}  // namespace
}  // namespace vesk::testing

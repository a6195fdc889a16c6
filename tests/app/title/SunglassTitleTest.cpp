// The sunglass title list: ten fixed colour rows in a vertical list, the colour each row
// picks, the entrance on a history back and the road to the lens editor.
#include <gtest/gtest.h>

#include "app/casts/title/SunglassTitleCast.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/casts/title/UnslideContainer.h"
#include "app/title/TitleFixture.h"

namespace vesk::testing {
namespace {

using casts::title::SunglassTitleCast;

// The base constructor has written the tutorial flags before SetUp runs, so nothing holds the road
// from "mode". The assert stops a test early when cast finds no such scene or cast, which it
// reports as null.
class SunglassTitleTest : public TitleFixture {
 protected:
  void SetUp() override {
    goTo("mode");
    goTo("sunglass_title");
    screen = cast<SunglassTitleCast>("sunglass_title");
    ASSERT_TRUE(screen);
  }
  std::shared_ptr<SunglassTitleCast> screen;
};

TEST_F(SunglassTitleTest, TenRowsPickTheirColoursInOrderWithTheFlashOverTheCell) {
  ASSERT_EQ(screen->rows().size(), 10u);
  const char* codes[] = {"100", "94", "284", "252", "02", "282", "43", "14", "92", "24"};
  for (int i = 0; i < 10; ++i) {
    auto row = screen->row(i);
    EXPECT_DOUBLE_EQ(row->y(), 420 * i);
    ASSERT_EQ(row->buttons().size(), 1u);
    auto button = row->buttons()[0];
    EXPECT_EQ(button->name(), "color0");
    EXPECT_DOUBLE_EQ(button->x(), 183);
    EXPECT_DOUBLE_EQ(button->y(), 65);
    EXPECT_DOUBLE_EQ(button->width(), 414 * 1.56);
    // A pick sets this latch, and a set latch swallows the next pick, so it is opened again before
    // the next row is triggered.
    Vesk::model().titleClicked = false;
    // Triggered directly, not by a tap: at scale 0.5 row 9 starts 420 * 9 * 0.5 = 1890 px down the
    // list, far below the visible stage.
    button->onTriggered(*button);
    ASSERT_TRUE(row->selectedGlass()) << i;
    EXPECT_EQ(row->selectedGlass()->type(), "sunglass");
    EXPECT_EQ(row->selectedGlass()->colorCode(), codes[i]);
    EXPECT_EQ(row->selectedGlass()->sku(), std::string("TVA-22B-390-") + codes[i]);
    ASSERT_EQ(flashes(*row->container()), 1);
    auto flash = row->container()->getChildAt(row->container()->numChildren() - 1);
    EXPECT_DOUBLE_EQ(flash->x(), 119);
    EXPECT_DOUBLE_EQ(flash->y(), 1);
  }
}

TEST_F(SunglassTitleTest, EachVisitOpensTheCollaborationPanelAtItsTopAgain) {
  auto collaboration = Vesk::model().collaboration();
  ASSERT_TRUE(collaboration);
  // A non-zero start value, so the 0 below can come only from a reset made by the second visit.
  collaboration->panelScrollY = 420;
  goTo("mode");
  goTo("sunglass_title");
  EXPECT_EQ(collaboration->panelScrollY, 0);
}

TEST_F(SunglassTitleTest, SideDragsMoveNothingAndUpDragsScrollTheList) {
  auto first = screen->row(0);
  // 200 px is 400 units at scale 0.5, well past the 108 units that would move a row of the
  // eyeglass carousel on.
  drag(400, 300, 200, 300, 10);
  run(0.5);
  EXPECT_DOUBLE_EQ(first->x(), 0);
  EXPECT_DOUBLE_EQ(screen->list()->container()->y(), 0);
  drag(270, 800, 270, 300, 20);
  EXPECT_LT(screen->list()->container()->y(), -500);
  EXPECT_EQ(stockTests("hasSunglassProductsStockBySku"), 0);
}

TEST_F(SunglassTitleTest, TwoQuickTapsStartOneStockTestAndTheRoadReachesTheLensEditor) {
  tap(270, (167 + 200) * 0.5);
  // The picture centre of row 1: (167 + 420 + 200) * 0.5 = 393.5 px. The latch set by the first
  // tap drops this one, so the sku below ends in 100, the colour of row 0, and not in 94.
  tap(270, (167 + 620) * 0.5);
  EXPECT_EQ(stockTests("hasSunglassProductsStockBySku"), 1);
  for (int i = 0; i < 900 && Vesk::manager()->path() != "sunglass_custom/index"; ++i) frames(1);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  ASSERT_TRUE(custom_->view3d()->glasses());
  EXPECT_EQ(custom_->view3d()->glasses()->sku(), "TVA-22B-390-100");
}

TEST_F(SunglassTitleTest, ComingBackByHistoryTheRowsWaitLongerAndEnterFromTheLeft) {
  goTo("mypage");
  Vesk::manager()->gotoHistoryBack();
  // Stops at the frame the cast appears, not at the end of the transition as goTo does; by then
  // the rows would have left their waiting place.
  for (int i = 0; i < 600 && !cast<SunglassTitleCast>("sunglass_title"); ++i) frames(1);
  auto again = cast<SunglassTitleCast>("sunglass_title");
  ASSERT_TRUE(again);
  auto row = again->row(0);
  EXPECT_DOUBLE_EQ(row->x(), -600);
  run(1.1);  // 0.4 s and 0.8 s more: not yet moving
  EXPECT_DOUBLE_EQ(row->x(), -600);
  EXPECT_DOUBLE_EQ(row->alpha(), 0);
  run(1.5);
  EXPECT_NEAR(row->x(), 0, 1);
}

}  // namespace
}  // namespace vesk::testing

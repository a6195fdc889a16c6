// The part index: its state model, the colour wheel, the list's layout by screen shape, the
// sunglass layout and its back, and the fix button's stock test.
#include "app/menu/MenuFixture.h"

#include "app/display/Loading.h"
#include "app/display/FooterButton.h"
#include "app/events/CustomEvent.h"
#include "app/models/custom/normal/IndexModel.h"

namespace vesk::testing {
namespace {

using models::custom::normal::IndexModel;

// Rotations are compared as 0 to 360. A wheel at 288 is read back as -72, and turn() makes that
// fmod(288, 360) = 288 again; 216 comes back from -144 the same way.
class PartIndexTest : public MenuFixture {
 protected:
  // The display list keeps turns within ±180 degrees.
  static double turn(double rotation) { return std::fmod(rotation + 360, 360); }
};

TEST_F(PartIndexTest, StateIsAnnouncedOnEveryAssignmentAndClearGoesBackQuietly) {
  auto indexModel = custom_->index();
  // count() hands back a pointer to a running counter, so each later read through it sees the
  // events up to that moment.
  int* updates = count(*indexModel, events::CustomEvent::UPDATE_STATE);
  int* clears = count(*indexModel, "clear");
  EXPECT_EQ(indexModel->state(), IndexModel::STATE_INDEX);
  // Assigns the state it already has, and this still counts as one of the two updates: the setter
  // does not skip equal values.
  indexModel->setState(IndexModel::STATE_INDEX);
  indexModel->setState(IndexModel::STATE_OUTER_SELECT_MODE);
  EXPECT_EQ(*updates, 2);
  // clear() returns to the index state but announces "clear" instead of a state update, so the
  // update count stays at 2.
  indexModel->clear();
  EXPECT_EQ(indexModel->state(), IndexModel::STATE_INDEX);
  EXPECT_EQ(*updates, 2);
  EXPECT_EQ(*clears, 1);
}

// For sunglasses there is one picture, checked here with area "001". Among the others has34
// decides for area "003": true gives picture 03, false gives 04.
TEST_F(PartIndexTest, WheelPictureByModeAndPrintArea) {
  struct Case {
    bool sunglass;
    const char* area;
    bool has34;
    const char* name;
  } cases[] = {{true, "001", true, "sungless_color"},         {false, "001", true, "front_color_rotate_01"},
               {false, "002", false, "front_color_rotate_02"}, {false, "003", true, "front_color_rotate_03"},
               {false, "003", false, "front_color_rotate_04"}};
  for (const auto& c : cases) EXPECT_EQ(PartCast::colorWheelName(c.sunglass, c.area, c.has34), c.name) << c.area;
  // The angle is the colour's share of a full turn: index 3 of 5 is 3 × 72 = 216. Index -1 of 0
  // colours gives 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(PartCast::colorAngle(3, 5), 216);
  EXPECT_DOUBLE_EQ(PartCast::colorAngle(0, 5), 0);
  EXPECT_DOUBLE_EQ(PartCast::colorAngle(-1, 0), 0);
}

TEST_F(PartIndexTest, WheelTurnsWithTheColourAndWrapsAndASoldOutColourStaysWithItsAlert) {
  // "03" of this model has no stock; "84" is index 3 of 5.
  loadFrame("normal", "PVA-22B-254", "84");
  go("menu/part/index");
  auto cast = index();
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->wheelName(),
            PartCast::colorWheelName(false, custom_->view3d()->glasses()->printArea().value_or(""), false));
  EXPECT_NEAR(turn(cast->colorButton()->rotation()), 216, 1e-9);
  EXPECT_EQ(custom_->editPart(), "none");
  EXPECT_EQ(custom_->step(), 1u);
  EXPECT_FALSE(Vesk::model().backButtonEnabled());

  // One tap moves on by one colour, from index 3 to 4, and turns the wheel by 72 degrees, from 216
  // to 288. The button answers again once the stock query has returned.
  cast->colorTapped();
  EXPECT_FALSE(cast->colorButton()->touchable()) << "no second tap while the stock query runs";
  step(0.5);
  EXPECT_TRUE(cast->colorButton()->touchable());
  EXPECT_EQ(custom_->view3d()->glasses()->colorCode(), "94");
  EXPECT_NEAR(turn(cast->colorButton()->rotation()), 288, 1e-9);
  EXPECT_FALSE(alert()->isShowing());

  // Past the last colour the wheel comes round: 288 + 72 = 360, which is index 0, colour "03".
  // Being sold out brings the alert but does not undo the choice.
  cast->colorTapped();
  step(0.5);
  EXPECT_EQ(custom_->view3d()->glasses()->colorCode(), "03");
  EXPECT_NEAR(turn(cast->colorButton()->rotation()), 0, 1e-9);
  EXPECT_EQ(alertTitle(), str("022"));
  answer();

  // A failed query says nothing.
  faults("getProductsStock=offline");
  cast->colorTapped();
  step(0.5);
  EXPECT_FALSE(alert()->isShowing());
  EXPECT_TRUE(cast->colorButton()->touchable());
}

TEST_F(PartIndexTest, OnASixteenByNineScreenTheListHoldsBothRowsAndTheFixButton) {
  loadFrame("normal", "PVA-22B-254", "84");
  go("menu/part/index");
  auto cast = index();
  ASSERT_TRUE(cast && cast->list()) << Vesk::manager()->path();
  // The list starts at 943, 3 below the rule, and 943 + 977 = 1920 reaches the foot of the stage.
  // Its rows are 324 apart, so the fix button at 648 is the third.
  EXPECT_DOUBLE_EQ(cast->list()->height(), 977);
  EXPECT_DOUBLE_EQ(cast->list()->y(), 943);
  EXPECT_DOUBLE_EQ(cast->topRule()->y(), 940);
  EXPECT_DOUBLE_EQ(cast->innerRow()->y(), 324);
  EXPECT_DOUBLE_EQ(cast->fixButton()->y(), 648);
  EXPECT_TRUE(cast->list()->visible());
  // The working prints equal the committed ones: nothing uncommitted reaches the index.
  EXPECT_FALSE(custom_->getActiveEditData());
}

TEST_F(PartIndexTest, FromTheEffectsTheFixButtonComesLateAndLeavingKeepsOrDropsTheListByDestination) {
  loadFrame("normal", "PVA-22B-254", "84");
  go("custom/filter", 3);
  // Steps by hand instead of calling go(), whose 2.5 s would pass the moment looked at: at 1.5 s
  // the fix button is still transparent and 328 below its place.
  Vesk::manager()->gotoScene("menu/part/index");
  step(1.5);
  auto cast = index();
  ASSERT_TRUE(cast);
  EXPECT_DOUBLE_EQ(cast->fixButton()->alpha(), 0);
  EXPECT_DOUBLE_EQ(cast->fixButton()->y(), 648 + 328);
  EXPECT_TRUE(Vesk::manager()->isTransition()) << "the entrance lasts until the fix button is back";
  step(1.2);
  EXPECT_DOUBLE_EQ(cast->fixButton()->alpha(), 1);
  EXPECT_DOUBLE_EQ(cast->fixButton()->y(), 648);
  EXPECT_FALSE(Vesk::manager()->isTransition());

  // Towards the type menu the cast slides left and the list stays up.
  custom_->setEditPart("outer_both");
  Vesk::manager()->gotoScene("menu/type");
  step(0.2);
  EXPECT_DOUBLE_EQ(cast->list()->y(), 943);
  EXPECT_LT(cast->x(), 0);
  step(3);
  // Back again it slides in from the left; towards the preview the list goes down.
  Vesk::manager()->gotoHistoryBack();
  step(0.1);
  // index() is asked again after the return instead of reusing the earlier cast, because a scene
  // may hold another cast by then.
  EXPECT_LT(index()->x(), 0);
  step(3);
  auto again = index();
  EXPECT_DOUBLE_EQ(again->x(), 0);
  Vesk::manager()->gotoScene("menu/part/preview");
  step(0.3);
  EXPECT_GT(again->list()->y(), 943);
  EXPECT_LT(again->colorButton()->alpha(), 1);
}

// A 540 by 720 window gives a stage 1440 high, three quarters of the height the other tests have
// at the same width.
class PartIndexFourByThreeTest : public MenuFixture {
 protected:
  PartIndexFourByThreeTest() : MenuFixture(540, 720) {}
};

TEST_F(PartIndexFourByThreeTest, OnAFourByThreeScreenTheFixButtonIsReachedByScrolling) {
  loadFrame("normal", "PVA-22B-254", "84");
  go("menu/part/index");
  auto cast = index();
  EXPECT_DOUBLE_EQ(Vesk::stageHeight(), 1440);
  // 1440 - 943, the list's start on the taller screen, leaves 497. The fix button's lower edge
  // lies beyond that, so it can be reached by scrolling alone.
  EXPECT_DOUBLE_EQ(cast->list()->height(), 497);
  EXPECT_GT(cast->fixButton()->y() + display::FooterButton::height, cast->list()->height());
}

TEST_F(PartIndexTest, SunglassesShowOnlyTheWheelAndTheFixButtonAndBackSkipsTheLensTools) {
  loadFrame("sunglass", "TVA-22B-390", "100");
  go("menu/part/index");
  auto cast = index();
  EXPECT_EQ(cast->wheelName(), "sungless_color");
  EXPECT_FALSE(cast->list()->visible());
  EXPECT_FALSE(cast->background()->visible());
  EXPECT_DOUBLE_EQ(cast->fixButton()->y(), Vesk::stageHeight() - 328);
  EXPECT_DOUBLE_EQ(cast->colorButton()->alpha(), 1);
  EXPECT_TRUE(Vesk::model().backButtonEnabled());

  auto& history = Vesk::manager()->history();
  // history() returns a reference, so this replaces the manager's own list. The paint and stamp
  // entries at its end are the ones back has to pass over to land on the lens index.
  history = {"mode", "sunglass_title", "sunglass_custom/index", "sunglass_custom/paint", "sunglass_custom/stamp"};
  Vesk::model().dispatch("trigerd_back");
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
}

TEST_F(PartIndexTest, FixGoesToThePreviewWhenInStockAndACancelledRetryLeavesNoOverlay) {
  loadFrame("normal", "PVA-22B-254", "84");
  go("menu/part/index");
  auto cast = index();

  // The query fails and its retry dialog cannot be asked (another alert shows): the answer
  // comes back empty, as after the dialog's "キャンセル", and the overlay must go.
  faults("getProductsStock=offline");
  // This alert must be up before the tap, since it is what keeps the retry dialog from being
  // asked. It is modal itself, so the modal state is checked as gone only after it is answered.
  Vesk::model().alert("-", "-");
  cast->fixTapped();
  EXPECT_TRUE(Vesk::model().isModalShowing());
  step(1);
  EXPECT_FALSE(display::Loading::getInstance()->stage());
  answer();
  EXPECT_FALSE(Vesk::model().isModalShowing());
  EXPECT_TRUE(Vesk::model().touchEnabled());
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");

  // Out of stock: the overlay closes and the index stays without a word.
  service_->faults().clear();
  // Two steps lead from "84" over "94" to the sold-out "03". Setting the colour on the frame
  // directly avoids the wheel's own stock query and its alert.
  custom_->view3d()->glasses()->nextColor();
  custom_->view3d()->glasses()->nextColor();
  ASSERT_EQ(custom_->view3d()->glasses()->colorCode(), "03");
  cast->fixTapped();
  step(1);
  EXPECT_FALSE(Vesk::model().isModalShowing());
  EXPECT_FALSE(alert()->isShowing());
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");

  // One step past "03" reaches a colour in stock, and the same button now goes on to the preview.
  custom_->view3d()->glasses()->nextColor();
  cast->fixTapped();
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/preview");
  EXPECT_TRUE(custom_->view3d()->isShowing()) << "the frame stays on the way to the preview";
}

}  // namespace
}  // namespace vesk::testing

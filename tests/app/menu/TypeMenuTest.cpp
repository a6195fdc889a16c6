// The tool-type menu: one menu per run, the rules that switch choices off on every visit, the
// novelty badge decided once, and a choice whose flash outlives the screen.
#include "app/menu/MenuFixture.h"

#include <fstream>

#include "app/display/menu/type/MenuTypeSprite.h"
#include "runtime/text/TextField.h"

namespace vesk::testing {
namespace {

using display::menu::type::MenuTypeSprite;

class TypeMenuTest : public MenuFixture {
 protected:
  void SetUp() override {
    loadFrame("normal", "PVA-22B-254", "84");
    go("menu/part/index");
  }
  // Looks the menu up through its scene and gives null when that scene is not there, so a test can
  // compare the pointers of two visits.
  std::shared_ptr<MenuTypeSprite> menu() {
    auto scene = std::dynamic_pointer_cast<scenes::menu::type::TypeScene>(Vesk::manager()->getSceneByPath("menu/type"));
    return scene ? scene->menu() : nullptr;
  }
  // Sets an edit part, then allows three seconds for the transition. A failed ASSERT in this
  // helper ends the helper but not the test that called it.
  void visit() {
    custom_->setEditPart("outer_left");
    go("menu/type", 3);
    ASSERT_EQ(Vesk::manager()->path(), "menu/type");
  }
  // Goes back through the history, so it expects the visit to have started from the part index.
  void leave() {
    Vesk::manager()->gotoHistoryBack();
    step(3);
    ASSERT_EQ(Vesk::manager()->path(), "menu/part/index");
  }
  // Reads through menu() without a null check; call visit() first.
  double alphaOf(const char* name) { return menu()->asset()->child(name)->alpha(); }
  std::string photoText() { return menu()->asset()->childAs<runtime::text::TextField>("_textField2")->text(); }
};

TEST_F(TypeMenuTest, OneMenuForTheRunWithItsTextsSlidingInFromTheRightAndBackFromTheLeft) {
  visit();
  auto first = menu();
  ASSERT_TRUE(first && first->built());
  EXPECT_EQ(first->stage(), Vesk::stage().get());
  EXPECT_DOUBLE_EQ(first->x(), 0);
  EXPECT_DOUBLE_EQ(first->y(), Vesk::headerHeight() * Vesk::contentScale());
  EXPECT_EQ(first->asset()->childAs<runtime::text::TextField>("_textField1")->text(), str("029"));
  EXPECT_EQ(custom_->step(), 2u);
  EXPECT_TRUE(Vesk::model().backButtonEnabled());
  EXPECT_FALSE(Vesk::model().isModalShowing()) << "the first build's loading overlay is gone";
  leave();
  // The menu is off the stage but still alive, and the next visit must show this same object
  // again.
  EXPECT_FALSE(first->stage());
  visit();
  EXPECT_EQ(menu(), first);
}

TEST_F(TypeMenuTest, ASetForbiddingOtherToolsDimsNineItemsOnEveryVisit) {
  commitSet({"02"});
  // The second round shows that the rule is applied again to the reused menu and that the alpha is
  // set to the dimmed value rather than multiplied once more.
  for (int v = 0; v < 2; ++v) {
    visit();
    for (const char* name : {"_paintIcon", "_paintLabel", "_textField0", "_photoIcon", "_photoLabel", "_textField2",
                             "_textIcon", "_textLabel", "_textField3"})
      EXPECT_DOUBLE_EQ(alphaOf(name), MenuTypeSprite::DIMMED_ALPHA) << name;
    // The second choice stays available: its text keeps full alpha and _btn1 still takes taps.
    EXPECT_DOUBLE_EQ(alphaOf("_textField1"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("_textField3_2"), 1);
    EXPECT_FALSE(menu()->asset()->child("_btn0")->touchable());
    EXPECT_TRUE(menu()->asset()->child("_btn1")->touchable());
    EXPECT_FALSE(menu()->asset()->child("_btn3")->touchable());
    leave();
  }
  // With the group data gone, the next visit has to undo the dimming, since the same menu object
  // still carries it from the visits before.
  Vesk::model().collaboration()->setSelectedPsGroupData(nullptr);
  visit();
  EXPECT_DOUBLE_EQ(alphaOf("_paintIcon"), 1);
  EXPECT_TRUE(menu()->asset()->child("_btn0")->touchable());
}

TEST_F(TypeMenuTest, WithoutCameraRollThePhotoChoiceIsGreyAndOffWithItsNoteOnce) {
  // Must come before the first visit, so that both visits run without the camera roll.
  services_.cameraRoll->setSupported(false);
  visit();
  // Leaving and returning runs the visit rules a second time on the same menu. If the note were
  // appended on each visit, the text would end in str("032") twice.
  leave();
  visit();
  EXPECT_DOUBLE_EQ(menu()->asset()->child("_photoIcon")->saturation(), 0);
  EXPECT_DOUBLE_EQ(menu()->asset()->child("_textField2")->saturation(), 0);
  EXPECT_EQ(photoText(), str("030") + str("032"));
  EXPECT_FALSE(menu()->asset()->child("_btn2")->touchable());
  EXPECT_TRUE(menu()->asset()->child("_btn0")->touchable());
}

TEST_F(TypeMenuTest, TheBadgeFollowsTheWebCopyOnceForTheRun) {
  // No copy holds "tool/pattern_new" at the first build: hidden, even when one brings it later.
  refreshWebCopy();
  visit();
  EXPECT_FALSE(menu()->asset()->child("_pattern_new")->visible());
  auto order = Vesk::model().order();
  const auto tool = std::filesystem::path(order->domain()) / order->webviewDir() / "tool";
  // The entry appears after the menu was built, and the second visit must still keep the badge
  // hidden.
  std::filesystem::create_directories(tool);
  std::ofstream(tool / "pattern_new") << "1";
  leave();
  visit();
  EXPECT_FALSE(menu()->asset()->child("_pattern_new")->visible());
}

TEST_F(TypeMenuTest, TheBadgeShowsWhenTheCopyHoldsItsEntry) {
  refreshWebCopy();
  auto order = Vesk::model().order();
  // Here the entry is itself a directory, and that is enough for the badge. It has to exist before
  // the first visit, because the decision is made at the first build.
  std::filesystem::create_directories(std::filesystem::path(order->domain()) / order->webviewDir() / "tool" /
                                      "pattern_new");
  visit();
  EXPECT_TRUE(menu()->asset()->child("_pattern_new")->visible());
}

TEST_F(TypeMenuTest, AChoiceFlashesThenGoesAndOneLeftDuringItsFlashGoesNowhere) {
  visit();
  menu()->choose(3);
  EXPECT_EQ(custom_->editType(), "text");
  EXPECT_FALSE(menu()->asset()->mouseChildren()) << "no second choice";
  // The flash is still running at 0.7 s and has led on by 0.9 s, so its end lies between these two
  // steps.
  step(0.7);
  EXPECT_EQ(Vesk::manager()->path(), "menu/type");
  step(0.2);
  EXPECT_EQ(Vesk::manager()->destinationPath(), "custom/text");
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "custom/text");
  Vesk::manager()->gotoHistoryBack();
  step(3);
  ASSERT_EQ(Vesk::manager()->path(), "menu/type");
  // Choosing switched the children off, and as the menu is reused, a new visit has to switch them
  // on again.
  EXPECT_TRUE(menu()->asset()->mouseChildren());

  menu()->choose(0);
  step(0.3);
  Vesk::manager()->gotoHistoryBack();  // header back during the flash
  // Well past the 0.9 s by which a flash leads on, so a choice still pending would have shown
  // itself as a move to custom/paint.
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  EXPECT_NE(Vesk::manager()->destinationPath(), "custom/paint");
}

}  // namespace
}  // namespace vesk::testing

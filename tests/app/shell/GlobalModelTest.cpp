/*
 * Exercises the app's global model: its starting state, the events its setters send, the modal
 * state shared by overlays, the clearing of committed prints and the alerts. The fixture's
 * counters and log show what reached listeners and the log file's lines, while the alert tests
 * also look at the alert on the stage. Only one alert can show at a time, so those tests ask for a
 * second one while the first is open and check how the refusal is passed on.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/VeskStr.h"
#include "app/events/ViewDeckEvent.h"
#include "app/events/VeskEvent.h"
#include "app/framework/models/Model.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/core/AppBindings.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "runtime/bitmap/BitmapData.h"

using vesk::Vesk;
using vesk::models::GlobalModel;

class GlobalModelTest : public vesk::testing::ShellFixture {};

TEST_F(GlobalModelTest, InitialStateAndSubModels) {
  auto& m = Vesk::model();
  EXPECT_FALSE(m.backButtonEnabled());
  EXPECT_FALSE(m.okButtonEnabled());
  EXPECT_FALSE(m.skipButtonEnabled());
  EXPECT_TRUE(m.menuButtonEnabled());
  EXPECT_FALSE(m.saveButtonEnabled());
  EXPECT_FALSE(m.finishButtonEnabled());
  EXPECT_TRUE(m.touchEnabled());
  EXPECT_EQ(m.title(), "");
  EXPECT_FALSE(m.isAlertShowing);
  EXPECT_FALSE(m.isModalShowing());
  EXPECT_FALSE(m.isTutorialShowing);
  EXPECT_EQ(m.active3dModel(), nullptr);
  ASSERT_TRUE(m.viewDeck());
  EXPECT_TRUE(m.order());
  EXPECT_TRUE(m.custom());
  ASSERT_TRUE(m.tutorial());
  // Two calls must give the same object; a model made anew on each call would lose its state and
  // its listeners.
  EXPECT_EQ(m.viewDeck(), m.viewDeck());
  EXPECT_FALSE(m.viewDeck()->isShowing());
}

TEST_F(GlobalModelTest, HeaderFlagsAlwaysDispatchTouchAndTitleOnlyOnChange) {
  auto& m = Vesk::model();
  int* header = count(vesk::events::VeskEvent::UPDATE_HEADER);
  int* touch = count(vesk::events::VeskEvent::UPDATE_TOUCH_ENABLED);
  int* title = count(vesk::events::VeskEvent::UPDATE_TITLE);
  m.setOkButtonEnabled(false);
  m.setOkButtonEnabled(false);
  m.setBackButtonEnabled(true);
  m.setSkipButtonEnabled(false);
  m.setMenuButtonEnabled(true);
  m.setSaveButtonEnabled(true);
  m.setFinishButtonEnabled(false);
  // Seven calls give seven events, although only back and save really change their value.
  EXPECT_EQ(*header, 7);
  EXPECT_TRUE(m.backButtonEnabled());
  // True and the empty title are the starting values, so neither call may send an event. The later
  // changes send one each, and the repeated title adds none.
  m.setTouchEnabled(true);
  m.setTitle("");
  EXPECT_EQ(*touch, 0);
  EXPECT_EQ(*title, 0);
  m.setTouchEnabled(false);
  m.setTitle("モード選択");
  m.setTitle("モード選択");
  EXPECT_EQ(*touch, 1);
  EXPECT_EQ(*title, 1);
}

TEST(ViewDeckModel, ShowingDispatchesOnlyOnChange) {
  vesk::models::common::ViewDeckModel deck;
  int updates = 0;
  auto h = vesk::framework::models::makeHandler([&] { ++updates; });
  deck.add(vesk::events::ViewDeckEvent::UPDATE, h);
  deck.setIsShowing(false);
  deck.setIsShowing(true);
  deck.setIsShowing(true);
  deck.setSelectedIndex(3);
  // Of the three calls on the showing flag only the step from false to true counts, and the
  // selected index changes without an event.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(deck.selectedIndex(), 3);
}

TEST_F(GlobalModelTest, ModalStateStaysWhileAnyOverlayShows) {
  auto& m = Vesk::model();
  int a = 0, b = 0;
  // The state is kept by the address of whoever shows, not as a plain count: &a is set twice and
  // cleared once, yet nothing is left showing at the end.
  m.setIsModalShowing(true, &a);
  m.setIsModalShowing(true, &b);
  m.setIsModalShowing(true, &a);
  m.setIsModalShowing(false, &b);
  EXPECT_TRUE(m.isModalShowing());
  m.setIsModalShowing(false, &a);
  EXPECT_FALSE(m.isModalShowing());
  // Screens without an identity share one slot.
  m.setIsModalShowing(true);
  // Clearing for &a does not touch the slot used by callers without an identity, so the state
  // stays until that slot is cleared itself.
  m.setIsModalShowing(false, &a);
  EXPECT_TRUE(m.isModalShowing());
  m.setIsModalShowing(false);
  EXPECT_FALSE(m.isModalShowing());
}

// A fresh design holds no committed prints, so the clearing has to cope with empty pointers.
TEST_F(GlobalModelTest, ClearEditDataAllOnAFreshDesignClearsWithoutPrints) {
  EXPECT_NO_THROW(Vesk::model().clearEditDataAll());
}

TEST_F(GlobalModelTest, ClearEditDataAllEmptiesTheCommittedPrints) {
  auto custom = Vesk::model().custom();
  ASSERT_TRUE(custom);
  custom->fixOuterLeftBitmapData = std::make_shared<runtime::bitmap::BitmapData>(1573, 312, true, 0xFF123456);
  custom->fixSunglassBitmapData = std::make_shared<runtime::bitmap::BitmapData>(1558, 504, true, 0x80FFFFFF);
  // Own references are kept so that the bitmaps can be examined whatever the model does with its
  // pointers: their pixels must be emptied, not merely let go. The first and the last pixel stand
  // for the whole area.
  auto outer = custom->fixOuterLeftBitmapData;
  auto lens = custom->fixSunglassBitmapData;
  Vesk::model().clearEditDataAll();
  for (const auto& print : {outer, lens}) {
    EXPECT_EQ(print->getPixel32(0, 0), 0u);
    EXPECT_EQ(print->getPixel32(print->width() - 1, print->height() - 1), 0u);
  }
  EXPECT_EQ(custom->customData(), nullptr);
}

TEST_F(GlobalModelTest, TheFrameworkAndTheServiceFacadeReachTheSameOneAtATimeAlert) {
  int closed = 0;
  vesk::core::AppBindings::showAlert("125", "126", [&] { ++closed; });
  auto alert = vesk::display::VeskAlert::getInstance();
  EXPECT_EQ(alert->titleField()->text(), "エラー");
  EXPECT_EQ(alert->messageField()->text(), "電波の良いところで再度お試しください。");
  EXPECT_EQ(closed, 0);
  // A framework flow whose alert is refused goes on at once; the facade is told it was not shown.
  vesk::core::AppBindings::showAlert("059", "060", [&] { closed += 10; });
  // The 10 comes from the refused alert, whose callback ran at once. The first alert's callback
  // adds its 1 only after the tap, which makes the 11 below.
  EXPECT_EQ(closed, 10);
  bool ran = false;
  // The facade answers false and must not run the callback, because its caller can act on the
  // answer.
  EXPECT_FALSE(vesk::external::sdk::VeskSdkBindings::alert("t", "m", [&] { ran = true; }));
  EXPECT_FALSE(vesk::external::sdk::VeskSdkBindings::yesNoAlert("t", "m", "", "", [&] { ran = true; }, nullptr));
  run(0.4);
  auto b = alert->singleArea()->getBounds(nullptr);
  tap(b.x + b.width / 2, b.y + b.height / 2);
  run(0.6);
  EXPECT_EQ(closed, 11);
  EXPECT_FALSE(ran);
  // With the first alert closed the place is free again, so this one is accepted.
  EXPECT_TRUE(vesk::external::sdk::VeskSdkBindings::alert("t", "m", nullptr));
}

TEST_F(GlobalModelTest, AlertLogLinesKeepTableTextsButNotMessagesFromElsewhere) {
  const std::string personal = "山田 太郎 様 taro@example.com 090-1234-5678";
  EXPECT_TRUE(Vesk::model().alert("エラー", personal));
  // Refused while the first shows, but logged all the same.
  Vesk::model().yesNoAlert("確認", personal, "", "", nullptr, nullptr);
  Vesk::model().yesNoAlert("確認", vesk::VeskStr::getStringById("126"), "", "", nullptr, nullptr);
  EXPECT_TRUE(logged("alert: エラー"));  // the table's own title
  // A title from elsewhere (a page's) is logged by its length too.
  EXPECT_TRUE(logged("alert: (6 bytes)"));
  // Two characters of three bytes each in UTF-8 make the 6 bytes logged above, and the text itself
  // must not appear.
  EXPECT_FALSE(logged("確認"));
  EXPECT_TRUE(logged(vesk::VeskStr::getStringById("126")));
  EXPECT_FALSE(logged("taro@example.com"));
  EXPECT_FALSE(logged("山田"));
}

/*
 * Plays the alert panel as a user would and checks what the model, the stage and the callbacks
 * see. A typical pass opens an alert through the global model, runs frames until the opening tween
 * is over, taps an area by its bounds and runs frames again until the panel has closed. The
 * callback fires during that second run and not in the tap, so a check between the two still sees
 * no call. Panel and model are shared, and a request made while an alert is open is dropped, so a
 * test closes one alert before it relies on the next.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/VeskStr.h"
#include "app/events/VeskEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

using vesk::Vesk;
using vesk::VeskStr;
using vesk::display::VeskAlert;
using vesk::events::VeskEvent;

namespace {

class VeskAlertTest : public vesk::testing::ShellFixture {
 protected:
  // Taps the middle of a piece of the alert (device pixels).
  void tapOn(const runtime::display::DisplayObjectPtr& piece) {
    // Bounds taken against no target space are already in the pixels that tap expects, so the
    // content scale needs no handling here. A piece at x 100 and 50 wide is tapped at 125.
    auto b = piece->getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  std::shared_ptr<VeskAlert> alert() { return VeskAlert::getInstance(); }
  int sineMiddiumPlays() const {
    int n = 0;
    // The comparison adds 1 for each played path that holds the file name. The count covers
    // everything played since the fixture was made, not only the last tap.
    for (const auto& p : services_.sounds->played()) n += p.find("sine_middium.wav") != std::string::npos;
    return n;
  }
};

}  // namespace

TEST_F(VeskAlertTest, OneButtonAlertOpensClosesAndCallsBackAfterClosing) {
  int* touch = count(VeskEvent::UPDATE_TOUCH_ENABLED);
  int* shown = count(VeskEvent::SHOW_ALERT);
  int* hidden = count(VeskEvent::HIDE_ALERT);
  // Starts as true so that the later check for false passes only if the callback ran and read the
  // flag itself.
  bool alertShowingInCallback = true;
  int calls = 0;
  Vesk::model().alert("エラー", "電波の良いところで再度お試しください。", [&] {
    ++calls;
    alertShowingInCallback = Vesk::model().isAlertShowing;
  });
  EXPECT_TRUE(logged("エラー"));
  EXPECT_TRUE(logged("電波の良いところで再度お試しください。"));
  EXPECT_TRUE(Vesk::model().isAlertShowing);
  EXPECT_TRUE(alert()->isShowing());
  // The last child is drawn on top, so this pins the alert above everything else on the stage.
  EXPECT_EQ(Vesk::stage()->getChildAt(Vesk::stage()->numChildren() - 1), alert());
  EXPECT_EQ(alert()->labelField()->text(), "OK");
  EXPECT_EQ(*touch, 1);
  EXPECT_EQ(*shown, 1);
  // 0.4 seconds are 24 frames at 60 per second, enough for the panel to reach its full scale.
  run(0.4);
  EXPECT_DOUBLE_EQ(alert()->container()->scaleX(), Vesk::contentScale());
  EXPECT_EQ(alert()->titleField()->alpha(), 1);

  tapOn(alert()->singleArea());
  // The tap plays its sound at once but calls nothing; the callback waits for the closing frames
  // below.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sineMiddiumPlays(), 1);
  run(0.6);
  EXPECT_EQ(calls, 1);
  // The model's flag is already down when the callback runs, which is what lets a callback open
  // another alert.
  EXPECT_FALSE(alertShowingInCallback);
  EXPECT_FALSE(alert()->isShowing());
  // One touch event came with the opening and one with the closing, hence two in all.
  EXPECT_EQ(*touch, 2);
  EXPECT_EQ(*hidden, 1);
}

TEST_F(VeskAlertTest, SecondAlertIsDroppedWithALogLineNamingItsTitle) {
  int first = 0, second = 0, yes = 0, no = 0;
  Vesk::model().alert("最初", "本文", [&] { ++first; });
  run(0.4);
  // Titles of the string table are named; any other (a page's) by its length.
  Vesk::model().alert(VeskStr::getStringById("059"), "本文", [&] { ++second; });
  // The third title is in no string table, so the log gives only its length: three characters of
  // three UTF-8 bytes each make the 9 bytes expected below.
  Vesk::model().yesNoAlert("三番目", "本文", "", "", [&] { ++yes; }, [&] { ++no; });
  EXPECT_TRUE(logged("アラートは２つ同時に使用できません: " + VeskStr::getStringById("059")));
  EXPECT_TRUE(logged("アラートは２つ同時に使用できません: (9 bytes)"));
  EXPECT_EQ(alert()->titleField()->text(), "最初");
  tapOn(alert()->singleArea());
  run(0.6);
  EXPECT_EQ(first, 1);
  // The counters only go up, so a sum of zero proves that none of the three dropped callbacks ran.
  EXPECT_EQ(second + yes + no, 0);
  EXPECT_FALSE(alert()->isShowing());
}

TEST_F(VeskAlertTest, YesNoAlertRunsTheCallbackOfTheTappedButton) {
  for (bool positive : {true, false}) {
    int yes = 0, no = 0;
    // The two empty strings stand for the button labels, and the panel then falls back to its
    // default pair, checked next.
    Vesk::model().yesNoAlert("トップへ戻りますか？", "保存されていない場合、編集データは削除されます。", "", "",
                             [&] { ++yes; }, [&] { ++no; });
    EXPECT_EQ(alert()->positiveLabelField()->text(), "はい");
    EXPECT_EQ(alert()->negativeLabelField()->text(), "いいえ");
    EXPECT_TRUE(alert()->positiveLabelField()->visible());
    EXPECT_FALSE(alert()->labelField()->visible());
    run(0.4);
    tapOn(positive ? alert()->positiveArea() : alert()->negativeArea());
    run(0.6);
    EXPECT_EQ(yes, positive ? 1 : 0);
    EXPECT_EQ(no, positive ? 0 : 1);
  }
  // A one-button alert after a yes/no pair forgets the old negative callback.
  Vesk::model().alert("a", "b", nullptr, "閉じる");
  EXPECT_EQ(alert()->labelField()->text(), "閉じる");
  EXPECT_FALSE(alert()->negativeArea()->visible());
}

TEST_F(VeskAlertTest, ACallbackMayOpenTheNextAlert) {
  bool secondShown = false;
  Vesk::model().alert("1", "first", [&] {
    Vesk::model().alert("2", "second", [&] { secondShown = true; });
  });
  run(0.4);
  tapOn(alert()->singleArea());
  // These frames cover the first panel's closing and its callback, so the second alert is already
  // up at the checks but still needs its own 0.4 seconds before a tap.
  run(0.6);
  EXPECT_TRUE(alert()->isShowing());
  EXPECT_EQ(alert()->titleField()->text(), "2");
  EXPECT_TRUE(Vesk::model().isAlertShowing);
  run(0.4);
  tapOn(alert()->singleArea());
  run(0.6);
  EXPECT_TRUE(secondShown);
}

TEST_F(VeskAlertTest, LongMessageGrowsThePanelAndKeepsTheSeparatorAboveTheLabel) {
  alert()->showAlert("タイトル", "短い");
  const double shortHeight = alert()->panelHeight();
  // The 40 units between separator and label are the layout rule that must survive any panel
  // height; the long message is held to the same number below.
  EXPECT_DOUBLE_EQ(alert()->labelField()->y() - alert()->separatorY(), 40);
  run(0.4);
  tapOn(alert()->singleArea());
  run(0.6);
  std::string longText;
  for (int i = 0; i < 8; ++i) longText += "この商品は現在メンテナンス中です。しばらくたってからごアクセスください。";
  alert()->showYesNoAlert("タイトル", longText);
  EXPECT_GT(alert()->panelHeight(), shortHeight + 200);
  EXPECT_DOUBLE_EQ(alert()->positiveLabelField()->y() - alert()->separatorY(), 40);
  EXPECT_GT(alert()->messageField()->numLines(), 4);
}

TEST_F(VeskAlertTest, PressingAndSlidingOffReleasesTheDarkeningAnywhere) {
  int calls = 0;
  Vesk::model().alert("t", "m", [&] { ++calls; });
  run(0.4);
  auto b = alert()->singleArea()->getBounds(nullptr);
  compositor_.pointer({0, runtime::host::PointerInput::Phase::Began, b.x + 10, b.y + 10, true});
  compositor_.advance();
  EXPECT_EQ(alert()->singleArea()->alpha(), 1);
  // The finger leaves the area before it lifts, so the release counts as no click: the darkening
  // fades, the alert stays and nothing is called.
  compositor_.pointer({0, runtime::host::PointerInput::Phase::Moved, 5, 5, true});
  compositor_.pointer({0, runtime::host::PointerInput::Phase::Ended, 5, 5, true});
  run(0.6);
  EXPECT_EQ(alert()->singleArea()->alpha(), 0);
  EXPECT_TRUE(alert()->isShowing());
  EXPECT_EQ(calls, 0);
}

TEST_F(VeskAlertTest, WithoutACallbackClosingOnlyRestoresTouch) {
  Vesk::model().alert("t", "m");
  run(0.4);
  tapOn(alert()->singleArea());
  run(0.6);
  EXPECT_FALSE(Vesk::model().isAlertShowing);
  EXPECT_FALSE(alert()->isShowing());
}

TEST_F(VeskAlertTest, WhatTheOverlayGainsWhileItShowsStaysBeneathAndMissesTheTapOnItsButton) {
  int closes = 0, clicks = 0;
  Vesk::model().alert("t", "m", [&] { ++closes; });
  run(0.4);
  // A screen-wide tappable piece, added on top as a scene's artwork is.
  auto cover = std::make_shared<runtime::display::Sprite>();
  cover->graphics().beginFill(0x00FF00);
  cover->graphics().drawRect(0, 0, Vesk::stage()->stageWidth(), Vesk::stage()->stageHeight());
  cover->graphics().endFill();
  auto onClick = runtime::events::makeListener([&](runtime::events::Event&) { ++clicks; });
  cover->addEventListener(runtime::events::MouseEvent::CLICK, onClick);
  // A plain addChild would leave the cover last in the child list, yet the alert must still be the
  // last child right after it.
  Vesk::stage()->addChild(cover);
  EXPECT_EQ(Vesk::stage()->getChildAt(Vesk::stage()->numChildren() - 1).get(), alert().get());

  tapOn(alert()->singleArea());
  run(0.6);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(clicks, 0);
  // With the alert gone the piece takes taps: the miss above was the alert's doing.
  tap(20, 300);
  EXPECT_EQ(clicks, 1);
  // The listener refers to the local click counter, so the piece leaves the stage before that
  // counter goes out of scope.
  cover->removeFromParent();
}

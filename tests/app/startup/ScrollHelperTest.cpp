/*
 * Drives a ScrollHelper with pointer events and counted frames, and checks where the list and its
 * scroll bar end up. Presses, moves and releases go in through the stage, and a drag shifts the
 * list at once, while coasting, spring-back and bar fading need `frames` to advance the stage and
 * the tween engine. make() has to come first in a test, since it builds the stage, the list and
 * the helper. With ten rows the list's y runs from 100 at the top to -500 at the bottom.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/display/ScrollHelper.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/TweenEngine.h"

using runtime::display::Sprite;
using runtime::display::Stage;
using runtime::events::TouchPhase;
using vesk::display::ScrollHelper;

namespace {

class ScrollHelperTest : public ::testing::Test {
 protected:
  // A 300-wide window at y 100 over a list of `rows` rows 100 high.
  void make(int rows, const char* mode = ScrollHelper::AUTO, double windowHeight = 400) {
    stage = std::make_shared<Stage>(540, 960);
    parent = std::make_shared<Sprite>();
    stage->addChild(parent);
    list = std::make_shared<Sprite>();
    list->setPosition(0, 100);
    for (int i = 0; i < rows; ++i) {
      auto row = std::make_shared<runtime::display::Quad>(300, 100, 0x808080);
      row->setY(i * 100);
      list->addChild(row);
    }
    parent->addChild(list);
    helper = std::make_unique<ScrollHelper>(list, mode);
    helper->setWidth(300);
    helper->setHeight(windowHeight);
  }
  // Advances the stage before the tweens in each round; sixty rounds stand for one second.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      stage->advanceFrame();
      runtime::tween::TweenEngine::instance().tick();
    }
  }
  // The tween engine is shared by the whole process, so tweens left running would go on into the
  // next test.
  void TearDown() override {
    helper.reset();
    runtime::tween::TweenEngine::instance().stopAll();
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> parent, list;
  std::unique_ptr<ScrollHelper> helper;
};

TEST_F(ScrollHelperTest, ShortListNeverMovesAndShowsNoBar) {
  make(3);
  // Puts the list 40 below its place. Three rows are 300 high in a window of 400, so the press
  // sets it back to 100 and starts no drag.
  list->setY(140);
  stage->pointer(0, TouchPhase::Began, 100, 150);
  EXPECT_DOUBLE_EQ(list->y(), 100);
  EXPECT_FALSE(helper->isPressed());
  stage->pointer(0, TouchPhase::Moved, 100, 350);
  stage->pointer(0, TouchPhase::Ended, 100, 350);
  EXPECT_DOUBLE_EQ(list->y(), 100);
  EXPECT_FALSE(helper->scrollBar()->visible());
}

TEST_F(ScrollHelperTest, DeadZoneSwallowsTheFirstSixteenPixels) {
  make(10);
  stage->pointer(0, TouchPhase::Began, 100, 400);
  // Measured from 400, the moves reach 10 and 15, inside the dead zone, and then 20, outside it.
  stage->pointer(0, TouchPhase::Moved, 100, 390);
  stage->pointer(0, TouchPhase::Moved, 100, 385);
  EXPECT_DOUBLE_EQ(list->y(), 100);
  // The move beyond 16 only unlocks; the next one moves by its own step.
  stage->pointer(0, TouchPhase::Moved, 100, 380);
  EXPECT_DOUBLE_EQ(list->y(), 100);
  stage->pointer(0, TouchPhase::Moved, 100, 360);
  EXPECT_DOUBLE_EQ(list->y(), 80);
  EXPECT_FALSE(list->mouseChildren());
  stage->pointer(0, TouchPhase::Ended, 100, 360);
  frames(11);
  EXPECT_FALSE(list->mouseChildren());
  frames(1);  // 0.2 s after the release
  EXPECT_TRUE(list->mouseChildren());
}

TEST_F(ScrollHelperTest, ReleasedListCoastsAtEightTenthsAndStopsAfterSixtyFrames) {
  make(10, ScrollHelper::SHOW);
  stage->pointer(0, TouchPhase::Began, 100, 500);
  // 20 away from the press, so this only unlocks. The next move, by -10, takes the list to 90 and
  // leaves the speed that coasting starts from.
  stage->pointer(0, TouchPhase::Moved, 100, 480);
  stage->pointer(0, TouchPhase::Moved, 100, 470);
  stage->pointer(0, TouchPhase::Ended, 100, 470);
  const double y0 = list->y();
  EXPECT_DOUBLE_EQ(y0, 90);
  frames(1);
  // The speed is multiplied by 0.8 before the list moves: -10 gives -8, then -6.4.
  EXPECT_NEAR(list->y(), y0 - 8, 1e-9);
  frames(1);
  EXPECT_NEAR(list->y(), y0 - 8 - 6.4, 1e-9);
  EXPECT_TRUE(helper->isRunning());
  // Completes sixty frames in all. In SHOW mode the bar stays opaque after the list has stopped.
  frames(58);
  EXPECT_FALSE(helper->isRunning());
  EXPECT_DOUBLE_EQ(helper->scrollBar()->alpha(), 1);
}

TEST_F(ScrollHelperTest, PastTheEndsMovesAtHalfSpeedAndSpringsBack) {
  make(10);
  stage->pointer(0, TouchPhase::Began, 100, 300);
  stage->pointer(0, TouchPhase::Moved, 100, 320);  // unlock
  stage->pointer(0, TouchPhase::Moved, 100, 360);  // +40 from the top: full speed
  EXPECT_DOUBLE_EQ(list->y(), 140);
  stage->pointer(0, TouchPhase::Moved, 100, 400);  // already past the top: half
  EXPECT_DOUBLE_EQ(list->y(), 160);
  stage->pointer(0, TouchPhase::Moved, 100, 400);  // holds still, speed 0
  stage->pointer(0, TouchPhase::Ended, 100, 400);
  frames(1);
  // One frame halves the distance past the top: 60 becomes 30, then 15.
  EXPECT_DOUBLE_EQ(list->y(), 130);
  frames(1);
  EXPECT_DOUBLE_EQ(list->y(), 115);
  frames(30);
  EXPECT_NEAR(list->y(), 100, 1e-3);
  // And at the bottom: B = -1000 + 400 + 100.
  EXPECT_DOUBLE_EQ(helper->lowerBound(), -500);
}

TEST_F(ScrollHelperTest, AutoBarFadesInOnPressAndOutWhenStill) {
  make(10);
  EXPECT_DOUBLE_EQ(helper->scrollBar()->alpha(), 0);
  stage->pointer(0, TouchPhase::Began, 100, 300);
  frames(6);
  EXPECT_DOUBLE_EQ(helper->scrollBar()->alpha(), 1);
  stage->pointer(0, TouchPhase::Ended, 100, 300);
  frames(1);  // a press that never dragged stops at once
  EXPECT_FALSE(helper->isRunning());
  frames(13);
  EXPECT_DOUBLE_EQ(helper->scrollBar()->alpha(), 0);
}

TEST_F(ScrollHelperTest, BarRunsBetweenItsMarginsAndDisposeCleansUp) {
  make(10);
  // 400 * 300 / 1000 = 120, so with the list at its lower end the bar's y is 400 - 44 - 120 + 22 =
  // 258.
  const double len = 400.0 * (400 - 100) / 1000;
  EXPECT_DOUBLE_EQ(helper->scrollBar()->y(), 22);
  list->setY(-500);
  helper->updateScrollBar();
  EXPECT_DOUBLE_EQ(helper->scrollBar()->y(), 400 - 44 - len + 22);
  EXPECT_DOUBLE_EQ(helper->scrollBar()->x(), 300 - 44);
  helper->setScrollEnabled(false);
  stage->pointer(0, TouchPhase::Began, 100, 300);
  EXPECT_FALSE(helper->isPressed());
  stage->pointer(0, TouchPhase::Ended, 100, 300);
  // TearDown still destroys the helper after this, so its destructor has to cope with one that is
  // already disposed.
  helper->dispose();
  EXPECT_EQ(list->mask(), nullptr);
  EXPECT_EQ(helper->scrollBar()->parent(), nullptr);
  EXPECT_EQ(helper->maskShape()->parent(), nullptr);
}

}  // namespace

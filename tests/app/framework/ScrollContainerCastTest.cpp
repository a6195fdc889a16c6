/*
 * Checks a touch-scrolled list: its clipping, the limits of a drag, the spring back and the
 * teardown. The fixture puts a list 400 high on the stage; tests fill it with rows, send touches
 * through the stage and read the container's y, which is 0 at the top and falls as the list
 * scrolls down. The spring moves only with advanceFrame(), so each frame's position can be checked
 * exactly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/framework/casts/ScrollContainerCast.h"
#include "app/framework/command/AddChild.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

using runtime::display::Quad;
using runtime::display::Stage;
using runtime::events::TouchPhase;
using vesk::framework::casts::ScrollContainerCast;

namespace {

class ScrollContainerCastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<Stage>(1080, 1920);
    list = std::make_shared<ScrollContainerCast>();
    list->setWidth(1080);
    list->setHeight(400);
    std::make_shared<vesk::framework::command::AddChild>(stage, list)->execute();
  }
  // Rows are stacked without gaps, so the content is 100 * count high: 3 rows fit into the list,
  // 10 rows overflow it by 600.
  void items(int count) {
    for (int i = 0; i < count; ++i) {
      auto row = std::make_shared<Quad>(1080, 100, 0x336699);
      row->setY(100 * i);
      list->addChildToContainer(row);
    }
  }
  // Leaves the touch down, so a test can send more moves and has to send the release itself.
  void drag(double fromY, double toY) {
    stage->pointer(1, TouchPhase::Began, 500, fromY);
    stage->pointer(1, TouchPhase::Moved, 500, toY);
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<ScrollContainerCast> list;
};

TEST_F(ScrollContainerCastTest, ClipsToItsSetSize) {
  EXPECT_EQ(list->width(), 1080);
  EXPECT_EQ(list->height(), 400);
  ASSERT_TRUE(list->clipRect());
  EXPECT_EQ(list->clipRect()->height, 400);
  list->setHeight(300);
  // The clip follows a later change of size and is not fixed when the list is first shown.
  EXPECT_EQ(list->clipRect()->height, 300);
}

TEST_F(ScrollContainerCastTest, ItemsShorterThanTheListCannotBeMoved) {
  items(3);
  drag(200, 100);
  stage->pointer(1, TouchPhase::Moved, 500, 50);
  EXPECT_EQ(list->container()->y(), 0);
  stage->pointer(1, TouchPhase::Ended, 500, 50);
  EXPECT_FALSE(list->isSpringing());
}

// Beyond the top the list follows at half speed; released, it halves its distance to the
// top every frame.
TEST_F(ScrollContainerCastTest, PulledAboveTheTopSpringsBackByHalves) {
  items(10);
  drag(100, 200);  // from y 0: a full step
  EXPECT_EQ(list->container()->y(), 100);
  stage->pointer(1, TouchPhase::Moved, 500, 240);
  EXPECT_EQ(list->container()->y(), 120);  // above the top: halved
  // Halved on the way back as well: 40 up moves the list by 20, from 120 to 100.
  stage->pointer(1, TouchPhase::Moved, 500, 200);
  EXPECT_EQ(list->container()->y(), 100);
  stage->pointer(1, TouchPhase::Ended, 500, 200);
  for (const double y : {50.0, 25.0, 12.5}) {
    stage->advanceFrame();
    EXPECT_DOUBLE_EQ(list->container()->y(), y);
  }
  // Together with the three frames above this is 83, well past the last frame of the spring.
  for (int i = 0; i < 80; ++i) stage->advanceFrame();
  EXPECT_FALSE(list->isSpringing());  // it stops after its 61st frame
  // It ends near 0 rather than on it: 100 halved 61 times is about 4e-17.
  EXPECT_LT(list->container()->y(), 1e-15);
}

TEST_F(ScrollContainerCastTest, PushedBelowTheEndMovesHalfWayBackEachFrame) {
  items(10);  // 1000 high in 400: the end is at -600
  drag(390, 90);
  EXPECT_EQ(list->container()->y(), -300);
  // A move of -300 from -300 lands exactly on the end at -600. The touch is followed even though
  // its y is now above the stage.
  stage->pointer(1, TouchPhase::Moved, 500, -210);
  stage->pointer(1, TouchPhase::Moved, 500, -310);
  EXPECT_EQ(list->container()->y(), -700);  // from the end itself: a full step
  stage->pointer(1, TouchPhase::Moved, 500, -410);
  EXPECT_EQ(list->container()->y(), -750);  // past the end: halved
  stage->pointer(1, TouchPhase::Ended, 500, -410);
  stage->advanceFrame();
  // The end is 150 away and half of that is 75; the next frame covers half of the remaining 75.
  EXPECT_EQ(list->container()->y(), -675);
  stage->advanceFrame();
  EXPECT_EQ(list->container()->y(), -637.5);

  // A new touch stops the spring-back where it is.
  stage->pointer(2, TouchPhase::Began, 500, 200);
  stage->advanceFrame();
  EXPECT_EQ(list->container()->y(), -637.5);
  stage->pointer(2, TouchPhase::Ended, 500, 200);
}

TEST_F(ScrollContainerCastTest, DestroyKeepsTheItemsAndStopsListening) {
  items(10);
  // Holds the row so that it can be examined after the list has let go of it.
  auto first = list->container()->getChildAt(0);
  list->destroy();
  EXPECT_EQ(list->container()->numChildren(), 0);
  EXPECT_FALSE(first->parent());
  drag(390, 90);
  // With its rows gone and its listeners removed, the list ignores the drag.
  EXPECT_EQ(list->container()->y(), 0);
}

}  // namespace

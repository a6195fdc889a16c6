#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/ui/ScrollContainer.h"

using namespace runtime;
using events::TouchPhase;
using ui::ScrollContainer;
using ui::ScrollPolicy;

namespace {

// A 400 x 400 list at (0, 100) on a stage, holding one item of the given height.
struct ListFixture {
  explicit ListFixture(double itemHeight, ScrollPolicy policy = ScrollPolicy::Auto) {
    list->setY(100);
    list->setSize(400, 400);
    list->setVerticalScrollPolicy(policy);
    item = std::make_shared<display::Quad>(400, itemHeight);
    list->addChild(item);
    stage.addChild(list);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) stage.advanceFrame();
  }
  // A slow drag from y0 to y1 in steps of 10 units, one frame apart.
  void drag(double y0, double y1, bool release = true) {
    stage.pointer(1, TouchPhase::Began, 200, y0);
    double step = y1 > y0 ? 10 : -10;
    for (double y = y0 + step; (step > 0 ? y <= y1 : y >= y1); y += step) {
      frames(1);
      stage.pointer(1, TouchPhase::Moved, 200, y);
    }
    if (release) {
      frames(10);  // the finger rests before it lifts: no coast
      stage.pointer(1, TouchPhase::Ended, 200, y1);
    }
  }
  display::Stage stage{400, 800};
  std::shared_ptr<ScrollContainer> list = std::make_shared<ScrollContainer>();
  std::shared_ptr<display::Quad> item;
};

}  // namespace

TEST(ScrollContainer, PoliciesDecideWhetherADragScrolls) {
  struct Case {
    ScrollPolicy policy;
    double itemHeight;
    double dragTo;            // from y 450
    double whileDragging;     // position with the finger still down
  };
  const Case cases[] = {
      {ScrollPolicy::Auto, 1000, 250, 180},  // dragging starts at 430, past the 10-unit threshold
      {ScrollPolicy::Auto, 300, 250, 0},     // content fits: nothing moves
      {ScrollPolicy::Off, 1000, 250, 0},
      {ScrollPolicy::On, 300, 250, 180 * 0.33},  // a short list stretches past its end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.policy));
    ListFixture f(c.itemHeight, c.policy);
    f.drag(450, c.dragTo, false);
    EXPECT_NEAR(f.list->verticalScrollPosition(), c.whileDragging, 1e-6);
    EXPECT_NEAR(f.list->viewPort()->y(), -c.whileDragging, 1e-6);
    f.frames(10);  // resting before the lift: no coast
    f.stage.pointer(1, TouchPhase::Ended, 200, c.dragTo);
    f.frames(120);
    EXPECT_FALSE(f.list->isScrolling());
    // Only the stretched short list springs back; the long one stays where it was left.
    double settled = c.itemHeight > 400 ? c.whileDragging : 0;
    EXPECT_NEAR(f.list->verticalScrollPosition(), settled, 1e-6);
  }
}

TEST(ScrollContainer, ThresholdThenFollowsWithoutAJumpAndAnnouncesScrolls) {
  ListFixture f(1000);
  int scrolls = 0;
  f.list->addEventListener(events::Event::SCROLL, events::makeListener([&](events::Event&) { ++scrolls; }));
  f.stage.pointer(1, TouchPhase::Began, 200, 400);
  f.stage.pointer(1, TouchPhase::Moved, 200, 392);
  EXPECT_EQ(f.list->verticalScrollPosition(), 0);
  EXPECT_FALSE(f.list->isDragging());
  f.stage.pointer(1, TouchPhase::Moved, 200, 380);  // past the threshold: dragging starts here
  EXPECT_TRUE(f.list->isDragging());
  EXPECT_EQ(f.list->verticalScrollPosition(), 0);
  f.stage.pointer(1, TouchPhase::Moved, 200, 300);
  EXPECT_EQ(f.list->verticalScrollPosition(), 80);
  f.stage.pointer(1, TouchPhase::Moved, 200, 320);
  EXPECT_EQ(f.list->verticalScrollPosition(), 60);
  EXPECT_EQ(scrolls, 2);
  // A second finger does not take over the drag.
  f.stage.pointer(2, TouchPhase::Began, 100, 300);
  f.stage.pointer(2, TouchPhase::Moved, 100, 100);
  EXPECT_EQ(f.list->verticalScrollPosition(), 60);
}

TEST(ScrollContainer, PastTheBottomStretchesAndSpringsBackAFlickCoastsAndStops) {
  ListFixture f(800);  // max position 400
  f.drag(490, 0);      // dragging starts at 470: 470 of travel, 70 beyond the end
  EXPECT_NEAR(f.list->verticalScrollPosition(), 400 + 70 * 0.33, 1e-6);
  EXPECT_TRUE(f.list->isScrolling());
  f.frames(60);
  EXPECT_FALSE(f.list->isScrolling());
  EXPECT_EQ(f.list->verticalScrollPosition(), 400);

  // A flick, released while moving.
  ListFixture g(3000);
  g.drag(490, 290, false);
  g.stage.pointer(1, TouchPhase::Ended, 200, 290);
  double released = g.list->verticalScrollPosition();
  g.frames(1);
  double first = g.list->verticalScrollPosition() - released;
  EXPECT_NEAR(first, 10, 1e-6);  // 10 units a frame (10-unit steps, one frame apart)
  g.frames(1);
  EXPECT_NEAR(g.list->verticalScrollPosition() - released - first, 10 * 0.95, 1e-6);
  g.frames(600);
  EXPECT_FALSE(g.list->isScrolling());
  EXPECT_NEAR(g.list->verticalScrollPosition(), released + 10 / (1 - 0.95), 1.5);

  // A press catches the coasting list where it is.
  ListFixture h(3000);
  h.drag(490, 290, false);
  h.stage.pointer(1, TouchPhase::Ended, 200, 290);
  h.frames(3);
  double caught = h.list->verticalScrollPosition();
  h.stage.pointer(1, TouchPhase::Began, 200, 290);
  h.frames(5);
  EXPECT_EQ(h.list->verticalScrollPosition(), caught);
  h.stage.pointer(1, TouchPhase::Moved, 200, 285);  // follows at once, no threshold
  EXPECT_EQ(h.list->verticalScrollPosition(), caught + 5);
}

TEST(ScrollContainer, ContentOutsideTheViewIsClippedForInput) {
  ListFixture f(100);
  auto low = std::make_shared<display::Quad>(400, 100);
  low->setY(600);  // content y 600: below the 400-high view
  f.list->addChild(low);
  EXPECT_EQ(f.list->viewPort()->numChildren(), 2);
  EXPECT_EQ(f.list->numChildren(), 1);
  EXPECT_EQ(f.stage.inputTargetAt(200, 150), f.item.get());
  EXPECT_EQ(f.stage.inputTargetAt(200, 350), f.list.get());  // between items: the list itself
  EXPECT_EQ(f.stage.inputTargetAt(200, 720), &f.stage);      // content there, but clipped
  f.list->setVerticalScrollPosition(300);
  EXPECT_EQ(f.stage.inputTargetAt(200, 420), low.get());
  EXPECT_DOUBLE_EQ(f.list->maxVerticalScrollPosition(), 300);
  EXPECT_DOUBLE_EQ(f.list->width(), 400);
  EXPECT_DOUBLE_EQ(f.list->height(), 400);
  f.list->setClipContent(false);
  f.list->setVerticalScrollPosition(0);
  EXPECT_EQ(f.stage.inputTargetAt(200, 720), low.get());
}

TEST(ScrollContainer, ScrollToPositionStepsOverFramesAndClamps) {
  ListFixture f(1000);
  f.list->scrollToPosition(0, 300, 0.5);
  EXPECT_TRUE(f.list->isScrolling());
  f.frames(15);
  EXPECT_NEAR(f.list->verticalScrollPosition(), 150, 1e-6);
  f.frames(15);
  EXPECT_EQ(f.list->verticalScrollPosition(), 300);
  EXPECT_FALSE(f.list->isScrolling());
  f.list->scrollToPosition(0, 5000);
  EXPECT_EQ(f.list->verticalScrollPosition(), 600);
  f.list->setProperty("verticalScrollPosition", 42);
  EXPECT_EQ(f.list->getProperty("verticalScrollPosition"), 42);
  EXPECT_THROW(f.list->setProperty("scrollSpeed", 1), core::UnknownPropertyError);
}

TEST(ScrollContainer, LeavingTheStageMidDragDropsTheDrag) {
  ListFixture f(800);  // max position 400
  f.drag(490, 0, false);  // past the bottom end, finger still down
  EXPECT_GT(f.list->verticalScrollPosition(), 400);
  f.list->removeFromParent();
  f.stage.pointer(1, TouchPhase::Ended, 200, 0);  // goes to the stage now
  EXPECT_FALSE(f.list->isScrolling());
  EXPECT_EQ(f.list->verticalScrollPosition(), 400);
  f.stage.addChild(f.list);
  f.drag(400, 300, false);  // a new drag is taken: from 380, 80 past the end
  EXPECT_NEAR(f.list->verticalScrollPosition(), 400 + 80 * 0.33, 1e-6);
}

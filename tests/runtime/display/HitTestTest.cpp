#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

using namespace runtime;

namespace {

std::shared_ptr<display::Sprite> box(double w, double h) {
  auto s = std::make_shared<display::Sprite>();
  s->graphics().beginFill(0x00FF00);
  s->graphics().drawRect(0, 0, w, h);
  return s;
}

}  // namespace

TEST(HitTest, RotatedAndScaled) {
  display::Stage stage(400, 400);
  auto s = box(100, 20);
  s->setPosition(200, 200);
  s->setRotation(90);  // the box now runs down from (200,200), 20 wide to the left
  s->setScale(2);      // 200 long, 40 wide
  stage.addChild(s);
  EXPECT_EQ(stage.inputTargetAt(190, 380), s.get());
  EXPECT_EQ(stage.inputTargetAt(170, 210), s.get());
  EXPECT_EQ(stage.inputTargetAt(210, 210), &stage);  // right of the axis: outside
  EXPECT_EQ(stage.inputTargetAt(190, 405), &stage);
  EXPECT_TRUE(s->hitTestPoint(190, 300, true));
  EXPECT_FALSE(s->hitTestPoint(300, 210, true));
}

TEST(HitTest, MaskAndClipRectangleLimitInput) {
  display::Stage stage(400, 400);
  auto s = box(200, 200);
  stage.addChild(s);
  auto mask = std::make_shared<display::Shape>();
  mask->graphics().beginFill(0);
  mask->graphics().drawCircle(100, 100, 50);
  stage.addChild(mask);
  s->setMask(mask);
  EXPECT_EQ(stage.inputTargetAt(100, 100), s.get());
  EXPECT_EQ(stage.inputTargetAt(10, 10), &stage);  // inside the box, outside the circle
  // Moving the mask (it is on the stage, so it is placed globally) moves the hit area.
  mask->setX(50);
  EXPECT_EQ(stage.inputTargetAt(190, 100), s.get());
  EXPECT_EQ(stage.inputTargetAt(60, 100), &stage);
  s->setMask(nullptr);

  auto clipped = std::make_shared<display::Sprite>();
  clipped->addChild(box(200, 200));
  clipped->setClipRect(geom::Rectangle(0, 0, 50, 50));
  clipped->setPosition(0, 200);
  clipped->setRotation(0);
  stage.addChild(clipped);
  EXPECT_EQ(stage.inputTargetAt(25, 225), clipped->getChildAt(0).get());
  EXPECT_EQ(stage.inputTargetAt(100, 300), &stage);
}

TEST(HitTest, InputFlagsAndNonInteractiveShapes) {
  display::Stage stage(400, 400);
  auto under = box(100, 100);
  auto over = std::make_shared<display::Sprite>();
  auto label = std::make_shared<display::Quad>(100, 100);
  over->addChild(label);
  stage.addChild(under);
  stage.addChild(over);
  EXPECT_EQ(stage.inputTargetAt(50, 50), label.get());
  label->setMouseEnabled(false);  // lets input through to what lies below
  EXPECT_EQ(stage.inputTargetAt(50, 50), under.get());
  label->setMouseEnabled(true);
  over->setMouseChildren(false);  // the container takes its children's input
  EXPECT_EQ(stage.inputTargetAt(50, 50), over.get());
  over->setTouchable(false);
  EXPECT_EQ(stage.inputTargetAt(50, 50), under.get());

  // A shape is never a target: its container is.
  auto holder = std::make_shared<display::Sprite>();
  auto shape = std::make_shared<display::Shape>();
  shape->graphics().beginFill(0);
  shape->graphics().drawRect(200, 200, 50, 50);
  holder->addChild(shape);
  stage.addChild(holder);
  EXPECT_EQ(stage.inputTargetAt(210, 210), holder.get());
  // Even-odd: a hole in a fill is not hit.
  auto ring = std::make_shared<display::Sprite>();
  ring->graphics().beginFill(0);
  ring->graphics().drawCircle(300, 100, 50);
  ring->graphics().drawCircle(300, 100, 25);
  stage.addChild(ring);
  EXPECT_EQ(stage.inputTargetAt(300 + 35, 100), ring.get());
  EXPECT_EQ(stage.inputTargetAt(300, 100), &stage);
}

TEST(HitTest, DistortedQuad) {
  display::Quad q(100, 100);
  q.setVertexPosition(3, 50, 50);  // folds the bottom-right corner in
  EXPECT_TRUE(q.hitTestSelf({10, 10}));
  EXPECT_FALSE(q.hitTestSelf({90, 90}));
  EXPECT_THROW(q.setVertexPosition(4, 0, 0), std::out_of_range);
}

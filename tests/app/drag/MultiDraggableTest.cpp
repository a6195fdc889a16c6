/*
 * Sends fingers to a stage and checks how a draggable object moves, turns and scales, and which
 * object holds the one shared selection. Touches go in through the fixture's touch(), which turns
 * container units into stage units; the object under test changes its own matrix, and the tests
 * compare that with worked values. The selected id is static and outlives objects and tests, so a
 * drag has to end or be cancelled before the next test begins. The last test checks the matrix
 * arithmetic without a stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/core/AppBindings.h"
#include "app/drag/IDragContainer.h"
#include "app/drag/MatrixHelper.h"
#include "app/drag/MultiDraggable.h"
#include "runtime/display/Stage.h"

using runtime::display::Sprite;
using runtime::display::Stage;
using runtime::events::TouchPhase;
using runtime::geom::Matrix;
using runtime::geom::Point;
using vesk::drag::MatrixHelper;
using vesk::drag::MultiDraggable;

namespace {

constexpr double kEps = 1e-9;

// A canvas filling the stage, at an offset and a scale, so container space differs from the
// stage's; the objects live in it.
class MultiDraggableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<Stage>(1000, 1000);
    container = std::make_shared<Sprite>();
    // Container point (x, y) is stage point (100 + 2x, 50 + 2y). The 400 x 400 canvas therefore
    // covers 100..900 by 50..850 and stays inside the stage.
    container->setPosition(100, 50);
    container->setScale(2);
    stage->addChild(container);
    canvas = std::make_shared<Sprite>();
    canvas->graphics().beginFill(0xFFFFFF);
    canvas->graphics().drawRect(0, 0, 400, 400);
    container->addChild(canvas);
    // The binding is global, so TearDown has to undo it.
    vesk::core::AppBindings::setCustomContainer(container);
    object = make();
  }
  void TearDown() override {
    // Cancelled first, while the container is still bound, so that a finger a test left down does
    // not hold the static selection into the next test.
    stage->cancelTouches();
    vesk::core::AppBindings::setCustomContainer({});
  }

  std::shared_ptr<MultiDraggable> make() {
    auto o = std::make_shared<MultiDraggable>();
    canvas->addChild(o);
    return o;
  }

  // Fingers are given in container units and sent in stage units.
  void touch(int id, TouchPhase phase, double x, double y) {
    // (200, 200) is sent as (500, 450). A drag that ignored the container's scale would move the
    // object twice as far as the tests expect.
    Point p = container->localToGlobal(Point(x, y));
    stage->pointer(id, phase, p.x, p.y);
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> container;
  std::shared_ptr<Sprite> canvas;
  std::shared_ptr<MultiDraggable> object;
};

void expectMatrix(const Matrix& actual, const Matrix& expected) {
  EXPECT_NEAR(actual.a, expected.a, 1e-6);
  EXPECT_NEAR(actual.b, expected.b, 1e-6);
  EXPECT_NEAR(actual.c, expected.c, 1e-6);
  EXPECT_NEAR(actual.d, expected.d, 1e-6);
  EXPECT_NEAR(actual.tx, expected.tx, 1e-6);
  EXPECT_NEAR(actual.ty, expected.ty, 1e-6);
}

TEST_F(MultiDraggableTest, OneFingerMovesByExactlyItsDeltaWhateverTheTransform) {
  // Turned and scaled, the object shows whether the finger's delta is applied in the parent's
  // space. The drag ends 12.5 to the right and 40 below its start, so (50, 60) becomes (62.5,
  // 100), whatever point it passed on the way.
  object->setPosition(50, 60);
  object->setRotation(33);
  object->setScale(1.7);
  int begins = 0, updates = 0, ends = 0;
  object->onBegin = [&] { ++begins; };
  object->onUpdate = [&] { ++updates; };
  object->onEnd = [&] { ++ends; };
  touch(1, TouchPhase::Began, 200, 200);
  EXPECT_EQ(MultiDraggable::selectedId(), object->id());
  touch(1, TouchPhase::Moved, 230, 190);
  touch(1, TouchPhase::Moved, 212.5, 240);
  EXPECT_NEAR(object->x(), 62.5, kEps);
  EXPECT_NEAR(object->y(), 100, kEps);
  EXPECT_NEAR(object->rotation(), 33, 1e-6);
  EXPECT_NEAR(object->scaleX(), 1.7, 1e-9);
  touch(1, TouchPhase::Ended, 212.5, 240);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(MultiDraggable::selectedId(), -1);
  EXPECT_FALSE(object->origin());  // never two fingers
}

TEST_F(MultiDraggableTest, TwoFingersScaleAndTurnAboutFingerZero) {
  object->setPosition(100, 100);
  touch(1, TouchPhase::Began, 100, 100);
  // The baseline is 100 long with its midpoint at x 150. Moving the second finger to 300 makes it
  // 200 long, so the scale is 200 / 100 = 2, while the object's position, right under the first
  // finger, stays.
  touch(2, TouchPhase::Began, 200, 100);
  ASSERT_TRUE(object->origin());
  EXPECT_NEAR(object->origin()->x, 150, kEps);
  // Apart to twice the distance, same angle.
  touch(2, TouchPhase::Moved, 300, 100);
  EXPECT_NEAR(object->scaleX(), 2, 1e-9);
  EXPECT_NEAR(object->scaleY(), 2, 1e-9);
  EXPECT_NEAR(object->x(), 100, kEps);  // the point under finger 0 stays there
  // Turned by 30 degrees about finger 0.
  const double r = 200;
  const double t = 30 * M_PI / 180;
  touch(2, TouchPhase::Moved, 100 + r * std::cos(t), 100 + r * std::sin(t));
  EXPECT_NEAR(object->rotation(), 30, 1e-6);
  EXPECT_NEAR(object->scaleX(), 2, 1e-9);
  // Lifting finger 0 and moving the other one: a one-finger drag from there, no jump.
  const Matrix reached = object->transformationMatrix();
  touch(1, TouchPhase::Ended, 100, 100);
  EXPECT_EQ(object->touchIdList(), std::vector<int>{2});
  expectMatrix(object->transformationMatrix(), reached);
  touch(2, TouchPhase::Moved, 100 + r * std::cos(t) + 10, 100 + r * std::sin(t) - 5);
  Matrix moved = reached;
  moved.translate(10, -5);
  expectMatrix(object->transformationMatrix(), moved);
  const Point origin = *object->origin();
  // The finger ends far from its last point, and the stored midpoint must not follow it.
  touch(2, TouchPhase::Ended, 0, 0);
  EXPECT_EQ(*object->origin(), origin);  // keeps the last pinch midpoint
}

TEST_F(MultiDraggableTest, ZeroBaselineLeavesTheObjectAndAThirdFingerPlaysNoPart) {
  object->setPosition(10, 20);
  touch(1, TouchPhase::Began, 100, 100);
  // Two fingers on one point make a baseline of length 0, which has no matrix, so the next move
  // has to leave the object alone.
  touch(2, TouchPhase::Began, 100, 100);
  touch(2, TouchPhase::Moved, 100, 100);
  EXPECT_NEAR(object->x(), 10, kEps);
  // The baseline has a length again. What this move does to the object is not judged; it goes into
  // the matrix kept before the third finger moves.
  touch(2, TouchPhase::Moved, 150, 100);
  touch(3, TouchPhase::Began, 300, 300);
  const Matrix before = object->transformationMatrix();
  touch(3, TouchPhase::Moved, 350, 320);
  expectMatrix(object->transformationMatrix(), before);
  touch(1, TouchPhase::Ended, 100, 100);
  EXPECT_EQ(object->touchIdList(), (std::vector<int>{2, 3}));  // the third is finger 1 now
}

TEST_F(MultiDraggableTest, OnlyOneObjectIsDraggedAtATime) {
  auto second = make();
  int secondBegins = 0;
  second->onBegin = [&] { ++secondBegins; };
  touch(1, TouchPhase::Began, 100, 100);  // the canvas hears it for both; the first takes it
  // Asks which object took the touch instead of relying on the order in which the canvas calls its
  // listeners.
  const int holder = MultiDraggable::selectedId();
  ASSERT_NE(holder, -1);
  auto& other = holder == object->id() ? second : object;
  const double x = other->x();
  touch(2, TouchPhase::Began, 120, 120);
  touch(2, TouchPhase::Moved, 220, 120);
  EXPECT_EQ(other->x(), x);
  EXPECT_EQ(MultiDraggable::selectedId(), holder);
}

// A holder that is disposed, or stops taking touch, while a finger is down gives the
// selection back, and the next object can be dragged.
TEST_F(MultiDraggableTest, SelectionIsReleasedWhenTheHolderCannotFinish) {
  for (int variant = 0; variant < 3; ++variant) {
    // The framework has run SetUp once already. Running it again gives each variant a fresh stage
    // and object, and the TearDown at the end of the round pairs with it.
    SetUp();
    touch(1, TouchPhase::Began, 100, 100);
    ASSERT_EQ(MultiDraggable::selectedId(), object->id());
    if (variant == 0) object->dispose();
    if (variant == 1) object->setTouchable(false);
    if (variant == 2) object->removeFromParent();
    auto next = make();
    next->setPosition(0, 0);
    touch(2, TouchPhase::Began, 100, 100);
    EXPECT_EQ(MultiDraggable::selectedId(), next->id()) << variant;
    touch(2, TouchPhase::Moved, 110, 100);
    EXPECT_NEAR(next->x(), 10, kEps) << variant;
    // Finger 1 belonged to the lost holder. Its late end must not upset the new drag, which ends
    // with finger 2.
    touch(1, TouchPhase::Ended, 100, 100);
    touch(2, TouchPhase::Ended, 110, 100);
    EXPECT_EQ(MultiDraggable::selectedId(), -1) << variant;
    TearDown();
  }
}

class StampHolder : public Sprite, public vesk::drag::IDragContainer {
 public:
  TouchSource draggableTouchSource() const override { return TouchSource::Object; }
};

TEST_F(MultiDraggableTest, AStampContainerLetsOnlyAFingerOnTheObjectTakeIt) {
  auto holder = std::make_shared<StampHolder>();
  canvas->addChild(holder);
  auto stamp = std::make_shared<MultiDraggable>();
  stamp->graphics().beginFill(0);
  // Covers 200..250 in both directions, so the touch at (210, 210) hits the stamp and the one at
  // (10, 10) meets bare canvas.
  stamp->graphics().drawRect(0, 0, 50, 50);
  stamp->setPosition(200, 200);
  holder->addChild(stamp);
  // The fixture's object takes touches from the canvas and would claim the first finger, which
  // would hide the result for the stamp.
  object->removeFromParent();
  touch(1, TouchPhase::Began, 10, 10);  // on the canvas, off the stamp
  EXPECT_EQ(MultiDraggable::selectedId(), -1);
  touch(1, TouchPhase::Ended, 10, 10);
  touch(2, TouchPhase::Began, 210, 210);
  EXPECT_EQ(MultiDraggable::selectedId(), stamp->id());
}

TEST(MatrixHelperTest, Baselines) {
  EXPECT_FALSE(MatrixHelper::matrixFromBaseLine(Point(1, 1), Point(1, 1)));
  auto m = MatrixHelper::matrixFromBaseLine(Point(1, 2), Point(4, 6));
  ASSERT_TRUE(m);
  // The matrix takes (0, 0) to the start (1, 2) and (1, 0) to the end, (3 + 1, 4 + 2) = (4, 6).
  // Its second column is the first turned by 90 degrees: a turn with one uniform scale and no
  // skew.
  expectMatrix(*m, Matrix(3, 4, -4, 3, 1, 2));
  auto scaled = MatrixHelper::matrixFromBaseLine(Point(0, 0), Point(3.5, 0), true, 2);
  ASSERT_TRUE(scaled);
  EXPECT_NEAR(scaled->a, 6, kEps);  // floor(3.5) x 2
  expectMatrix(MatrixHelper::slideMatrix(Point(1, 1), Point(4, -1)), Matrix(1, 0, 0, 1, 3, -2));
  // Two baselines, from and to: (0, 0)-(1, 0) is laid onto (5, 5)-(5, 7), a quarter turn at scale
  // 2.
  auto delta = MatrixHelper::deltaMatrixArray({Point(0, 0), Point(1, 0), Point(5, 5), Point(5, 7)});
  ASSERT_TRUE(delta);
  Point p = delta->transformPoint(Point(1, 0));
  EXPECT_NEAR(p.x, 5, kEps);
  EXPECT_NEAR(p.y, 7, kEps);
}

}  // namespace

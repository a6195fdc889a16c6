/*
 * Drives a button with simulated pointer events on a stage and checks which callbacks it fires and
 * in what order. Presses go through Stage::pointer, so hit testing takes part, and the handlers
 * write words into one log that the tests compare. The cases cover telling a tap from a drag, the
 * padded hit area, a second finger, and tracking that is cut short. A separate test at the end
 * checks the corner order of a distorted quad.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/display/CastButton.h"
#include "app/framework/display/FlexibleQuad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Texture.h"

using runtime::display::Stage;
using runtime::display::Texture;
using runtime::events::TouchPhase;
using vesk::framework::display::CastButton;

namespace {

class CastButtonTest : public ::testing::Test {
 protected:
  // The stage must exist before make() is called, since make() adds the button to it.
  void SetUp() override {
    stage = std::make_shared<Stage>(1080, 1920);
    button = make(0);
  }
  // The picture is 200 x 100 at (400, 400), so it covers x 400 to 600 and y 400 to 500, and (500,
  // 450) is its centre. All buttons made here share the log.
  std::shared_ptr<CastButton> make(double padding) {
    auto b = std::make_shared<CastButton>(Texture::fromColor(200, 100, 0xFFFF0000), "", nullptr, padding);
    b->setPosition(400, 400);
    b->onTouchBegin = [this](CastButton&) { log.push_back("begin"); };
    b->onTouchEnd = [this](CastButton&) { log.push_back("end"); };
    b->onTriggered = [this](CastButton&) { log.push_back("tap"); };
    stage->addChild(b);
    return b;
  }
  // A press at (500, 450), the given moves relative to it, then a lift where it ended.
  void press(int id, const std::vector<std::pair<double, double>>& moves) {
    // Each move is added to the last position, not to the starting point: {40, 0} then {-40, 0}
    // ends back at x = 500 after a path of 80.
    double x = 500, y = 450;
    stage->pointer(id, TouchPhase::Began, x, y);
    for (auto [dx, dy] : moves) {
      x += dx;
      y += dy;
      stage->pointer(id, TouchPhase::Moved, x, y);
    }
    stage->pointer(id, TouchPhase::Ended, x, y);
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<CastButton> button;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Whether a press with these moves is a tap: more than 80 units of path along x or along y
// (back and forth counted) is a drag.
TEST_F(CastButtonTest, TheEightyUnitDragGuard) {
  struct Case {
    std::vector<std::pair<double, double>> moves;
    bool tap;
  };
  // The axes are summed separately and the limit itself is still a tap. The last case travels 30 +
  // 30 + 20 = 80 along x and 60 along y, and passes although both together make 140.
  const std::vector<Case> cases = {
      {{}, true},
      {{{40, 0}, {-40, 0}}, true},             // 80 along x: still a tap
      {{{60, 0}, {-60, 0}}, false},            // 120 along x
      {{{0, 45}, {0, -45}}, false},            // 90 along y
      {{{30, 30}, {-30, -30}, {20, 0}}, true},  // 80 and 60
  };
  // One button serves all cases, so the path sums must restart with each press; otherwise the last
  // case would inherit the drags before it.
  for (const auto& c : cases) {
    log.clear();
    press(1, c.moves);
    const bool tapped = std::find(log.begin(), log.end(), "tap") != log.end();
    EXPECT_EQ(tapped, c.tap) << c.moves.size();
    EXPECT_EQ(log.front(), "begin");
    // A drag loses only the tap: begin and end are reported either way, with end last.
    EXPECT_EQ(log.back(), "end");
    EXPECT_FALSE(button->isTouch());
    EXPECT_EQ(button->touchPoint(), runtime::geom::Point(0, 0));
  }
}

// Each delta is measured from the previous point, while the path sum adds absolute steps: 10 and
// -5 along x give 15.
TEST_F(CastButtonTest, ReportsPointsWhileTracking) {
  std::vector<runtime::geom::Point> deltas;
  button->onTouchAndMove = [&](CastButton& b) { deltas.push_back(b.deltaPoint()); };
  stage->pointer(1, TouchPhase::Began, 500, 450);
  EXPECT_EQ(button->touchBeginPoint(), runtime::geom::Point(500, 450));
  stage->pointer(1, TouchPhase::Moved, 510, 440);
  stage->pointer(1, TouchPhase::Moved, 505, 445);
  EXPECT_EQ(button->touchPoint(), runtime::geom::Point(505, 445));
  EXPECT_EQ(deltas, (std::vector<runtime::geom::Point>{{10, -10}, {-5, 5}}));
  EXPECT_DOUBLE_EQ(button->moveSumX(), 15);
  stage->pointer(1, TouchPhase::Ended, 505, 445);
}

// A padding of 40 widens the hit area of the second button to x 360 to 640 and y 960 to 1140. So
// (380, 980) hits and (350, 950) misses by 10 units. The tap is reported before the end.
TEST_F(CastButtonTest, ATapInsideThePaddingMarginTriggers) {
  auto padded = make(40);
  padded->setPosition(400, 1000);
  stage->pointer(3, TouchPhase::Began, 380, 980);  // 20 units outside the picture
  stage->pointer(3, TouchPhase::Ended, 380, 980);
  EXPECT_EQ(log, (Log{"begin", "tap", "end"}));
  log.clear();
  stage->pointer(4, TouchPhase::Began, 350, 950);  // outside the margin
  stage->pointer(4, TouchPhase::Ended, 350, 950);
  EXPECT_TRUE(log.empty());
}

// The button follows the pointer that began first. The second one presses inside the picture too,
// but neither its press nor its lift may change the tracking.
TEST_F(CastButtonTest, ASecondFingerStartsNothingNew) {
  stage->pointer(1, TouchPhase::Began, 500, 450);
  stage->pointer(2, TouchPhase::Began, 520, 450);
  EXPECT_EQ(log, (Log{"begin"}));
  stage->pointer(2, TouchPhase::Ended, 520, 450);
  EXPECT_EQ(log, (Log{"begin"}));
  EXPECT_TRUE(button->isTouch());
  stage->pointer(1, TouchPhase::Ended, 500, 450);
  EXPECT_EQ(log.back(), "end");
}

// Tracking can end without a lift. The end is then reported at once and without a tap, and the
// late lift of the same pointer must not report it again.
TEST_F(CastButtonTest, TouchOffOrLeavingTheStageEndsTrackingOnce) {
  stage->pointer(1, TouchPhase::Began, 500, 450);
  button->setTouchable(false);
  EXPECT_EQ(log, (Log{"begin", "end"}));
  stage->pointer(1, TouchPhase::Ended, 500, 450);
  EXPECT_EQ(log, (Log{"begin", "end"}));

  // After being switched off and on again, the button must accept a new press.
  button->setTouchable(true);
  log.clear();
  stage->pointer(2, TouchPhase::Began, 500, 450);
  // The fixture still holds the button, so it outlives its removal from the stage.
  button->removeFromParent();
  EXPECT_EQ(log, (Log{"begin", "end"}));
  stage->pointer(2, TouchPhase::Ended, 500, 450);
  EXPECT_EQ(log, (Log{"begin", "end"}));
}

// Vertices follow the argument order, so index 1 is the second corner passed and index 3 the
// fourth.
TEST(FlexibleQuadTest, DistortMovesTheFourCorners) {
  vesk::framework::display::FlexibleQuad quad(100, 50);
  quad.distort({0, 0}, {120, 10}, {-5, 50}, {100, 60});
  EXPECT_EQ(quad.vertexData()[1], runtime::geom::Point(120, 10));
  EXPECT_EQ(quad.vertexData()[3], runtime::geom::Point(100, 60));
  EXPECT_FALSE(quad.isRectangular());
}

}  // namespace

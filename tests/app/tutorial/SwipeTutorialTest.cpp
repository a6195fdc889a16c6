// The swipe tutorials on a stage of their own: the page rules of a drag, the arrows, the close
// button on the last page only, the flag, the fit of the clip and the touches it takes.
#include <gtest/gtest.h>

#include <cmath>

#include "TutorialFixture.h"
#include "app/display/tutorial/SunglassTutorialSprite.h"
#include "app/display/tutorial/TutorialSprite.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/MouseEvent.h"
#include "support/SwipeTutorialDriver.h"

namespace {

using vesk::Vesk;
using vesk::display::tutorial::SunglassTutorialSprite;
using vesk::display::tutorial::TutorialSprite;

class SwipeTutorialTest : public vesk::testing::TutorialFixture {
 protected:
  explicit SwipeTutorialTest(int w = 540, int h = 960) : TutorialFixture(w, h), driver(compositor_, loop_) {}
  std::shared_ptr<TutorialSprite> show() {
    auto t = std::make_shared<TutorialSprite>([this] { ++calledBack; });
    Vesk::stage()->addChild(t);
    driver.frames(60);
    return t;
  }
  // A drag of `fraction` of the stage width (negative: to the left), then the settling tween.
  void drag(double fraction) {
    const double w = 540;
    const double from = fraction < 0 ? 0.9 * w : 0.1 * w;
    driver.drag(from, from + fraction * w, 500);
    driver.frames(30);
  }
  vesk::testing::SwipeTutorialDriver driver;
  int calledBack = 0;
};

TEST_F(SwipeTutorialTest, ADragPastAQuarterMovesOnePageAShorterOneSettlesOnTheNearest) {
  auto t = show();
  struct Step {
    double fraction;
    unsigned page;
  };
  for (auto [fraction, page] : {Step{-0.8, 1}, Step{-0.26, 2}, Step{0.2, 2}, Step{-0.2, 2}, Step{0.7, 1},
                                Step{-0.9, 2}, Step{-0.4, 3}}) {
    drag(fraction);
    EXPECT_EQ(t->page(), page) << fraction;
    EXPECT_DOUBLE_EQ(t->position(), page);
  }
  EXPECT_EQ(t->clip()->currentFrame(), 300);
  EXPECT_FALSE(t->clip()->child("_right")->visible());
  EXPECT_TRUE(t->clip()->child("_left")->visible());
}

TEST_F(SwipeTutorialTest, ALongDragPastEitherEndSpringsBack) {
  auto t = show();
  drag(0.8);  // right on page 0
  EXPECT_EQ(t->page(), 0u);
  EXPECT_EQ(t->clip()->currentFrame(), 1);
  for (int i = 0; i < 3; ++i) drag(-0.5);
  drag(-0.8);  // left on page 3
  EXPECT_EQ(t->page(), 3u);
  EXPECT_EQ(t->clip()->currentFrame(), 300);
}

TEST_F(SwipeTutorialTest, ArrowsStepOnePageAndDoNothingAtTheEnds) {
  auto t = show();
  EXPECT_FALSE(t->clip()->child("_left")->visible());
  auto tapChild = [&](const char* name) {
    auto p = t->clip()->child(name)->localToGlobal({0, 0});
    driver.tap(p.x, p.y);
    driver.frames(30);
  };
  tapChild("_right");
  EXPECT_EQ(t->page(), 1u);
  EXPECT_EQ(t->clip()->currentFrame(), 101);
  tapChild("_left");
  EXPECT_EQ(t->page(), 0u);
  EXPECT_FALSE(t->clip()->child("_left")->visible());
  for (int i = 0; i < 4; ++i) tapChild("_right");
  EXPECT_EQ(t->page(), 3u);
}

TEST_F(SwipeTutorialTest, TheCloseButtonCountsOnlyOnTheLastFrameThenWritesTheFlagOnce) {
  auto t = show();
  EXPECT_EQ(t->buttonFrame(), 1);
  const auto button = driver.onStage(*t, 0, 1540);
  const auto shown = [&] { return t->clip()->child("_btn")->visible(); };
  for (int page = 0; page < 3; ++page) {
    EXPECT_FALSE(shown()) << "page " << page;
    driver.tap(button.x, button.y);
    driver.frames(40);
    EXPECT_TRUE(t->stage()) << "page " << page;
    drag(-0.5);
  }
  // Still moving towards frame 300: a tap in the middle of the settling counts nothing.
  t->setPosition(2.9);
  EXPECT_FALSE(shown());
  driver.tap(button.x, button.y);
  EXPECT_NE(t->clip()->currentFrame(), 300);
  driver.frames(40);
  EXPECT_TRUE(t->stage());
  EXPECT_FALSE(std::filesystem::exists(flagPath("glasses_tutorial")));
  t->setPosition(3);
  EXPECT_TRUE(shown()) << "the last page in place";
  driver.tap(button.x, button.y);
  EXPECT_EQ(t->buttonFrame(), 2);
  driver.frames(14);
  EXPECT_EQ(t->buttonFrame(), 1);
  driver.frames(40);
  EXPECT_FALSE(t->stage());
  EXPECT_EQ(calledBack, 1);
  EXPECT_EQ(flag("glasses_tutorial"), nlohmann::json::parse(R"({"visited":true})"));
}

TEST_F(SwipeTutorialTest, ShownAgainItUsesTheLaterButtonAndLeavesTheFlag) {
  writeFlag("sunglasses_tutorial", R"({"visited":true,"kept":1})");
  auto t = std::make_shared<SunglassTutorialSprite>([this] { ++calledBack; });
  EXPECT_TRUE(t->visiteld());
  Vesk::stage()->addChild(t);
  EXPECT_EQ(t->clip()->symbolName(), "SunglassTutorialAsset");
  EXPECT_EQ(t->buttonFrame(), 3);
  driver.closeTutorial(*t);
  EXPECT_EQ(calledBack, 1);
  EXPECT_EQ(flag("sunglasses_tutorial"), nlohmann::json::parse(R"({"visited":true,"kept":1})"));
}

TEST_F(SwipeTutorialTest, ItTakesEveryTouchOnItsArea) {
  int below = 0;
  auto under = std::make_shared<runtime::display::Sprite>();
  under->graphics().beginFill(0xFF0000);
  under->graphics().drawRect(0, 0, 540, 960);
  under->graphics().endFill();
  auto listener = runtime::events::makeListener([&below](runtime::events::Event&) { ++below; });
  under->addEventListener(runtime::events::MouseEvent::CLICK, listener);
  under->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, listener);
  Vesk::stage()->addChild(under);
  auto t = show();
  for (auto [x, y] : {std::pair{10.0, 950.0}, {270.0, 500.0}, {505.0, 480.0}, {530.0, 100.0}}) driver.tap(x, y);
  EXPECT_EQ(below, 0);
  // White over the red below it, once faded in.
  EXPECT_TRUE(vesk::testing::near(frame().getPixel(10, 950), 0xFFFFFF, 1));
}

// 0.9 x the height below the status bar against the width: the clip fills the width on a
// narrow stage and 90 % of the height, centred, on a wide one.
class SwipeTutorialFitTest : public SwipeTutorialTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  SwipeTutorialFitTest() : SwipeTutorialTest(GetParam().first, GetParam().second) {}
};

TEST_P(SwipeTutorialFitTest, FitsTheStage) {
  auto [w, h] = GetParam();
  auto t = show();
  const double top = Vesk::statusBarHeight() * Vesk::contentScale();
  const double free = h - top;
  const double s = std::min(w / 1080.0, 0.9 * free / 1700);
  EXPECT_DOUBLE_EQ(t->clip()->scaleX(), s);
  EXPECT_DOUBLE_EQ(t->clip()->x(), std::floor(w / 2.0));
  EXPECT_DOUBLE_EQ(t->clip()->y(), std::floor((top + free - 1700 * s) / 2));
  if (static_cast<double>(w) / h > 1080.0 / 1700 / 0.9 * 1.01) {
    EXPECT_LT(s * 1080, w - 10) << "narrower than the stage";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, SwipeTutorialFitTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{768, 1024}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// Every frame of the 300 shows the same four page pieces moved, never a drawing of its own.
TEST_F(SwipeTutorialTest, TheClipsFramesDrawNothingOfTheirOwn) {
  auto t = show();
  ASSERT_EQ(t->clip()->totalFrames(), 300);
  const int children = t->clip()->numChildren();
  for (double p : {0.5, 1.37, 2.99, 3.0}) {
    t->setPosition(p);
    EXPECT_EQ(t->clip()->numChildren(), children) << p;
  }
  EXPECT_EQ(t->clip()->currentLabel(), "page4");
}

}  // namespace

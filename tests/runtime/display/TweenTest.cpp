/*
 * Steps the shared TweenEngine by hand and checks the values tweens write, the tick on which they
 * complete and what a replay starts from. One tick stands for a sixtieth of a second, so 0.1 s
 * takes 6 ticks and 0.5 s takes 30. Tweens read their start values when their turn to play comes,
 * not when they are built, so the order of setters and play() matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/tween/PointTarget.h"
#include "runtime/tween/TweenEngine.h"
#include "runtime/tween/Tweens.h"

using namespace runtime;
using tween::Easing;
using tween::Tweens;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  // The engine is one instance for all tests. A tween left running would be ticked by the next
  // test and could call back into locals that no longer exist.
  void TearDown() override { tween::TweenEngine::instance().stopAll(); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tween::TweenEngine::instance().tick();
  }
};

}  // namespace

TEST_F(TweenTest, ValuesAtExactTicksForSeveralEasings) {
  struct Case {
    const char* name;
    tween::Ease ease;
  };
  const Case cases[] = {{"linear", Easing::linear},       {"quadOut", Easing::quadOut},
                        {"cubicInOut", Easing::cubicInOut}, {"sineIn", Easing::sineIn},
                        {"expoOut", Easing::expoOut},       {"backIn", Easing::backIn},
                        {"elasticOut", Easing::elasticOut}, {"bounceOut", Easing::bounceOut}};
  for (const auto& c : cases) {
    auto s = std::make_shared<display::Sprite>();
    s->setX(100);
    auto t = Tweens::to(s, {{"x", 200}}, 0.5, c.ease);  // 30 ticks
    t->play();
    // play() alone leaves the value where it is; the first step comes with the first tick.
    EXPECT_DOUBLE_EQ(s->x(), 100) << c.name;
    ticks(15);
    // Tick 15 of 30 is progress 0.5, which gives 150 for linear and 175 for quadOut.
    EXPECT_NEAR(s->x(), 100 + 100 * c.ease(0.5), 1e-6) << c.name;
    ticks(14);
    EXPECT_NEAR(s->x(), 100 + 100 * c.ease(29.0 / 30), 1e-6) << c.name;
    EXPECT_TRUE(t->isPlaying()) << c.name;
    ticks(1);
    // The last tick must land on the target itself for each curve, hence the tighter comparison
    // than at the ticks before it.
    EXPECT_DOUBLE_EQ(s->x(), 200) << c.name;
    EXPECT_FALSE(t->isPlaying()) << c.name;
  }
  // Reference points of the curves themselves.
  EXPECT_DOUBLE_EQ(Easing::quadOut(0.5), 0.75);
  EXPECT_DOUBLE_EQ(Easing::cubicInOut(0.25), 0.0625);
  EXPECT_NEAR(Easing::sineOut(0.5), std::sqrt(0.5), 1e-12);
  EXPECT_DOUBLE_EQ(Easing::bounceOut(1), 1);
  EXPECT_DOUBLE_EQ(Easing::elasticInOut(1), 1);
  EXPECT_LT(Easing::backIn(0.2), 0);  // goes back before it goes on
}

TEST_F(TweenTest, SerialGroupReadsStartValuesInTurnAndCallsFunctions) {
  auto s = std::make_shared<display::Sprite>();
  std::vector<std::string> log;
  auto group = Tweens::serial({Tweens::to(s, {{"x", 60}}, 0.1),  // 6 ticks
                               Tweens::func([&] { log.push_back("mid x=" + std::to_string(int(s->x()))); }),
                               Tweens::to(s, {{"x", 0}, {"y", 30}}, 0.1)});
  group->setOnComplete([&] { log.push_back("done"); });
  // The function step takes no time: 0.1 + 0 + 0.1.
  EXPECT_NEAR(group->duration(), 0.2, 1e-12);
  s->setY(10);
  group->play();
  ticks(3);
  EXPECT_NEAR(s->x(), 30, 1e-9);
  EXPECT_DOUBLE_EQ(s->y(), 10);
  ticks(3);
  // The function runs within tick 6, after x has reached 60 and before the second tween moves it.
  EXPECT_EQ(log, (std::vector<std::string>{"mid x=60"}));
  ticks(3);
  EXPECT_NEAR(s->x(), 30, 1e-9);
  EXPECT_NEAR(s->y(), 20, 1e-9);  // y started from 10 when its turn came
  ticks(3);
  EXPECT_EQ(log, (std::vector<std::string>{"mid x=60", "done"}));
  EXPECT_DOUBLE_EQ(s->x(), 0);

  // Played again: runs again from the values the target has now.
  log.clear();
  group->play();
  ticks(12);
  EXPECT_EQ(log.back(), "done");
}

TEST_F(TweenTest, ParallelDelayAndZeroLength) {
  auto a = std::make_shared<tween::PointTarget>();
  auto b = std::make_shared<display::Sprite>();
  int completions = 0;
  auto group = Tweens::parallel({Tweens::to(a, {{"x", 10}}, 0.1),
                                 Tweens::delay(Tweens::to(b, {{"alpha", 0}}, 0.1, Easing::linear), 0.1),
                                 Tweens::to(b, {{"y", 5}}, 0)});
  group->setOnComplete([&] { ++completions; });
  group->play();
  EXPECT_DOUBLE_EQ(b->y(), 5);  // zero-length: at once
  ticks(6);
  EXPECT_DOUBLE_EQ(a->point.x, 10);
  // The delay uses up ticks 1 to 6, so alpha has not moved yet; it fades during ticks 7 to 12.
  EXPECT_DOUBLE_EQ(b->alpha(), 1);
  ticks(3);
  EXPECT_NEAR(b->alpha(), 0.5, 1e-9);
  EXPECT_EQ(completions, 0);
  ticks(3);
  EXPECT_DOUBLE_EQ(b->alpha(), 0);
  // The group completes once, with its longest child, not once for each child.
  EXPECT_EQ(completions, 1);

  // A zero-length tween played alone completes inside play().
  int zero = 0;
  auto z = Tweens::func([&] { ++zero; });
  z->play();
  EXPECT_EQ(zero, 1);
  EXPECT_EQ(tween::TweenEngine::instance().playingCount(), 0u);
}

TEST_F(TweenTest, StopHoldsValuesAndPlayResumes) {
  auto s = std::make_shared<display::Sprite>();
  bool done = false;
  auto t = Tweens::to(s, {{"x", 60}}, 0.1);
  t->setOnComplete([&] { done = true; });
  t->play();
  ticks(2);
  t->stop();
  ticks(10);
  // Two of six ticks give 60 * 2 / 6 = 20, and the ten ticks while stopped add nothing. Only four
  // more are needed after play(), so it resumes instead of starting over.
  EXPECT_NEAR(s->x(), 20, 1e-9);
  EXPECT_FALSE(done);
  t->play();
  ticks(4);
  EXPECT_DOUBLE_EQ(s->x(), 60);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, FromTweensAndUnknownProperty) {
  auto s = std::make_shared<display::Sprite>();
  s->setAlpha(1);
  auto t = Tweens::from(s, {{"alpha", 0}}, 0.1);
  t->play();
  // from() puts the given value in place inside play() and then runs to the value the sprite had,
  // here 1.
  EXPECT_DOUBLE_EQ(s->alpha(), 0);
  ticks(6);
  EXPECT_DOUBLE_EQ(s->alpha(), 1);

  auto bad = Tweens::to(s, {{"nope", 1}}, 0.1);
  // The unknown name passes when the tween is built and throws only on play(), when the property
  // is first needed.
  EXPECT_THROW(bad->play(), core::UnknownPropertyError);
}

TEST_F(TweenTest, CompletionMayReplayAndTargetMayGo) {
  auto s = std::make_shared<display::Sprite>();
  int rounds = 0;
  std::shared_ptr<tween::Tween> t = Tweens::to(s, {{"x", 10}}, 0.05);
  t->setOnComplete([&] {
    // Replays from inside the completion callback. A round of 0.05 s is 3 ticks, so 20 ticks leave
    // ample room for all three.
    if (++rounds < 3) t->play();
  });
  t->play();
  ticks(20);
  EXPECT_EQ(rounds, 3);
  // The callback refers to the locals rounds and t, so it is dropped before they go out of scope.
  t->setOnComplete(nullptr);

  // A target that is gone is left alone.
  auto gone = std::make_shared<display::Sprite>();
  auto g = Tweens::to(gone, {{"x", 10}}, 0.1);
  g->play();
  gone.reset();
  ticks(10);
  EXPECT_FALSE(g->isPlaying());
}

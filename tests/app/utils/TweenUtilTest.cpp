#include <gtest/gtest.h>

#include <memory>

#include "app/core/AppBindings.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/utils/TweenUtil.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/TweenEngine.h"

using runtime::display::Sprite;
using runtime::tween::TweenEngine;
using vesk::core::AppBindings;
using vesk::framework::scenes::SceneManager;
using vesk::framework::scenes::SceneObject;
using vesk::utils::TweenUtil;

namespace {

class TweenUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppBindings::setStageWidth(1080);
    manager = std::make_shared<SceneManager>();
    manager->addScene(std::make_shared<SceneObject>("a"));
    manager->addScene(std::make_shared<SceneObject>("b"));
    AppBindings::setManager(manager);
  }
  void TearDown() override {
    TweenEngine::instance().stopAll();
    AppBindings::setManager({});
  }
  // Runs the command to its end, frame by frame; returns the frames it took.
  int run(const vesk::framework::command::CommandPtr& command) {
    bool done = false;
    command->onComplete = [&] { done = true; };
    command->execute();
    int frames = 0;
    while (!done && frames < 100) {
      TweenEngine::instance().tick();
      ++frames;
    }
    EXPECT_TRUE(done);
    return frames;
  }

  std::shared_ptr<SceneManager> manager;
};

// Forward the screens come in from the right and leave to the left; on a history back the
// other way round. The direction is read when the command is built.
TEST_F(TweenUtilTest, TransitionsSlideByTheCanvasWidthBothWays) {
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  for (const bool back : {false, true}) {
    if (back) {
      manager->gotoScene("a");
      manager->gotoScene("b");
      manager->gotoHistoryBack();
      ASSERT_TRUE(manager->fromHistoryBack());
    }
    a->setX(123);
    auto in = TweenUtil::getInitTransitionTweenCommand({a, b});
    EXPECT_EQ(a->x(), 123);  // nothing moves before the command runs
    in->execute();
    EXPECT_EQ(a->x(), back ? -1080 : 1080);
    EXPECT_EQ(b->x(), back ? -1080 : 1080);
    for (int i = 0; i < 9; ++i) TweenEngine::instance().tick();
    EXPECT_GT(std::abs(a->x()), 0);  // half-way through a cubic ease: still on its way
    EXPECT_LT(std::abs(a->x()), 1080);
    for (int i = 0; i < 9; ++i) TweenEngine::instance().tick();
    EXPECT_EQ(a->x(), 0);
    EXPECT_FALSE(in->isExecuting());

    a->setX(55);
    auto out = TweenUtil::getGotoTransitionCommand({a});
    EXPECT_EQ(a->x(), 0);  // snapped when built
    EXPECT_EQ(run(out), 18);  // 0.3 s at 60 frames per second
    EXPECT_EQ(a->x(), back ? 1080 : -1080);
  }
}

TEST_F(TweenUtilTest, TapFlashGoesFromOpaqueToClearInPointFourSeconds) {
  auto item = std::make_shared<Sprite>();
  item->setAlpha(0.2);
  TweenUtil::trigerdEffect(item);
  EXPECT_EQ(item->alpha(), 1);
  TweenEngine::instance().tick();
  EXPECT_LT(item->alpha(), 1);
  for (int i = 0; i < 23; ++i) TweenEngine::instance().tick();
  EXPECT_EQ(item->alpha(), 0);
}

}  // namespace

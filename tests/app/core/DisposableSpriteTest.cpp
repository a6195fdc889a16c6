/*
 * Checks when a display object's init and dispose hooks run as it joins and leaves the stage, and
 * that a container converts content units to device pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/core/AppBindings.h"
#include "app/core/display/DisposableSprite.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "runtime/display/Stage.h"

using vesk::core::display::DisposableSprite;

namespace {

class CountingWidget : public DisposableSprite {
 public:
  void init() override { ++inits; }
  void dispose() override { ++disposes; }
  int inits = 0;
  int disposes = 0;
};

// The hooks follow the stage, not the direct parent: adding to a detached holder does nothing.
// Each runs once per instance, so adding the holder again must not revive the disposed widget.
TEST(DisposableSpriteTest, OneLifePerInstance) {
  auto stage = std::make_shared<runtime::display::Stage>(1080, 1920);
  auto widget = std::make_shared<CountingWidget>();
  auto holder = std::make_shared<runtime::display::Sprite>();
  holder->addChild(widget);  // not on the stage yet: nothing
  EXPECT_EQ(widget->inits, 0);
  stage->addChild(holder);
  EXPECT_EQ(widget->inits, 1);
  stage->removeChild(holder);
  EXPECT_EQ(widget->disposes, 1);
  stage->addChild(holder);
  stage->removeChild(holder);
  EXPECT_EQ(widget->inits, 1);
  EXPECT_EQ(widget->disposes, 1);

  auto never = std::make_shared<CountingWidget>();
  never.reset();  // created and dropped without a stage: neither hook ran (nothing to see)
}

TEST(UserInterfaceContainerTest, ContentUnitsAtAnyDeviceWidth) {
  for (double deviceWidth : {720.0, 1080.0, 1242.0, 2048.0}) {
    // The scale is set before the container is made. At width 720 it is 2/3, so x 540 lands on
    // 360, the middle.
    vesk::core::AppBindings::setContentScale(deviceWidth / 1080);
    auto layer = std::make_shared<vesk::core::display::UserInterfaceContainer>();
    auto child = std::make_shared<runtime::display::Sprite>();
    child->setX(540);
    layer->addChild(child);
    EXPECT_DOUBLE_EQ(child->localToGlobal({0, 0}).x, deviceWidth / 2) << deviceWidth;
  }
  // The scale is global, so it is put back for later tests.
  vesk::core::AppBindings::setContentScale(1);
}

}  // namespace

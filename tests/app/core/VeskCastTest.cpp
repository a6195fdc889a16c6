/*
 * Drives a cast through create and destroy against a global model local to each test, and counts
 * the callbacks it passes on from the events dispatched there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/core/AppBindings.h"
#include "app/core/casts/VeskCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/models/Model.h"
#include "runtime/display/Sprite.h"

using vesk::core::AppBindings;
using vesk::core::casts::VeskCast;

namespace {

TEST(VeskCastTest, HearsBackAndOkOnlyBetweenCreateAndDestroy) {
  vesk::framework::models::Model global;
  AppBindings::setGlobalModel(&global);
  auto parent = std::make_shared<runtime::display::Sprite>();
  auto cast = std::make_shared<VeskCast>();
  int back = 0, ok = 0;
  cast->onTrigerdBack = [&] { ++back; };
  cast->onTrigerdOk = [&] { ++ok; };
  global.dispatch("trigerd_back");
  EXPECT_EQ(back, 0);
  // Executing AddChild is what starts the listening: the same dispatch just before it left the
  // count at 0.
  std::make_shared<vesk::framework::command::AddChild>(parent, cast)->execute();
  global.dispatch("trigerd_back");
  global.dispatch("trigerd_ok");
  EXPECT_EQ(back, 1);
  EXPECT_EQ(ok, 1);
  std::make_shared<vesk::framework::command::RemoveChild>(cast)->execute();
  global.dispatch("trigerd_back");
  EXPECT_EQ(back, 1);
  // The binding points at a local, so it is cleared before that model goes out of scope.
  AppBindings::setGlobalModel(nullptr);
}

TEST(VeskCastTest, ADroppedCastLeavesNoHandlerBehind) {
  vesk::framework::models::Model global;
  AppBindings::setGlobalModel(&global);
  int back = 0;
  {
    auto cast = std::make_shared<VeskCast>();
    cast->onTrigerdBack = [&] { ++back; };
    // Created directly and never destroyed by a command, so leaving the block has to end the
    // listening.
    cast->create();
  }
  global.dispatch("trigerd_back");
  EXPECT_EQ(back, 0);
  AppBindings::setGlobalModel(nullptr);
}

}  // namespace

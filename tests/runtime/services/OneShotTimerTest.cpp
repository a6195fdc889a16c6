/*
 * Runs one-shot timers on a virtual main loop whose time the tests move by hand with advance, so
 * due times are checked exactly and without sleeping. Callbacks append to a string or raise a
 * counter, and the tests compare it after each step of time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/OneShotTimer.h"

using namespace runtime;
using runtime::services::OneShotTimer;

TEST(OneShotTimer, FiresOnceInDueOrderAndACancelledOneNever) {
  core::VirtualMainLoop loop;
  std::string log;
  OneShotTimer late(loop, 400, [&] { log += "L"; });
  OneShotTimer early(loop, 100, [&] { log += "E"; });
  OneShotTimer sameAsEarly(loop, 100, [&] { log += "S"; });
  OneShotTimer cancelled(loop, 50, [&] { log += "X"; });
  late.start();
  early.start();
  sameAsEarly.start();
  cancelled.start();
  cancelled.stop();
  EXPECT_FALSE(cancelled.running());

  // 99 stops one short of the two timers due at 100. The next step of 1 reaches both, and they
  // fire in the order they were started, giving "ES".
  loop.advance(99);
  EXPECT_EQ(log, "");
  loop.advance(1);
  EXPECT_EQ(log, "ES");
  EXPECT_TRUE(late.running());
  loop.advance(1000);
  EXPECT_EQ(log, "ESL");
  EXPECT_FALSE(late.running());
  loop.advance(1000);
  EXPECT_EQ(log, "ESL") << "one-shot";
}

TEST(OneShotTimer, RestartMovesTheDueTimeAndDestructionCancels) {
  core::VirtualMainLoop loop;
  int fired = 0;
  OneShotTimer t(loop, 100, [&] { ++fired; });
  t.start();
  loop.advance(60);
  // Starting again at 60 moves the due time from 100 to 160, so nothing has fired at 120 and the
  // last 40 reach it.
  t.start();
  loop.advance(60);
  EXPECT_EQ(fired, 0);
  loop.advance(40);
  EXPECT_EQ(fired, 1);

  {
    OneShotTimer gone(loop, 10, [&] { ++fired; });
    gone.start();
  }
  loop.advance(100);
  EXPECT_EQ(fired, 1);
}

TEST(OneShotTimer, CallbackMayDestroyOrRestartItsTimer) {
  core::VirtualMainLoop loop;
  int fired = 0;
  std::unique_ptr<OneShotTimer> t;
  // The callback destroys the timer that is calling it, so the timer must not use its own members
  // after the callback returns.
  t = std::make_unique<OneShotTimer>(loop, 10, [&] {
    ++fired;
    t.reset();
  });
  t->start();
  loop.advance(20);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(t, nullptr);

  int again = 0;
  std::unique_ptr<OneShotTimer> r;
  // A single advance also covers restarts made inside it: the callback runs three times and starts
  // the timer again after the first two.
  r = std::make_unique<OneShotTimer>(loop, 10, [&] {
    if (++again < 3) r->start();
  });
  r->start();
  loop.advance(100);
  EXPECT_EQ(again, 3);
}

TEST(OneShotTimer, RejectsBadArguments) {
  core::VirtualMainLoop loop;
  EXPECT_THROW(OneShotTimer(loop, -1, [] {}), std::invalid_argument);
  EXPECT_THROW(OneShotTimer(loop, 10, nullptr), std::invalid_argument);
}

TEST(OneShotTimer, FireAndForgetUsesTheCurrentLoop) {
  core::VirtualMainLoop loop;
  // after and cancel take no loop, so the current one must be set first. It is cleared at the end
  // because loop is a local.
  core::MainLoop::setCurrent(&loop);
  std::string log;
  OneShotTimer::after(400, [&] { log += "checks"; });
  auto id = OneShotTimer::after(100, [&] { log += "never"; });
  OneShotTimer::cancel(id);
  loop.advance(400);
  EXPECT_EQ(log, "checks");
  core::MainLoop::setCurrent(nullptr);
}

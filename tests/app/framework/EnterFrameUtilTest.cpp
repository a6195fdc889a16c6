#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/command/Wait.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/framework/utils/Error.h"
#include "runtime/display/Stage.h"

using vesk::framework::utils::EnterFrameUtil;
using vesk::framework::utils::FrameFunction;
using vesk::framework::utils::makeFrameFunction;

namespace {

// Run in a fresh process (the registry is process-wide and stays initialised once it is).
TEST(EnterFrameUtilDeathTest, EverythingRefusesBeforeInit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int refused = 0;
        const auto f = makeFrameFunction([] {});
        for (const auto& call : std::vector<std::function<void()>>{
                 [&] { EnterFrameUtil::addEnterFrameFunction(f); }, [&] { EnterFrameUtil::hasEnterFrameFunction(f); },
                 [&] { EnterFrameUtil::removeEnterFrameFunction(f); }, [] { EnterFrameUtil::removeEnterFrameFunctionAll(); }}) {
          try {
            call();
          } catch (const vesk::framework::utils::Error& e) {
            refused += std::string(e.what()).empty();
          }
        }
        std::string message;
        try {
          vesk::framework::command::Wait wait(0.1);
        } catch (const vesk::framework::utils::Error& e) {
          message = e.what();
        }
        const bool ok = refused == 4 &&
                        message ==
                            "EnterFrameUtil の初期化が行われていません。　EnterFrameUtil の初期化を行うには の初期化が行"
                            "われていません。　EnterFrameUtil.init(stage:Stage) メソッドを実行します。";
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(EnterFrameUtilTest, RemovingItselfDoesNotSkipTheNext) {
  EnterFrameUtil::init(60);
  std::vector<std::string> calls;
  FrameFunction a, b, c;
  a = makeFrameFunction([&] {
    calls.push_back("a");
    EnterFrameUtil::removeEnterFrameFunction(a);
  });
  b = makeFrameFunction([&] { calls.push_back("b"); });
  EnterFrameUtil::addEnterFrameFunction(a);
  EnterFrameUtil::addEnterFrameFunction(b);
  EnterFrameUtil::tick();
  EnterFrameUtil::tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST(EnterFrameUtilTest, RemovingALaterFunctionSkipsItAndNobodyRunsTwice) {
  EnterFrameUtil::init(60);
  std::vector<std::string> calls;
  FrameFunction a, b, c, d;
  a = makeFrameFunction([&] { calls.push_back("a"); });
  b = makeFrameFunction([&] {
    calls.push_back("b");
    EnterFrameUtil::removeEnterFrameFunction(c);
    EnterFrameUtil::removeEnterFrameFunction(a);  // before the cursor
  });
  c = makeFrameFunction([&] { calls.push_back("c"); });
  d = makeFrameFunction([&] { calls.push_back("d"); });
  for (auto& f : {a, b, c, d}) EnterFrameUtil::addEnterFrameFunction(f);
  EnterFrameUtil::tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
}

TEST(EnterFrameUtilTest, AddedDuringATickRunsInIt) {
  EnterFrameUtil::init(60);
  std::vector<std::string> calls;
  auto late = makeFrameFunction([&] { calls.push_back("late"); });
  auto adder = makeFrameFunction([&] {
    calls.push_back("adder");
    EnterFrameUtil::addEnterFrameFunction(late);
  });
  EnterFrameUtil::addEnterFrameFunction(adder);
  EnterFrameUtil::addEnterFrameFunction(adder);  // once only
  EXPECT_EQ(EnterFrameUtil::length(), 1u);
  EnterFrameUtil::tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));
}

TEST(EnterFrameUtilTest, ListenerFollowsTheList) {
  EnterFrameUtil::init(60);
  auto f = makeFrameFunction([] {});
  EXPECT_FALSE(EnterFrameUtil::listening());
  EnterFrameUtil::addEnterFrameFunction(f);
  EXPECT_TRUE(EnterFrameUtil::listening());
  EXPECT_TRUE(EnterFrameUtil::hasEnterFrameFunction(f));
  EnterFrameUtil::removeEnterFrameFunction(f);
  EXPECT_FALSE(EnterFrameUtil::listening());
  EnterFrameUtil::addEnterFrameFunction(f);
  EXPECT_TRUE(EnterFrameUtil::listening());
  EnterFrameUtil::removeEnterFrameFunctionAll();
  EXPECT_FALSE(EnterFrameUtil::listening());
  EXPECT_EQ(EnterFrameUtil::length(), 0u);
}

// On a stage the registry runs from the stage's frames, at its frame rate, and listens on
// the stage only while it holds functions.
TEST(EnterFrameUtilTest, DrivenByTheStagesFrames) {
  auto stage = std::make_shared<runtime::display::Stage>(100, 100);
  stage->setFrameRate(30);
  EnterFrameUtil::init(stage);
  EXPECT_EQ(EnterFrameUtil::stage(), stage);
  auto wait = std::make_shared<vesk::framework::command::Wait>(0.1);
  EXPECT_EQ(wait->frames(), 3);
  bool done = false;
  wait->onComplete = [&] { done = true; };
  EXPECT_FALSE(stage->hasEventListener(runtime::events::Event::ENTER_FRAME));
  wait->execute();
  EXPECT_TRUE(stage->hasEventListener(runtime::events::Event::ENTER_FRAME));
  stage->advanceFrame();
  stage->advanceFrame();
  EXPECT_FALSE(done);
  stage->advanceFrame();
  EXPECT_TRUE(done);
  EXPECT_FALSE(stage->hasEventListener(runtime::events::Event::ENTER_FRAME));
  EnterFrameUtil::init(60);
}

}  // namespace

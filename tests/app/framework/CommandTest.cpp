/*
 * Checks the command framework: single commands, serial and parallel lists, and the rules for
 * changing a list while it runs. A command is started with execute() and reports its end through
 * onComplete, which may happen inside that call or much later. Nothing here waits for real time:
 * tests end pending commands by dispatching model events, ticking the frame utility or ticking the
 * tween engine by hand. Pending commands thus advance only where a test says so, which makes the
 * exact order and frame counts testable.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/command/Func.h"
#include "app/framework/command/InsertByFunc.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/Prop.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/models/Model.h"
#include "app/framework/utils/ArgumentError.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/TweenEngine.h"
#include "runtime/tween/Tweens.h"

namespace fc = vesk::framework::command;
using fc::CommandEntries;
using fc::CommandEntry;
using fc::CommandPtr;
using fc::Func;
using fc::InsertByFunc;
using fc::Listen;
using fc::Wait;
using fc::list::ParallelList;
using fc::list::SerialList;
using vesk::framework::models::Model;
using vesk::framework::utils::EnterFrameUtil;

namespace {

// The log is captured by reference and must outlive the command; the value is copied.
std::shared_ptr<Func> push(std::vector<int>& log, int v) {
  return std::make_shared<Func>([&log, v] { log.push_back(v); });
}

class CommandTest : public ::testing::Test {
 protected:
  // Starts each test at 60 frames per second, the rate on which the frame counts of the wait tests
  // rest.
  void SetUp() override { EnterFrameUtil::init(60); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) EnterFrameUtil::tick();
  }
};

// With no child whose end could trigger completion, an empty list has to complete itself, exactly
// once, before execute() returns.
TEST_F(CommandTest, EmptyListsCompleteInsideExecute) {
  for (CommandPtr list : {CommandPtr(std::make_shared<SerialList>()), CommandPtr(std::make_shared<ParallelList>())}) {
    int completed = 0;
    list->onComplete = [&] { ++completed; };
    list->execute();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(list->isExecuting());
  }
}

// Of five arguments only two become commands. The null pointer, the empty std::function and the
// null command are dropped, the lambda is wrapped in a Func, and the nested entries become one
// parallel group.
TEST_F(CommandTest, NormalisationOfEntries) {
  std::vector<int> unused;
  auto a = push(unused, 1);  // never run
  auto b = std::make_shared<SerialList>();
  std::function<void()> emptyFunction;
  SerialList list(nullptr, [] {}, CommandEntries{a, b}, emptyFunction, CommandPtr());
  ASSERT_EQ(list.length(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<Func>(list.commands()[0]), nullptr);
  auto group = std::dynamic_pointer_cast<ParallelList>(list.commands()[1]);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->length(), 2u);
  // Existing commands are stored as they are, not copied or wrapped.
  EXPECT_EQ(group->commands()[0], a);
  EXPECT_EQ(group->commands()[1], b);

  // addCommand normalises the same way.
  list.addCommands(nullptr, a, [] {});
  // Two of the three new entries count, as the null is dropped again: 2 + 2 = 4.
  ASSERT_EQ(list.length(), 4u);
  EXPECT_EQ(list.commands()[2], a);
  EXPECT_NE(std::dynamic_pointer_cast<Func>(list.commands()[3]), nullptr);
}

// When every child completes synchronously, the whole list does too. Listeners of the complete
// event run before onComplete.
TEST_F(CommandTest, SynchronousChainCompletesBeforeExecuteReturns) {
  std::vector<int> log;
  auto list = std::make_shared<SerialList>(push(log, 1), push(log, 2), push(log, 3));
  std::vector<std::string> events;
  list->addEventListener("command_complete", fc::makeCommandListener([&](const auto& e) {
                           EXPECT_EQ(e.currentTarget, list.get());
                           events.push_back("event");
                         }));
  list->onComplete = [&] { events.push_back("onComplete"); };
  list->execute();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(events, (std::vector<std::string>{"event", "onComplete"}));
}

// Long runs of commands that complete inside their own execute(), in the forms the app
// builds them: plain functions, hooks run through InsertByFunc, empty groups, and a parallel
// list of functions.
TEST_F(CommandTest, HundredThousandSynchronousFuncsDoNotOverflowTheStack) {
  // If each completion started the next command from within itself, the stack would grow with
  // every command. At this length that would crash, so the lists have to get through synchronous
  // children without nesting.
  constexpr int kCount = 100000;
  struct Case {
    const char* name;
    std::function<CommandPtr(long&)> one;
    bool parallel;
  };
  const std::vector<Case> cases = {
      {"Func", [](long& n) { return std::make_shared<Func>([&n] { ++n; }); }, false},
      {"InsertByFunc", [](long& n) {
         // The inner Func is created only when the command runs, so each entry goes through two
         // synchronous completions.
         return std::make_shared<InsertByFunc>([&n]() -> CommandPtr { return std::make_shared<Func>([&n] { ++n; }); });
       }, false},
      {"empty groups", [](long& n) {
         // An empty group has nothing to run, so the count rises while the list is built. For this
         // case only the done flag shows that the list reached its end.
         ++n;
         return std::make_shared<ParallelList>();
       }, false},
      {"ParallelList", [](long& n) { return std::make_shared<Func>([&n] { ++n; }); }, true},
  };
  for (const auto& c : cases) {
    // Declared before the entries and the list, because the commands hold a reference to it.
    long count = 0;
    CommandEntries entries;
    for (int i = 0; i < kCount; ++i) entries.emplace_back(c.one(count));
    CommandPtr list = c.parallel ? CommandPtr(std::make_shared<ParallelList>(entries))
                                 : CommandPtr(std::make_shared<SerialList>(entries));
    bool done = false;
    list->onComplete = [&] { done = true; };
    list->execute();
    EXPECT_TRUE(done) << c.name;
    EXPECT_EQ(count, kCount) << c.name;
  }
}

// A parallel list starts its children in the given order. The listener is thus registered when the
// Func fires the event; with the two swapped, the event would pass unheard and the list would stay
// open.
TEST_F(CommandTest, ParallelListenRegisteredBeforeTheFuncThatFiresItsEvent) {
  Model model;
  auto list = std::make_shared<ParallelList>(std::make_shared<Listen>(&model, "x"),
                                             std::make_shared<Func>([&] { model.dispatch("x"); }));
  bool done = false;
  list->onComplete = [&] { done = true; };
  list->execute();
  EXPECT_TRUE(done);
}

// The listener answers one event per execution. The second dispatch must not complete it again,
// but another execute() makes it wait anew.
TEST_F(CommandTest, ListenWaitsForTheFirstOccurrenceOnly) {
  Model model;
  auto listen = std::make_shared<Listen>(&model, "x");
  int completed = 0;
  listen->onComplete = [&] { ++completed; };
  listen->execute();
  EXPECT_EQ(completed, 0);
  model.dispatch("x");
  model.dispatch("x");
  EXPECT_EQ(completed, 1);
  listen->execute();  // runs again
  model.dispatch("x");
  EXPECT_EQ(completed, 2);
}

// A command can itself be the source of events. The outer listener is started first and finishes
// only when the inner one has received its own event, not when that one is started.
TEST_F(CommandTest, ListenOnAnotherCommandsEvents) {
  Model model;
  auto waiting = std::make_shared<Listen>(&model, "go");
  auto listen = std::make_shared<Listen>(std::static_pointer_cast<fc::Command>(waiting), "command_complete");
  bool done = false;
  listen->onComplete = [&] { done = true; };
  listen->execute();
  waiting->execute();
  EXPECT_FALSE(done);
  model.dispatch("go");
  EXPECT_TRUE(done);
}

// The constructors reject bad arguments themselves, so a mistake shows when a sequence is built,
// not when it runs. The message must contain the parameter name, which is why the text is compared
// and not just the exception type.
TEST_F(CommandTest, ConstructionErrorsNameTheBadArgument) {
  Model model;
  struct Case {
    std::function<void()> build;
    std::string message;
  };
  std::vector<Case> cases = {
      {[&] { Listen(static_cast<Model*>(nullptr), "x"); }, "パラメータ eventDispatcher が無効です。"},
      {[&] { Listen(&model, ""); }, "パラメータ eventType が無効です。"},
      {[&] { Func(std::function<void()>()); }, "パラメータ func が無効です。"},
      {[&] { InsertByFunc(InsertByFunc::Factory()); }, "パラメータ func が無効です。"},
  };
  for (const auto& c : cases) {
    try {
      c.build();
      // Reached only if the constructor accepted the bad argument.
      ADD_FAILURE() << c.message;
    } catch (const vesk::framework::utils::ArgumentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST_F(CommandTest, FuncKeepsItsResultAndPassesExceptionsOut) {
  auto f = Func::create([](int a, int b) { return a + b; }, 2, 3);
  f->execute();
  // The result is held in a std::any, so the cast must name the exact return type.
  EXPECT_EQ(std::any_cast<int>(f->result()), 5);

  auto throwing = std::make_shared<Func>([] { throw std::runtime_error("x"); });
  bool done = false;
  throwing->onComplete = [&] { done = true; };
  // An exception leaves through execute() and the command does not report completion.
  EXPECT_THROW(throwing->execute(), std::runtime_error);
  EXPECT_FALSE(done);
}

// The factory is called at each execution, not at construction, so two runs ask twice. The outer
// command completes only when the command it was given does.
TEST_F(CommandTest, InsertByFuncRunsTheCommandItIsGiven) {
  Model model;
  int asked = 0;
  auto insert = std::make_shared<InsertByFunc>([&]() -> CommandPtr {
    ++asked;
    return std::make_shared<Listen>(&model, "x");
  });
  bool done = false;
  insert->onComplete = [&] { done = true; };
  insert->execute();
  EXPECT_FALSE(done);
  model.dispatch("x");
  EXPECT_TRUE(done);
  done = false;
  insert->execute();
  EXPECT_EQ(asked, 2);
  model.dispatch("x");
  EXPECT_TRUE(done);

  // A factory may return null, which means there is nothing to insert, and the command completes
  // at once.
  auto none = std::make_shared<InsertByFunc>([]() -> CommandPtr { return nullptr; });
  bool noneDone = false;
  none->onComplete = [&] { noneDone = true; };
  none->execute();
  EXPECT_TRUE(noneDone);
}

// The same command stands before and after a listener, so the list pauses in the middle with one
// occurrence still to come. Removal is refused with an error in that state.
TEST_F(CommandTest, RemoveOnRunningListIsRefusedAndOnIdleRemovesEveryOccurrence) {
  Model model;
  std::vector<int> log;
  auto a = push(log, 1);
  auto list = std::make_shared<SerialList>(a, std::make_shared<Listen>(&model, "x"), a);
  list->execute();
  try {
    list->removeCommand(a);
    FAIL();
  } catch (const vesk::framework::utils::Error& e) {
    EXPECT_STREQ(e.what(), "コマンド実行中にこのメソッドは利用できません。");
  }
  EXPECT_THROW(list->removeCommands(), vesk::framework::utils::Error);
  model.dispatch("x");
  EXPECT_FALSE(list->isExecuting());
  // Once idle, one call removes both occurrences, leaving only the listener: 3 - 2 = 1.
  list->removeCommand(a);
  EXPECT_EQ(list->length(), 1u);
}

// On a running list the insertion point is right behind the current command, so 2 runs before the
// 3 that was already queued.
TEST_F(CommandTest, InsertOnRunningSerialListRunsNext) {
  Model model;
  std::vector<int> log;
  auto list = std::make_shared<SerialList>(push(log, 1), std::make_shared<Listen>(&model, "x"), push(log, 3));
  list->execute();
  EXPECT_EQ(log, (std::vector<int>{1}));
  list->insertCommand(push(log, 2));
  model.dispatch("x");
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));

  // On an idle list it goes to the front; commands appended while running are reached.
  log.clear();
  auto idle = std::make_shared<SerialList>(push(log, 2));
  idle->insertCommand(push(log, 1));
  // The Func appends to the list that is executing it. The 4 is reached only if the list looks up
  // its length again after each command instead of fixing it at the start.
  idle->addCommand({std::make_shared<Func>([&] { idle->addCommand({push(log, 4)}); })});
  idle->execute();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 4}));
}

// Commands added during a run are started immediately and join those the list waits for. The event
// "a" ends the last original child, yet the list stays open until "b" arrives.
TEST_F(CommandTest, AddToRunningParallelListStartsAtOnceAndIsAwaited) {
  Model model;
  auto list = std::make_shared<ParallelList>(std::make_shared<Listen>(&model, "a"));
  bool done = false;
  list->onComplete = [&] { done = true; };
  list->execute();
  bool started = false;
  list->addCommands(std::make_shared<Func>([&] { started = true; }), std::make_shared<Listen>(&model, "b"));
  EXPECT_TRUE(started);
  model.dispatch("a");
  EXPECT_FALSE(done);
  model.dispatch("b");
  EXPECT_TRUE(done);

  // On an idle list added commands are only stored.
  auto idle = std::make_shared<ParallelList>();
  bool ran = false;
  idle->addCommands([&] { ran = true; });
  EXPECT_FALSE(ran);
  idle->execute();
  EXPECT_TRUE(ran);
}

// Reversing changes the list's own order, and a nested list runs to its end before the outer one
// goes on.
TEST_F(CommandTest, ReverseAndNestedLists) {
  std::vector<int> log;
  auto list = std::make_shared<SerialList>(push(log, 1), push(log, 2), push(log, 3));
  list->reverse();
  auto outer = std::make_shared<SerialList>(list, CommandEntries{push(log, 4)});
  outer->execute();
  EXPECT_EQ(log, (std::vector<int>{3, 2, 1, 4}));
}

// Frames waited at 60 frames per second: seconds -> frames.
TEST_F(CommandTest, WaitFrameCounts) {
  struct Case {
    double seconds;
    int frames;
  };
  // The product of seconds and 60 is turned into whole frames: 0.51 * 60 = 30.6 gives 31.
  for (const Case c : {Case{0.1, 6}, Case{0.2, 12}, Case{0.4, 24}, Case{0, 0}, Case{1.0 / 60, 1}, Case{0.51, 31}}) {
    auto wait = std::make_shared<Wait>(c.seconds);
    EXPECT_EQ(wait->frames(), c.frames) << c.seconds;
    bool done = false;
    wait->onComplete = [&] { done = true; };
    wait->execute();
    int ticked = 0;
    // The cap of 100 keeps a wait that never completes from looping forever.
    while (!done && ticked < 100) {
      EnterFrameUtil::tick();
      ++ticked;
    }
    // A wait started outside a tick needs at least one tick to end, even when its frame count is
    // 0.
    EXPECT_EQ(ticked, std::max(c.frames, 1)) << c.seconds;
    // A finished wait must have removed its frame function, or the list would grow with each case.
    EXPECT_EQ(EnterFrameUtil::length(), 0u);
  }
}

// A frame function added during a tick is still called in that tick. The wait of 6 frames
// therefore stands at 1 afterwards and needs 5 more ticks, and the zero wait ends at once.
TEST_F(CommandTest, WaitStartedInsideATickCountsThatTick) {
  auto wait = std::make_shared<Wait>(0.1);
  auto zero = std::make_shared<Wait>(0);
  bool done = false, zeroDone = false;
  wait->onComplete = [&] { done = true; };
  zero->onComplete = [&] { zeroDone = true; };
  auto starter = vesk::framework::utils::makeFrameFunction([&] {
    wait->execute();
    zero->execute();
  });
  EnterFrameUtil::addEnterFrameFunction(starter);
  EnterFrameUtil::tick();
  // Without this removal the starter would execute both waits again on the following ticks.
  EnterFrameUtil::removeEnterFrameFunction(starter);
  EXPECT_TRUE(zeroDone);  // inside the current tick
  EXPECT_EQ(wait->counter(), 1);
  ticks(4);
  EXPECT_FALSE(done);
  ticks(1);
  EXPECT_TRUE(done);
}

// The second wait starts inside the tick that ends the first, and counts it.
TEST_F(CommandTest, SerialWaitsShareTheTickBetweenThem) {
  // Tick 6 ends the first wait and is also the first frame of the second, so the total is 6 + 6 -
  // 1 = 11 ticks, not 12.
  auto wait = std::make_shared<Wait>(0.1);
  auto serial = std::make_shared<SerialList>(wait, std::make_shared<Wait>(0.1));
  bool done = false;
  serial->onComplete = [&] { done = true; };
  serial->execute();
  ticks(10);
  EXPECT_FALSE(done);
  ticks(1);
  EXPECT_TRUE(done);
}

// The first execution uses up the parameters and leaves the map empty. A repeat finds nothing to
// assign, so the x of 7 set in between survives.
TEST_F(CommandTest, PropAssignsOnlyOnItsFirstExecution) {
  auto sprite = std::make_shared<runtime::display::Sprite>();
  auto prop = std::make_shared<fc::Prop>(sprite, std::map<std::string, double>{{"x", 40}, {"alpha", 0.5}});
  bool done = false;
  prop->onComplete = [&] { done = true; };
  prop->execute();
  EXPECT_TRUE(done);
  EXPECT_EQ(sprite->x(), 40);
  EXPECT_EQ(sprite->alpha(), 0.5);
  EXPECT_TRUE(prop->params().empty());
  sprite->setX(7);
  prop->execute();
  EXPECT_EQ(sprite->x(), 7);
}

// The tweens play one after another; the command completes when the last has ended, and a
// second execution plays the group again from its start.
TEST_F(CommandTest, PlayTweenPlaysItsTweensInSequenceAndReplays) {
  namespace tw = runtime::tween;
  // The engine is one shared instance, so tweens left playing here would still be there for later
  // code.
  auto& engine = tw::TweenEngine::instance();
  auto sprite = std::make_shared<runtime::display::Sprite>();
  // Half a second takes 30 engine ticks, so the pair needs 60.
  auto play = std::make_shared<fc::PlayTween>(tw::Tweens::fromTo(sprite, {{"x", 0}}, {{"x", 60}}, 0.5),
                                              tw::Tweens::to(sprite, {{"y", 30}}, 0.5));
  int completed = 0;
  play->onComplete = [&] { ++completed; };
  play->execute();
  for (int i = 0; i < 30; ++i) engine.tick();
  EXPECT_NEAR(sprite->x(), 60, 1e-9);
  EXPECT_NEAR(sprite->y(), 0, 1e-9);  // the second has not started
  EXPECT_EQ(completed, 0);
  for (int i = 0; i < 30; ++i) engine.tick();
  EXPECT_NEAR(sprite->y(), 30, 1e-9);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(play->isExecuting());

  play->execute();
  // The replay applies the starting value of the first tween inside execute(), before any tick.
  EXPECT_NEAR(sprite->x(), 0, 1e-9);
  for (int i = 0; i < 60 && completed < 2; ++i) engine.tick();
  EXPECT_EQ(completed, 2);

  // Dropped while it plays, it leaves no callback behind.
  auto dropped = std::make_shared<fc::PlayTween>(tw::Tweens::to(sprite, {{"x", 10}}, 0.5));
  dropped->execute();
  // Releases the test's only pointer to a playing command. The 40 ticks that follow outlast the 30
  // the tween would need, so a leftover callback would be called during them.
  dropped.reset();
  for (int i = 0; i < 40; ++i) engine.tick();
  EXPECT_EQ(engine.playingCount(), 0u);
}

}  // namespace

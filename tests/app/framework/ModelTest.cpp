#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"
#include "app/events/PhotoEvent.h"
#include "app/events/TextEvent.h"
#include "app/events/TutorialEvent.h"
#include "app/events/VeskEvent.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/models/Model.h"
#include "app/framework/utils/ArgumentError.h"

using vesk::framework::models::AbstractModel;
using vesk::framework::models::Handler;
using vesk::framework::models::makeHandler;
using vesk::framework::models::Model;

namespace {

struct Recorder {
  std::vector<std::string> calls;
  Handler make(const std::string& name, std::function<void()> extra = {}) {
    return makeHandler([this, name, extra] {
      calls.push_back(name);
      if (extra) extra();
    });
  }
};

TEST(ModelTest, AddTwiceRunsOnceAndRegistrationOrderHolds) {
  Model m;
  Recorder r;
  auto a = r.make("a");
  auto b = r.make("b");
  m.add("x", a);
  m.add("x", b);
  m.add("x", a);
  m.dispatch("x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(m.has("x", a));
  EXPECT_FALSE(m.has("y", a));
  m.dispatch("nobody");  // a type without handlers does nothing
}

TEST(ModelTest, RemovalDuringDispatchTakesEffectAfterIt) {
  Model m;
  Recorder r;
  Handler self, later;
  self = r.make("self", [&] { m.remove("x", self); m.remove("x", later); });
  later = r.make("later");
  m.add("x", self);
  m.add("x", later);
  m.dispatch("x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"self", "later"}));
  EXPECT_FALSE(m.has("x", self));
  EXPECT_FALSE(m.has("x", later));
  r.calls.clear();
  m.dispatch("x");
  EXPECT_TRUE(r.calls.empty());
}

TEST(ModelTest, HandlerAddedDuringDispatchWaitsForTheNext) {
  Model m;
  Recorder r;
  auto added = r.make("added");
  auto adder = r.make("adder", [&] { m.add("x", added); });
  m.add("x", adder);
  m.dispatch("x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"adder"}));
  m.dispatch("x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"adder", "adder", "added"}));
}

TEST(ModelTest, NestedDispatchQueuesRemovalsUntilTheOutermostEnds) {
  Model m;
  Recorder r;
  Handler a1, a2, b1;
  a1 = r.make("a1", [&] { m.dispatch("B"); });
  a2 = r.make("a2");
  b1 = r.make("b1", [&] {
    m.remove("A", a2);
    EXPECT_TRUE(m.has("A", a2));  // still there until the outer dispatch ends
  });
  m.add("A", a1);
  m.add("A", a2);
  m.add("B", b1);
  m.dispatch("A");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"a1", "b1", "a2"}));
  EXPECT_FALSE(m.has("A", a2));
  EXPECT_FALSE(m.isDispatching());
}

TEST(ModelTest, RemoveAllWithAndWithoutType) {
  Model m;
  Recorder r;
  auto a = r.make("a");
  auto b = r.make("b");
  m.add("x", a);
  m.add("y", b);
  m.removeAll("x");
  EXPECT_FALSE(m.has("x", a));
  EXPECT_TRUE(m.has("y", b));
  m.add("x", a);
  m.removeAll();
  EXPECT_FALSE(m.has("x", a));
  EXPECT_FALSE(m.has("y", b));
}

TEST(ModelTest, EmptyTypeIsRefused) {
  Model m;
  try {
    m.dispatch("");
    FAIL();
  } catch (const vesk::framework::utils::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "パラメータ eventType が不正です。");
  }
}

TEST(ModelTest, ThrowingHandlerDoesNotLeaveTheModelDispatching) {
  Model m;
  Recorder r;
  Handler thrower, after;
  thrower = r.make("thrower", [&] {
    m.remove("x", thrower);
    throw std::runtime_error("boom");
  });
  after = r.make("after");
  m.add("x", thrower);
  m.add("x", after);
  EXPECT_THROW(m.dispatch("x"), std::runtime_error);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"thrower"}));
  EXPECT_FALSE(m.isDispatching());
  // The removal queued before the throw has been carried out, and removals act at once again.
  EXPECT_FALSE(m.has("x", thrower));
  m.remove("x", after);
  EXPECT_FALSE(m.has("x", after));
}

TEST(ModelTest, AbstractModelRefusesEveryCall) {
  AbstractModel m;
  auto h = makeHandler([] {});
  EXPECT_THROW(m.dispatch("x"), vesk::framework::utils::Error);
  EXPECT_THROW(m.add("x", h), vesk::framework::utils::Error);
  EXPECT_THROW((void)m.has("x", h), vesk::framework::utils::Error);
  EXPECT_THROW(m.remove("x", h), vesk::framework::utils::Error);
  try {
    m.removeAll();
    FAIL();
  } catch (const vesk::framework::utils::Error& e) {
    EXPECT_STREQ(e.what(), "Abstract インスタンスのメソッドが呼び出されました。");
  }
}

TEST(ModelTest, SeparateBusesDoNotHearEachOther) {
  vesk::core::models::VeskModel textModel, tutorial;
  int text = 0, tut = 0;
  auto h1 = makeHandler([&] { ++text; });
  auto h2 = makeHandler([&] { ++tut; });
  // One string under two holders, on two buses.
  ASSERT_STREQ(vesk::events::TextEvent::FOCUS, vesk::events::TutorialEvent::TEXT_FOCUS);
  textModel.add(vesk::events::TextEvent::FOCUS, h1);
  tutorial.add(vesk::events::TutorialEvent::TEXT_FOCUS, h2);
  tutorial.dispatch("text_focus");
  EXPECT_EQ(text, 0);
  EXPECT_EQ(tut, 1);
  textModel.clear();  // the base reset does nothing
  textModel.dispatch("text_focus");
  EXPECT_EQ(text, 1);
  // "clear" sent by one model is not heard on another.
  int cleared = 0;
  auto h3 = makeHandler([&] { ++cleared; });
  tutorial.add(vesk::events::VeskEvent::CLEAR, h3);
  textModel.dispatch("clear");
  EXPECT_EQ(cleared, 0);

  // The few holders that are also event classes only pass their arguments on.
  vesk::events::PhotoEvent event(vesk::events::PhotoEvent::CANCEL, true);
  EXPECT_EQ(event.type(), "photo_cancel");
  EXPECT_TRUE(event.bubbles());
  EXPECT_FALSE(event.cancelable());
}

}  // namespace

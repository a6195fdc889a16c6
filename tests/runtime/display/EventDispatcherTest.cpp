/*
 * Checks how events travel and how listeners are kept. An event dispatched on a leaf runs capture
 * listeners from the root down, then the target's, then, if it bubbles, those of the ancestors
 * going up. The first tests observe this on a three-level chain of sprites that records into a
 * log; the later ones use a bare dispatcher to check identity, order, changes made during a
 * dispatch, cancelling and rejected arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

using namespace runtime;
using events::Event;

namespace {

// A root, mid and leaf already linked, with the log their listeners share.
struct Chain {
  std::shared_ptr<display::Sprite> root = std::make_shared<display::Sprite>();
  std::shared_ptr<display::Sprite> mid = std::make_shared<display::Sprite>();
  std::shared_ptr<display::Sprite> leaf = std::make_shared<display::Sprite>();
  std::vector<std::string> log;
  Chain() {
    root->addChild(mid);
    mid->addChild(leaf);
  }
  // The listener captures this, so the Chain must stay in place and alive while events are
  // dispatched. The number logged after the name is the phase: 1 capture, 2 target, 3 bubble.
  events::Listener record(const std::string& what) {
    return events::makeListener([this, what](Event& e) {
      log.push_back(what + ":" + std::to_string(static_cast<int>(e.eventPhase())));
    });
  }
};

}  // namespace

TEST(EventDispatcher, CaptureTargetBubbleOrder) {
  Chain c;
  // The last argument registers for the capture phase; without it a listener hears the target and
  // bubble phases.
  c.root->addEventListener("x", c.record("root-capture"), true);
  c.mid->addEventListener("x", c.record("mid-capture"), true);
  c.leaf->addEventListener("x", c.record("leaf"));
  c.mid->addEventListener("x", c.record("mid-bubble"));
  c.root->addEventListener("x", c.record("root-bubble"));
  Event e("x", true);
  c.leaf->dispatchEvent(e);
  EXPECT_EQ(c.log, (std::vector<std::string>{"root-capture:1", "mid-capture:1", "leaf:2", "mid-bubble:3",
                                             "root-bubble:3"}));
  EXPECT_EQ(e.target(), c.leaf.get());
}

TEST(EventDispatcher, NonBubblingEventStopsAtTarget) {
  Chain c;
  c.root->addEventListener("x", c.record("root-capture"), true);
  c.leaf->addEventListener("x", c.record("leaf"));
  c.root->addEventListener("x", c.record("root-bubble"));
  c.leaf->dispatchEventWith("x", false);
  // Switching bubbling off removes only the way back up; the root's capture listener still runs.
  EXPECT_EQ(c.log, (std::vector<std::string>{"root-capture:1", "leaf:2"}));
}

TEST(EventDispatcher, StopPropagationFinishesCurrentObjectOnly) {
  Chain c;
  c.mid->addEventListener("x", events::makeListener([&](Event& e) {
                            c.log.push_back("mid1");
                            e.stopPropagation();
                          }));
  c.mid->addEventListener("x", c.record("mid2"));
  c.root->addEventListener("x", c.record("root"));
  c.leaf->dispatchEventWith("x", true);
  // stopPropagation() lets the remaining listeners on mid finish but keeps the event from root.
  // The immediate form below also skips mid2.
  EXPECT_EQ(c.log, (std::vector<std::string>{"mid1", "mid2:3"}));

  c.log.clear();
  Chain d;
  d.mid->addEventListener("x", events::makeListener([&](Event& e) {
                            d.log.push_back("mid1");
                            e.stopImmediatePropagation();
                          }));
  d.mid->addEventListener("x", d.record("mid2"));
  d.leaf->dispatchEventWith("x", true);
  EXPECT_EQ(d.log, (std::vector<std::string>{"mid1"}));

  // Stopped during capture: the target never hears it.
  Chain k;
  k.root->addEventListener("x", events::makeListener([](Event& e) { e.stopPropagation(); }), true);
  k.leaf->addEventListener("x", k.record("leaf"));
  k.leaf->dispatchEventWith("x", true);
  EXPECT_TRUE(k.log.empty());
}

TEST(EventDispatcher, ListenersAreComparedByIdentityAndRunInRegistrationOrder) {
  events::EventDispatcher d;
  std::vector<int> order;
  auto a = events::makeListener([&](Event&) { order.push_back(1); });
  auto b = events::makeListener([&](Event&) { order.push_back(2); });
  // Same body as a but a separate listener object, so it neither matches a in lookups nor removes
  // it.
  auto sameCode = events::makeListener([&](Event&) { order.push_back(1); });
  d.addEventListener("t", b);
  d.addEventListener("t", a);
  d.addEventListener("t", a);  // already there
  d.dispatchEventWith("t");
  // b was registered first and so runs first; adding a twice still gives one call.
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_TRUE(d.hasEventListener("t", a));
  EXPECT_FALSE(d.hasEventListener("t", sameCode));
  d.removeEventListener("t", sameCode);  // a different function: nothing removed
  d.removeEventListener("t", b);
  order.clear();
  d.dispatchEventWith("t");
  EXPECT_EQ(order, (std::vector<int>{1}));
  d.removeEventListener("t", a);
  EXPECT_FALSE(d.hasEventListener("t"));
}

TEST(EventDispatcher, ChangesDuringDispatchApplyToTheNextEvent) {
  events::EventDispatcher d;
  std::vector<std::string> log;
  events::Listener late = events::makeListener([&](Event&) { log.push_back("late"); });
  events::Listener second = events::makeListener([&](Event&) { log.push_back("second"); });
  // Changes the list while it is being run. The dispatch in progress keeps the listeners it
  // started with, so second still runs and late waits for the next event.
  events::Listener first = events::makeListener([&](Event&) {
    log.push_back("first");
    d.removeEventListener("t", second);
    d.addEventListener("t", late);
  });
  d.addEventListener("t", first);
  d.addEventListener("t", second);
  d.dispatchEventWith("t");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  d.dispatchEventWith("t");
  // first runs again and repeats both changes, but second is already gone and late already
  // registered, so late is called once.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcher, PreventDefaultOnlyWhenCancelable) {
  events::EventDispatcher d;
  d.addEventListener("t", events::makeListener([](Event& e) { e.preventDefault(); }));
  // The third argument makes an event cancelable, and it is off by default. dispatchEvent()
  // returns false only when the default was really prevented, so the same listener has no effect
  // on plain.
  Event cancelable("t", false, true), plain("t");
  EXPECT_FALSE(d.dispatchEvent(cancelable));
  EXPECT_TRUE(d.dispatchEvent(plain));
}

TEST(EventDispatcher, EmptyListenerIsAnError) {
  events::EventDispatcher d;
  // Bad arguments are refused at registration, not later when an event is dispatched.
  EXPECT_THROW(d.addEventListener("t", nullptr), std::invalid_argument);
  EXPECT_THROW(d.addEventListener("", events::makeListener([](Event&) {})), std::invalid_argument);
}

/*
 * Checks that a Subscriptions object takes its handlers off their models on clear() and again on
 * destruction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/framework/models/Model.h"
#include "app/framework/models/Subscriptions.h"

namespace vesk::framework::models {
namespace {

TEST(Subscriptions, ClearRemovesEachHandlerFromTheModelItWasAddedToAndSkipsAModelGone) {
  auto a = std::make_shared<Model>();
  auto b = std::make_shared<Model>();
  int calls = 0;
  auto handler = makeHandler([&calls] { ++calls; });
  {
    Subscriptions subscriptions;
    subscriptions.add(a, "x", handler);
    subscriptions.add(b, "y", handler);
    // A null model is accepted, and clear() passes over it.
    subscriptions.add(nullptr, "z", handler);
    a->dispatch("x");
    b->dispatch("y");
    EXPECT_EQ(calls, 2);
    b.reset();  // a model that went first is skipped
    subscriptions.clear();
    EXPECT_TRUE(subscriptions.empty());
    a->dispatch("x");
    EXPECT_EQ(calls, 2);
    // The object can be used again after clear(), which leaves the destructor something to remove.
    subscriptions.add(a, "x", handler);
  }  // and the destructor clears
  EXPECT_FALSE(a->has("x", handler));
}

}  // namespace
}  // namespace vesk::framework::models

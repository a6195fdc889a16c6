/*
 * Checks how service->call delivers its answers. A call returns the reply text at once and, when
 * given an id, also queues a reply on the main loop, which reaches the listeners as a StatusEvent
 * with the id in code and the JSON in level. The fixture's virtual loop moves only when a test
 * runs or advances it, so the tests can look at events before and after delivery.
 */
#include "ServiceFixture.h"

namespace service::testing {

using ProtocolTest = ServiceFixture;

TEST_F(ProtocolTest, AsyncRepliesArriveAfterTheCallAndInOrder) {
  auto sync1 = service->call("getLensOptions", std::nullopt, std::string("getLensOptions1"));
  auto sync2 = service->call("getPsGroups", R"({"contentType":"01","limit":9999})", std::string("getPsGroups2"));
  auto sync3 = service->call("getPatternStampValidations", std::nullopt, std::string("getPatternStampValidations3"));
  ASSERT_TRUE(sync1 && sync2 && sync3);
  EXPECT_EQ(Json::parse(*sync1)["resultCode"], 0);
  // All three calls have returned their text by now, yet the listener must have seen nothing:
  // events may come only from the loop, after the caller has its return value.
  EXPECT_TRUE(events.empty()) << "delivered inside the call";
  EXPECT_EQ(service->pendingReplies(), 3u);
  loop.runPending();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].code, "getLensOptions1");
  EXPECT_EQ(events[1].code, "getPsGroups2");
  EXPECT_EQ(events[2].code, "getPatternStampValidations3");
  EXPECT_TRUE(Json::parse(events[1].level).contains("psGroups"));
}

TEST_F(ProtocolTest, DelayedReplyIsNotOvertaken) {
  service->faults().setDelay("getLensOptions", 500);
  service->call("getLensOptions", std::nullopt, std::string("a"));
  service->call("getPatternStampValidations", std::nullopt, std::string("b"));
  // The delay of "a" ends at 499 + 1 = 500 ms. "b" has no delay of its own but was queued later,
  // so it must wait behind "a" instead of arriving first.
  loop.advance(499);
  EXPECT_TRUE(events.empty());
  loop.advance(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].code, "a");
  EXPECT_EQ(events[1].code, "b");
}

TEST_F(ProtocolTest, SyncOperationSendsNoEventAndAsyncWithoutIdSendsNone) {
  // sync() passes no id, and neither does the call below. An event is matched to its caller by the
  // id, so without one nothing is sent.
  sync("getUuid");
  service->call("getLensOptions", std::nullopt, std::nullopt);
  loop.runPending();
  EXPECT_TRUE(events.empty());
}

TEST_F(ProtocolTest, ListenersAreKeptByIdentity) {
  auto other = std::make_shared<std::function<void(const StatusEvent&)>>([](const StatusEvent&) {});
  service->addStatusListener(other);
  // Adding the same pointer twice must leave one registration, since the single removal below has
  // to clear it.
  service->addStatusListener(other);
  EXPECT_TRUE(service->hasStatusListener(other));
  service->removeStatusListener(other);
  EXPECT_FALSE(service->hasStatusListener(other));
  EXPECT_TRUE(service->hasStatusListener(listener));
}

TEST_F(ProtocolTest, ListenerThatThrowsDoesNotStopDelivery) {
  auto thrower = std::make_shared<std::function<void(const StatusEvent&)>>(
      [](const StatusEvent&) { throw std::runtime_error("listener fault"); });
  // The recording listener is taken out and added again behind the thrower. Were it called first,
  // its event would be recorded even if the throw ended delivery.
  service->removeStatusListener(listener);
  service->addStatusListener(thrower);
  service->addStatusListener(listener);
  async("getLensOptions");
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ProtocolTest, ReplyQueuedWhenTheServiceGoesIsDropped) {
  service->call("getLensOptions", std::nullopt, std::string("x"));
  // The loop outlives the service here and still holds the queued reply. The fixture keeps its own
  // reference to the listener, so the empty list comes from the dropped reply and not from a
  // listener that is gone.
  service.reset();
  loop.runPending();
  EXPECT_TRUE(events.empty());
}

TEST_F(ProtocolTest, EveryOperationOfTheProtocolIsAnswered) {
  const std::vector<std::string> expected = {
      "initialize", "getUuid", "getAplicationVersion", "getValidationRules", "getProducts",
      "saveDesignsForOrders", "saveDesignsForSns", "saveDesignsForGalleries", "getMyDesigns", "saveMyDesigns",
      "updateMyDesigns", "deleteMyDesigns", "getGalleries", "deleteGalleries", "saveMyFavoriteGallery",
      "deleteMyFavoriteGallery", "saveOrders", "getOrders", "deleteOrders", "updateOrders", "getSettlementsUrl",
      "getPurchases", "deletePurchases", "getPurchasesDetail", "getUser", "saveUser", "getPrice",
      "getStaticContents", "getAddress", "getPsGroups", "getPatterns", "getStamps", "getPatternStampValidations",
      "getProductsStock", "getLensOptions", "getModels", "getSunglasses", "getSunglassesModels",
      "getSunglassesPsGroups", "getSunglassesPatterns", "getSunglassesStamps",
      "getSunglassesPatternStampValidations", "getSunglassesProductsStock"};
  // Guards the list itself, so that a name lost in an edit does not quietly shrink the test.
  ASSERT_EQ(expected.size(), 43u);
  auto names = service->operationNames();
  for (const auto& name : expected) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Called with nothing, every operation answers with a result code and never throws.
    auto text = service->call(name, std::nullopt, name + "X");
    ASSERT_TRUE(text) << name;
    EXPECT_TRUE(Json::parse(*text).contains("resultCode")) << name;
  }
  loop.runPending();
}

}  // namespace service::testing

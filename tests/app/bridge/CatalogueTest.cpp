/*
 * Exercises the SDK's catalogue calls: stock tests, sorted lists, and the model refresh that
 * reports progress item by item. Faults are injected per operation into the real service, and
 * run() delivers the outcome. Failures reach callers as null or through an error callback,
 * sometimes only after an alert is closed or answered. Because one open alert blocks the next,
 * several tests depend on closing alerts at the right moment.
 */
#include "BridgeFixture.h"

#include "app/VeskStr.h"
#include "app/customorder/ane/CallbackEvent.h"
#include "app/customorder/ane/ExtensionCall.h"

namespace vesk::testing {
namespace {

using customorder::ane::CallbackEvent;
using customorder::ane::ExtensionCall;
using customorder::ane::VESKCustomOrder;
namespace fs = std::filesystem;

class CatalogueTest : public BridgeFixture {
 protected:
  // Counts the callbacks instead of flagging them, so a step that ends twice is noticed.
  struct Refresh {
    int completes = 0, errors = 0;
    std::vector<Json> progress;
  };

  void getModel(Refresh& r, bool sunglass = false) {
    // The callbacks hold a reference to r, so the Refresh must stay alive until the loop has
    // delivered the replies.
    auto complete = [&r] { ++r.completes; };
    auto progress = [&r](const Json& p) { r.progress.push_back(p); };
    auto error = [&r] { ++r.errors; };
    if (sunglass)
      sdk()->getSunglassModel(complete, progress, error);
    else
      sdk()->getModel(complete, progress, error);
  }

  // Going through the app's string table lets tests compare ids, so a reworded text does not break
  // them.
  std::string s(const char* id) { return VeskStr::getStringById(id); }
};

TEST_F(CatalogueTest, StockIsTestedForBothFrameKinds) {
  std::vector<Json> got;
  auto cb = [&](const Json& r) { got.push_back(r); };
  sdk()->hasProductsStockBySku("KVA-21B-731-58", cb);
  sdk()->hasProductsStockBySku("PVA-22B-254-03", cb);
  sdk()->hasSunglassProductsStockBySku("TVA-22B-390-100", cb);
  run();
  ASSERT_EQ(got.size(), 3u);
  // The whole object is compared: callers get just the stock flag, without the service's result
  // code.
  EXPECT_EQ(got[0], Json({{"stock", true}}));
  EXPECT_EQ(got[1], Json({{"stock", false}}));
  EXPECT_EQ(got[2], Json({{"stock", true}}));
}

TEST_F(CatalogueTest, FailedStockTestWithoutRetryGivesNullAtOnce) {
  // The two calls fail in different ways, one offline and one with a result code. The final false
  // argument turns the retry question off, so both give null with no alert.
  service->faults().setOffline("getProductsStock");
  service->faults().setCode("getSunglassesProductsStock", 2);
  std::vector<Json> got;
  sdk()->hasProductsStockBySku("KVA-21B-731-58", [&](const Json& r) { got.push_back(r); }, false);
  sdk()->hasSunglassProductsStockBySku("TVA-22B-390-100", [&](const Json& r) { got.push_back(r); }, false);
  run();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(got[0].is_null());
  EXPECT_TRUE(got[1].is_null());
  EXPECT_TRUE(alerts.empty());
}

TEST_F(CatalogueTest, FailedStockTestOffersRetryOrCancel) {
  service->faults().setMaintenance("getProductsStock");
  std::vector<Json> got;
  auto cb = [&](const Json& r) { got.push_back(r); };
  // Maintenance shows its own alert; the retry question cannot show over it, so the caller
  // hears null rather than waiting.
  sdk()->hasProductsStockBySku("KVA-21B-731-58", cb);
  run();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].is_null());
  EXPECT_EQ(alerts.back().title, s("118"));
  // The alert has to be closed here, or the retry question in the next step would be refused as
  // well.
  closeAlert();

  service->faults().setCode("getProductsStock", 2);
  sdk()->hasProductsStockBySku("KVA-21B-731-58", cb);
  run();
  // Code 2 brings no alert of its own in this call, which leaves room for the retry question.
  ASSERT_TRUE(alertOpen);
  EXPECT_TRUE(alerts.back().yesNo);
  EXPECT_EQ(alerts.back().message, s("132"));
  // The fault is lifted before answering, because a positive answer sends the call again. The
  // second run() delivers that new reply.
  service->faults().clear();
  answerAlert(true);
  run();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], Json({{"stock", true}}));

  service->faults().setCode("getProductsStock", 2);
  sdk()->hasProductsStockBySku("KVA-21B-731-58", cb);
  run();
  answerAlert(false);
  // No run() is needed after a refusal: the null is handed over from within the answer.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_TRUE(got[2].is_null());
}

TEST_F(CatalogueTest, SetsPatternsStampsAndLensOptionsComeSorted) {
  Json sets, patterns, stamps, lens;
  sdk()->getPsGroups([&](const Json& r) { sets = r; });
  sdk()->getLensOptions([&](const Json& r) { lens = r; });
  run();
  // At least two sets are needed, or the order check below would compare nothing. Equal
  // displayOrder values are allowed.
  ASSERT_GE(sets["psGroups"].size(), 2u);
  for (std::size_t i = 1; i < sets["psGroups"].size(); ++i)
    EXPECT_LE(sets["psGroups"][i - 1]["displayOrder"].get<double>(), sets["psGroups"][i]["displayOrder"].get<double>());
  ASSERT_EQ(lens["lensList"].size(), 3u);
  EXPECT_EQ(lens["lensList"][0]["id"], "1");
  EXPECT_EQ(lens["defaultId"], "1");

  // Ends up as the list of the last set that has patternIds.
  Json ids = Json::array();
  for (const auto& g : sets["psGroups"])
    if (g.contains("patternIds")) ids = g["patternIds"];
  sdk()->getPatterns(ids, [&](const Json& r) { patterns = r; });
  run();
  ASSERT_TRUE(patterns.is_object());
  for (std::size_t i = 1; i < patterns["patterns"].size(); ++i) {
    const auto& a = patterns["patterns"][i - 1];
    const auto& b = patterns["patterns"][i];
    // Newest first, with ties going to the higher patternId: for equal dates, P0002 comes before
    // P0001. The dates are compared as text.
    EXPECT_TRUE(a["updatedAt"].get<std::string>() > b["updatedAt"].get<std::string>() ||
                (a["updatedAt"] == b["updatedAt"] && a["patternId"].get<std::string>() >= b["patternId"].get<std::string>()));
  }
  // No list at all: null.
  service->faults().setCode("getStamps", 2);
  // A start value other than null shows that the callback ran, rather than the variable having
  // kept its initial null.
  stamps = "unset";
  sdk()->getStamps(Json::array({"S0001"}), [&](const Json& r) { stamps = r; });
  run();
  EXPECT_TRUE(stamps.is_null());
  // Sets without their list get an empty one.
  service->faults().setOffline("getSunglassesPsGroups");
  sdk()->getSunglassesPsGroups([&](const Json& r) { sets = r; });
  run();
  EXPECT_EQ(sets["sunglassesPsGroups"], Json::array());
}

TEST_F(CatalogueTest, LensPatternsComeFromTheirOwnListNewestFirst) {
  Json patterns;
  sdk()->getSunglassesPatterns(Json::array({"SP0001", "SP0002", "P0001"}), [&](const Json& r) { patterns = r; });
  run();
  ASSERT_TRUE(patterns.is_object());
  // Three ids are asked for and two come back: P0001 is left out without failing the call.
  ASSERT_EQ(patterns["sunglassesPatterns"].size(), 2u) << "eyeglass patterns are not lens patterns";
  EXPECT_EQ(patterns["sunglassesPatterns"][0]["patternId"], "SP0002");
  EXPECT_EQ(patterns["sunglassesPatterns"][1]["patternId"], "SP0001");
  service->faults().setCode("getSunglassesPatterns", 2);
  patterns = "unset";
  sdk()->getSunglassesPatterns(Json::array({"SP0001"}), [&](const Json& r) { patterns = r; });
  run();
  EXPECT_TRUE(patterns.is_null());
}

TEST_F(CatalogueTest, ModelRefreshRegistersEveryModelWithProgress) {
  std::map<std::string, std::string> registered;
  // Collects what the bridge registers, keyed by model code, so a model registered twice would
  // still count once.
  Bindings::setModelUrlFunction([&](const std::string& code, const std::string& path) { registered[code] = path; });
  Refresh r;
  getModel(r);
  run();
  EXPECT_EQ(r.completes, 1);
  EXPECT_EQ(r.errors, 0);
  ASSERT_EQ(r.progress.size(), 8u);
  // Progress is loaded divided by total, so the first of eight gives 1 / 8 = 0.125 and the last
  // gives 1.0.
  EXPECT_EQ(r.progress[0], Json({{"loaded", 1}, {"total", 8}, {"progress", 0.125}}));
  EXPECT_EQ(r.progress[7]["progress"], 1.0);
  ASSERT_EQ(registered.size(), 8u);
  EXPECT_TRUE(fs::exists(registered["KVA-22B-418"]));

  Refresh sun;
  getModel(sun, true);
  run();
  EXPECT_EQ(sun.completes, 1);
  EXPECT_TRUE(registered.count("TVA-22B-390"));
}

TEST_F(CatalogueTest, FailedItemStillCountsTowardsCompletion) {
  // With two of the eight files gone their items fail, yet eight progress steps are still
  // expected. If failures were not counted, the step would never complete.
  fs::remove(assets / "models" / "KVA-21B-732.glb");
  fs::remove(assets / "models" / "PVA-22B-253.glb");
  Refresh r;
  getModel(r);
  run();
  EXPECT_EQ(r.completes, 1);
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(r.progress.size(), 8u);
}

TEST_F(CatalogueTest, CountOfZeroEndsThroughTheFailurePath) {
  // The app's own copy is current: nothing to download.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 20);
  // The age of this file, 24 * 365 * 20 = 175200 hours, is what makes the service announce a count
  // of zero.
  fs::last_write_time(assets / "models" / "TVA-22B-390.glb", old);
  Refresh r;
  getModel(r, true);
  run();
  EXPECT_EQ(r.completes, 0);
  ASSERT_TRUE(alertOpen);
  EXPECT_EQ(alerts.back().title, s("125"));
  EXPECT_EQ(alerts.back().message, s("126"));
  // The error callback is tied to closing the alert, so it has not run yet at this point.
  EXPECT_EQ(r.errors, 0);
  closeAlert();
  EXPECT_EQ(r.errors, 1);
}

TEST_F(CatalogueTest, MaintenanceEndsTheStepAlthoughTheDownloadAlertIsDropped) {
  service->faults().setMaintenance("getModels");
  Refresh r;
  getModel(r);
  run();
  // The maintenance alert is already open when the download failure tries to show its own, so that
  // one is refused. The error callback must then run at once, since no close event will ever
  // trigger it.
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, s("118"));
  EXPECT_EQ(r.errors, 1);
  EXPECT_EQ(r.completes, 0);
}

TEST_F(CatalogueTest, NotFoundInPlaceOfTheCountEndsThroughTheFailurePath) {
  // A 5 before any count is the whole call failing, not one item: nothing else will come.
  for (const bool sunglass : {false, true}) {
    service->faults().setCode(sunglass ? "getSunglassesModels" : "getModels", 5, "not found");
    Refresh r;
    getModel(r, sunglass);
    run();
    EXPECT_EQ(r.completes, 0) << sunglass;
    ASSERT_TRUE(alertOpen) << sunglass;
    EXPECT_EQ(alerts.back().title, s("125"));
    EXPECT_EQ(alerts.back().message, s("126"));
    // Closing fires the error callback and also frees the alert for the second pass of the loop.
    closeAlert();
    EXPECT_EQ(r.errors, 1) << sunglass;
    EXPECT_TRUE(r.progress.empty()) << sunglass;
  }
}

TEST_F(CatalogueTest, RetryDoesNotKeepTheFailedAttemptListening) {
  Refresh first;
  getModel(first);
  // Saved now, because the second getModel call replaces the last id.
  const std::string firstId = ExtensionCall::lastCallbackId();
  // The attempt fails before the service's replies are delivered.
  CallbackEvent failure(firstId, false, false, std::string(R"({"resultCode":2,"error":{"message":"x"}})"));
  VESKCustomOrder::context()->dispatchEvent(failure);
  EXPECT_FALSE(ExtensionCall::isListening(VESKCustomOrder::context(), firstId));
  closeAlert();
  EXPECT_EQ(first.errors, 1);

  Refresh second;
  getModel(second);
  run();  // the first attempt's count and items reach nobody
  EXPECT_EQ(first.completes, 0);
  EXPECT_TRUE(first.progress.empty());
  EXPECT_EQ(second.completes, 1);
  // Eight and not sixteen: the replies to the first call are still in the queue, but they must not
  // be counted towards the second.
  EXPECT_EQ(second.progress.size(), 8u);
}

TEST_F(CatalogueTest, UnreachableServiceEndsTheStep) {
  VESKCustomOrder::reset();
  customorder::ane::ExtensionContext::setProvider(nullptr);
  Refresh r;
  getModel(r);
  // There is no run() before this: with no extension to call, the failure alert is raised inside
  // getModel itself.
  closeAlert();
  EXPECT_EQ(r.errors, 1);
}

}  // namespace
}  // namespace vesk::testing

/*
 * Pins down how bridge calls are matched with their replies. An asynchronous call gets an id made
 * from its operation name and a running counter, and its reply is an event carrying that id. Tests
 * either let the real service answer through run(), or dispatch a CallbackEvent by hand to get in
 * before the service's own reply. The remaining tests cover refused calls, placeholder formatting
 * and what the log must leave out.
 */
#include "BridgeFixture.h"

#include "app/customorder/ane/CallbackEvent.h"
#include "app/customorder/ane/ExtensionCall.h"
#include "app/customorder/ane/Logger.h"
#include "app/customorder/ane/VESKCustomOrderError.h"
#include "app/framework/utils/ArgumentError.h"

namespace vesk::testing {
namespace {

using customorder::ane::CallbackEvent;
using customorder::ane::ExtensionCall;
using customorder::ane::VESKCustomOrder;
using customorder::ane::VESKCustomOrderError;

class CallProtocolTest : public BridgeFixture {};

TEST_F(CallProtocolTest, AllOperationsAnswerThroughTheRealService) {
  // A new bridge operation has to be counted here. The loop checks one direction only: the service
  // may know names that the bridge does not offer.
  ASSERT_EQ(VESKCustomOrder::operationNames().size(), 43u);
  const auto known = service->operationNames();
  for (const auto& name : VESKCustomOrder::operationNames())
    EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << name;
}

TEST_F(CallProtocolTest, CallbackIdsCountFromOneAndRepliesComeLaterInOrder) {
  std::vector<std::string> order;
  VESKCustomOrder::getLensOptions([&](const Json& r) { order.push_back("lens:" + std::to_string(r["resultCode"].get<int>())); });
  EXPECT_EQ(ExtensionCall::lastCallbackId(), "getLensOptions1");
  VESKCustomOrder::getPatternStampValidations([&](const Json&) { order.push_back("validations"); });
  // The counter is shared between operations, so the first call of this one ends in 2.
  EXPECT_EQ(ExtensionCall::lastCallbackId(), "getPatternStampValidations2");
  EXPECT_TRUE(order.empty()) << "a reply arrived inside the call";
  run();
  EXPECT_EQ(order, (std::vector<std::string>{"lens:0", "validations"}));
  EXPECT_FALSE(ExtensionCall::isListening(VESKCustomOrder::context(), "getLensOptions1"));
  // A synchronous call gives its parsed result and no id.
  EXPECT_EQ(VESKCustomOrder::getAplicationVersion()["aplicationVersion"], "7");
  EXPECT_EQ(ExtensionCall::counter(), 2u);
}

TEST_F(CallProtocolTest, DownloadHearsCountThenItemsAndThenNobody) {
  std::vector<Json> replies;
  VESKCustomOrder::getModels(Json{{"kataCds", {"KVA-21B-731", "KVA-21B-732", "KVA-22B-418"}}, {"includeFiles", Json::array()}},
                             [&](const Json& r) { replies.push_back(r); });
  const std::string id = ExtensionCall::lastCallbackId();
  run();
  // One count reply plus three items makes four, so index 3 is the last model.
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0]["downloads"], 3);
  EXPECT_EQ(replies[3]["model"]["kataCd"], "KVA-22B-418");
  EXPECT_FALSE(ExtensionCall::isListening(VESKCustomOrder::context(), id));
  // With all three announced items delivered the listener is gone, and one more event under the
  // same id changes nothing.
  CallbackEvent fifth(id, false, false, std::string(R"({"resultCode":0})"));
  VESKCustomOrder::context()->dispatchEvent(fifth);
  EXPECT_EQ(replies.size(), 4u);
}

TEST_F(CallProtocolTest, OrdinaryCallEndsAfterOneReplyWhateverItSays) {
  int calls = 0;
  VESKCustomOrder::getLensOptions([&](const Json&) { ++calls; });
  const std::string id = ExtensionCall::lastCallbackId();
  // The downloads field extends listening for download calls only. Were it honoured here, the
  // listener would wait for five more replies.
  CallbackEvent early(id, false, false, std::string(R"({"resultCode":0,"downloads":5})"));
  VESKCustomOrder::context()->dispatchEvent(early);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ExtensionCall::isListening(VESKCustomOrder::context(), id));
  run();  // the service's own reply reaches nobody
  EXPECT_EQ(calls, 1);
}

TEST_F(CallProtocolTest, NullAndUnreadableRepliesReachTheHandlerAsNull) {
  std::vector<Json> got;
  VESKCustomOrder::getStamps(Json{{"stampIds", "x"}}, [&](const Json& r) { got.push_back(r); });
  // One event carries no data and the next carries text that does not parse. Both are dispatched
  // before the loop runs, so the service's replies cannot add to got.
  CallbackEvent empty(ExtensionCall::lastCallbackId(), false, false, std::nullopt);
  VESKCustomOrder::context()->dispatchEvent(empty);
  VESKCustomOrder::getStamps(Json{{"stampIds", "x"}}, [&](const Json& r) { got.push_back(r); });
  CallbackEvent garbage(ExtensionCall::lastCallbackId(), false, false, std::string("{not json"));
  VESKCustomOrder::context()->dispatchEvent(garbage);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(got[0].is_null());
  EXPECT_TRUE(got[1].is_null());
}

TEST_F(CallProtocolTest, RequiredHandlersAndMissingExtensionAreRefused) {
  EXPECT_THROW(VESKCustomOrder::getPrice(Json::object(), nullptr), framework::utils::ArgumentError);
  // The existing context is dropped so that the next call has to ask for an extension, and no
  // provider is left to give one.
  VESKCustomOrder::reset();
  customorder::ane::ExtensionContext::setProvider(nullptr);
  EXPECT_THROW(VESKCustomOrder::getUuid(), VESKCustomOrderError);
}

TEST_F(CallProtocolTest, LoggerFillsPlaceholdersInOrder) {
  EXPECT_EQ(customorder::ane::Logger::format("a {0} b {1} c {0}", {"x", std::nullopt}), "a x b null c x");
  // Substitution is a single pass: a {1} brought in by the first argument stays as text, so the
  // result is {1}y and not yy.
  EXPECT_EQ(customorder::ane::Logger::format("{0}{1}", {"{1}", "y"}), "{1}y");
}

// The application key and personal values never reach a log line; operation names and
// result codes do.
TEST_F(CallProtocolTest, LogLinesHoldNoKeyAndNoPersonalData) {
  VESKCustomOrder::initialize(Json{{"applicationId", "SKD8UXN4PHT7YGMF2JZA"},
                                   {"applicationKey", kKey},
                                   {"applicationVersion", "7"}});
  VESKCustomOrder::saveUser(Json{{"user",
                                  {{"lastName", "山田"}, {"firstName", "花子"}, {"mail", "hanako@example.jp"},
                                   {"tel1", "090"}, {"birthyear", "1990"}, {"zipCode1", "150"},
                                   {"option", {{{"leftSph", "-2.25"}}}}}}});
  const Json user = VESKCustomOrder::getUser();
  EXPECT_EQ(user["user"]["lastName"], "山田");  // sent unmasked
  // The place name searched for below is in none of the requests, so finding it would mean that
  // the address reply had leaked into the log.
  VESKCustomOrder::getAddress(Json{{"zipCode1", "150"}, {"zipCode2", "0002"}});
  bool sawSaveUser = false;
  for (const auto& line : logLines) {
    // The phone part is searched for with its quotes, because the bare digits could turn up inside
    // an unrelated number.
    for (const char* secret : {kKey, "山田", "花子", "hanako@example.jp", "\"090\"", "1990", "-2.25", "渋谷"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    // Guards against an empty pass: without a saveUser line that has a result code, the searches
    // above would prove little.
    if (line.find("function = saveUser") != std::string::npos && line.find("resultCode") != std::string::npos)
      sawSaveUser = true;
  }
  EXPECT_TRUE(sawSaveUser);
  EXPECT_TRUE(logHas("[SDK] request: function = initialize"));
}

}  // namespace
}  // namespace vesk::testing

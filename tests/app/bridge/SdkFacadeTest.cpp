/*
 * Drives the SDK facade through BridgeFixture: start-up checks against the service, version
 * comparison, and the mapping of reply codes to results and alerts. sdk() hands out the facade,
 * and the fixture records its effects in logLines and alerts, which the tests read back. Replies
 * reach the facade in two ways: through a service with faults switched on by call name, or as
 * literal JSON given straight to testResult(). The online flag is state that outlives a call, so
 * several tests check it between steps and the order of those steps matters.
 */
#include "BridgeFixture.h"

#include "app/VeskStr.h"
#include "app/customorder/ane/ExtensionCall.h"

namespace vesk::testing {
namespace {

using external::sdk::VeskSdk;

class SdkFacadeTest : public BridgeFixture {
 protected:
  std::string s(const char* id) { return VeskStr::getStringById(id); }
};

TEST_F(SdkFacadeTest, CreatingTheFacadeInitialisesTheServiceWithoutLoggingTheKey) {
  sdk();
  EXPECT_TRUE(logHas("ステージング環境用のアプリケーションキーです。"));
  // Two log lines are expected from the first sdk() call alone: the staging key notice and the
  // initialize call. The loop below then goes over every recorded line, so a key printed by any
  // step up to here fails the test and shows the line.
  EXPECT_TRUE(logHas("function = initialize"));
  for (const auto& l : logLines) EXPECT_EQ(l.find(kKey), std::string::npos) << l;
  EXPECT_FALSE(sdk()->isPrdVersion());
  EXPECT_FALSE(sdk()->isOnline());
}

TEST_F(SdkFacadeTest, StartUpChecksPassAgainstTheService) {
  EXPECT_TRUE(sdk()->getUuid());
  EXPECT_TRUE(sdk()->testAndAlertAplicationVersion("7"));
  // The flag was false right after creation in the test above; successful replies have turned it
  // on by now.
  EXPECT_TRUE(sdk()->isOnline());
  const std::filesystem::path root = sdk()->getStaticContents();
  EXPECT_TRUE(std::filesystem::exists(root / "webview" / "terms.html"));
  EXPECT_TRUE(alerts.empty());
}

TEST_F(SdkFacadeTest, OfflineStartUpChecksFailWithTheStartUpAlert) {
  service->faults().setOffline("getUuid");
  EXPECT_FALSE(sdk()->getUuid());
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, s("001"));
  EXPECT_EQ(alerts[0].message, s("002"));
  // The alert is closed before the next fault so that the later version alert can open. The list
  // of alerts is not emptied, which is why the last check reads alerts.back().
  closeAlert();
  // Offline passes the common test but names no folder.
  service->faults().setOffline("getStaticContents");
  EXPECT_EQ(sdk()->getStaticContents(), "");
  EXPECT_FALSE(sdk()->isOnline());
  service->faults().setOffline("getAplicationVersion");
  EXPECT_FALSE(sdk()->testAndAlertAplicationVersion("7"));
  EXPECT_EQ(alerts.back().title, s("001"));
}

// Parts compare as numbers, not as text: "7.10" is above "7.9" because 10 > 9, and "10" is above
// "9.99". A part that is absent counts as zero, so "7.0" equals "7" while "7" is below "7.0.1".
TEST_F(SdkFacadeTest, VersionsCompareAsVersions) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {{"7", "7", 0},     {"7", "7.0.1", -1}, {"7", "6.9", 1},     {"7.10", "7.9", 1},
               {"7.9", "7.10", -1}, {"7.0", "7", 0},  {"7.1.2", "7.12", -1}, {"10", "9.99", 1}};
  for (const auto& c : cases) EXPECT_EQ(VeskSdk::compareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST_F(SdkFacadeTest, NewerServerVersionPromptsTheUpdateAndOpensTheStoreLink) {
  std::vector<std::string> opened;
  Bindings::setOpenLinkFunction([&](const std::string& url) { opened.push_back(url); });
  reopenService("7.10");
  // The service now names 7.10 and the app 7.9, so the check fails with the update alert. The
  // store link must wait for the alert to close, hence the empty list before closeAlert().
  EXPECT_FALSE(sdk()->testAndAlertAplicationVersion("7.9"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, s("069"));
  EXPECT_EQ(alerts[0].message, s("070"));
  EXPECT_TRUE(opened.empty());
  closeAlert();
  EXPECT_EQ(opened, std::vector<std::string>{s("129")});
  // With the iOS provider answering true the same path must end in string 128 instead of 129.
  Bindings::setIsIosProvider([] { return true; });
  EXPECT_FALSE(sdk()->testAndAlertAplicationVersion("7"));
  closeAlert();
  EXPECT_EQ(opened.back(), s("128"));
  // A server version below the app's passes: 6.9 against 7 asks for no update.
  reopenService("6.9");
  EXPECT_TRUE(sdk()->testAndAlertAplicationVersion("7"));
}

TEST_F(SdkFacadeTest, ResultCodesAndTheirAlerts) {
  struct Case {
    const char* reply;
    bool ask;
    bool result;
    const char* title;  // nullptr: no alert
    // Holds either literal text or a three-digit string id; the loop below tells them apart.
    std::string message;
  };
  // Rows pair a reply and the ask flag with the outcome. Code 4 alerts even with ask false, while
  // the other rows with ask false stay silent. A top-level message wins over error.message, and
  // "S3" is cut out of the text, so "S3に接続できませんS3" shows as "に接続できません". Code 42, the string "0",
  // an object without a code and null all fail without an alert.
  const Case cases[] = {
      {R"({"resultCode":0})", true, true, nullptr, ""},
      {R"({"resultCode":1,"error":{"message":"S3に接続できませんS3"}})", true, false, "102", "に接続できません"},
      {R"({"resultCode":1,"message":"上書きS3","error":{"message":"下"}})", true, false, "102", "上書き"},
      {R"({"resultCode":1,"error":{"message":"S3に接続できません"}})", false, false, nullptr, ""},
      {R"({"resultCode":2,"error":{"message":"x"}})", true, false, nullptr, ""},
      {R"({"resultCode":3})", true, false, "059", ""},
      {R"({"resultCode":3})", false, false, nullptr, ""},
      {R"({"resultCode":4})", false, false, "118", "119"},
      {R"({"resultCode":5})", true, false, "120", ""},
      {R"({"resultCode":5})", false, false, nullptr, ""},
      {R"({"resultCode":6})", true, false, nullptr, ""},
      {R"({"resultCode":8})", true, false, "063", "064"},
      {R"({"resultCode":8})", false, false, nullptr, ""},
      {R"({"resultCode":9})", true, false, "061", "062"},
      {R"({"resultCode":42})", true, false, nullptr, ""},
      {R"({"resultCode":"0"})", true, false, nullptr, ""},
      {R"({"ok":true})", true, false, nullptr, ""},
      {R"(null)", true, false, nullptr, ""},
  };
  for (const auto& c : cases) {
    // No row closes its alert, so both the list and the open flag are put back by hand; otherwise
    // one row would see the alert of the row before.
    alerts.clear();
    alertOpen = false;
    EXPECT_EQ(sdk()->testResult(Json::parse(c.reply), c.ask), c.result) << c.reply;
    if (!c.title) {
      EXPECT_TRUE(alerts.empty()) << c.reply;
      continue;
    }
    ASSERT_EQ(alerts.size(), 1u) << c.reply;
    EXPECT_EQ(alerts[0].title, s(c.title)) << c.reply;
    // "119" has three bytes and starts with a digit, so it is looked up; "上書き" takes nine bytes in
    // UTF-8 and is compared as it stands. The cast is needed because isdigit is undefined for
    // negative char values, which UTF-8 bytes can be.
    const std::string message = c.message.size() == 3 && std::isdigit(static_cast<unsigned char>(c.message[0]))
                                    ? s(c.message.c_str())
                                    : c.message;
    EXPECT_EQ(alerts[0].message, message) << c.reply;
  }
}

TEST_F(SdkFacadeTest, OfflineCountsAsPassingAndTurnsOnlineOff) {
  // Code 1 normally fails, but this message marks the reply as offline: it passes, shows no alert
  // even with ask true, and clears the online flag. The next reply with code 0 sets the flag
  // again.
  EXPECT_TRUE(sdk()->testResult(Json::parse(R"({"resultCode":1,"error":{"message":"オフラインです。"}})"), true));
  EXPECT_FALSE(sdk()->isOnline());
  EXPECT_TRUE(alerts.empty());
  EXPECT_TRUE(sdk()->testResult(Json::parse(R"({"resultCode":0})"), false));
  EXPECT_TRUE(sdk()->isOnline());
}

}  // namespace
}  // namespace vesk::testing

// The payment-method page with a service operation that never answers (a fault switch's
// endless delay): after the call's time-out its offline alert shows, and once it is closed the
// header back leaves the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/Vesk.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/display/Loading.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/order/OrderModel.h"
#include "main/VeskHostApp.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/core/Log.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/InputScript.h"
#include "support/FinishedDesignCart.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A run to the payment-method page (the account page's destination given), then the quote or
// the confirmation, `waits` frames, the alert's OK and the header back; the states at the
// points named, and the log.
struct OrderRun {
  std::string silent, waiting, alert, back;
  std::vector<std::string> lines;
  int rc = -1;
};

OrderRun runOrder(const char* faults, const Json& destination, bool confirm, int waits) {
  OrderRun r;
  vesk::testing::TempDir dir;
  if (faults) setenv("VESK_SERVICE_FAULTS", faults, 1);
  auto previous = runtime::core::Log::setSink([&](auto, std::string_view line) { r.lines.emplace_back(line); });

  vesk::testing::Script s;
  s.wait(150);
  s.tap(270, 880);  // the terms accepted
  s.wait(450);
  const double cartAt = 4000;
  s.page({{"href", "shopping/1_1"}});
  s.page({{"href", "shopping/2"}, {"count", 1}, {"option", {{"giftFlag", "0"}, {"power", "0"}, {"lensFlag", "1"}}}});
  s.page({{"href", "shopping/3_2"}});
  s.page({{"href", "shopping/3_1"},
          {"option", {{"focus", "1"}, {"leftSph", "-1"}, {"rightSph", "-1.5"}, {"leftPd", "31"}, {"rightPd", "31"}}}});
  s.page({{"href", "shopping/4"}, {"destination", destination}});
  if (confirm) s.page({{"href", "shopping/5"}, {"payment", "01"}, {"notes", ""}});
  const double silentAt = s.ms();
  s.wait(600);
  const double waitingAt = s.ms();
  s.wait(waits);
  const double alertAt = s.ms();
  s.tap(270, 550);  // the alert's OK
  s.wait(60);
  s.tap(36, 42);  // header back
  s.wait(90);
  const double backAt = s.ms();
  const fs::path script = dir.path() / "s.txt";
  std::ofstream(script) << s.text();

  const runtime::host::LaunchOptions o = vesk::testing::headlessOptions(dir.path());
  {
    runtime::host::HeadlessHost host(o);
    host.setScript(runtime::host::InputScript::load(script.string()));
    vesk::main::VeskHostApp app;
    auto state = [] {
      using vesk::Vesk;
      return Vesk::manager()->path() + " alert=" + std::to_string(Vesk::model().isAlertShowing) +
             " overlay=" + std::to_string(vesk::display::Loading::getInstance()->stage() != nullptr);
    };
    host.loop().setTimeout(cartAt, [] { vesk::testing::cartOfAFinishedDesign(false); });
    host.loop().setTimeout(silentAt, [&] { r.silent = state(); });
    host.loop().setTimeout(waitingAt, [&] { r.waiting = state(); });
    host.loop().setTimeout(alertAt, [&] { r.alert = state(); });
    host.loop().setTimeout(backAt, [&] { r.back = state(); });
    r.rc = host.run(app);
  }
  runtime::core::Log::setSink(previous);
  unsetenv("VESK_SERVICE_FAULTS");
  return r;
}

int linesWith(const OrderRun& r, const std::string& text) {
  return static_cast<int>(
      std::count_if(r.lines.begin(), r.lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

const Json kDestination = {{"lastName", "テスト"}, {"firstName", "太郎"}, {"zipCode1", "150"}, {"zipCode2", "0002"},
                           {"province", "東京都"}, {"locality", "渋谷区渋谷1-1"}, {"tel1", "03"}, {"tel2", "1111"},
                           {"tel3", "2222"}};

struct Silent {
  const char* name;
  const char* faults;
  bool confirm;        // the confirmation's link sent (updateOrders), else the quote (getPrice)
  const char* alert;   // the alert's log line
};

class ServiceTimeoutEndToEnd : public ::testing::TestWithParam<Silent> {};

TEST_P(ServiceTimeoutEndToEnd, TheCallsOfflineAlertAfterItsTimeOutThenTheHeaderBackLeaves) {
  const OrderRun r = runOrder(GetParam().faults, kDestination, GetParam().confirm, 1500);  // past the 30 s
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.silent, "shopping/4 alert=0 overlay=1");
  EXPECT_EQ(r.waiting, "shopping/4 alert=0 overlay=1");  // 10 s of silence: still waiting
  EXPECT_EQ(r.alert, "shopping/4 alert=1 overlay=0");
  EXPECT_EQ(r.back, "shopping/3_1 alert=0 overlay=0");
  EXPECT_EQ(linesWith(r, GetParam().alert), 1);
  EXPECT_EQ(linesWith(r, "[SDK] no reply in 30 s"), 1);
}

// A destination whose fields are not texts is refused by the service at the confirmation: an
// alert, and the screen goes on.
TEST(PaymentRefusalEndToEnd, ADestinationOfNonTextFieldsIsToldAndTheHeaderBackLeaves) {
  Json destination = kDestination;
  destination["lastName"] = 1;
  destination["tel1"] = Json::array({"03"});
  const OrderRun r = runOrder(nullptr, destination, true, 30);
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.alert, "shopping/4 alert=1 overlay=0");
  EXPECT_EQ(r.back, "shopping/3_1 alert=0 overlay=0");
  EXPECT_EQ(linesWith(r, "alert: システムエラー / 原因不明のエラーです。"), 1);
  for (const auto& l : r.lines) EXPECT_EQ(l.find("テスト"), std::string::npos) << l;
}

INSTANTIATE_TEST_SUITE_P(
    Silent, ServiceTimeoutEndToEnd,
    ::testing::Values(Silent{"Quote", "getPrice=delay:1e9", false, "alert: システムエラー / 金額情報を取得できませんでした。"},
                      Silent{"Confirmation", "updateOrders=delay:1e9", true, "alert: 通信エラー / 電波の良いところで再度お試しください。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

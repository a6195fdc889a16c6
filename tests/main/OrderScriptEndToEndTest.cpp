// A headless run of the executable's app driven by a script: the order set up as the finished
// design's cart does, then each order page spoken for by `page` lines, to the completion page
// with the service's order stored; then from the mode choice the side menu's footer to a
// reading page and the header back to the mode choice.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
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
#include "app/models/common/ViewDeckModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/order/OrderModel.h"
#include "main/VeskHostApp.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/core/Log.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/InputScript.h"
#include "service/EmbeddedOrderService.h"
#include "service/store/FileStore.h"
#include "support/FinishedDesignCart.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Turns each row of the orders table into one line: the status, then the payment, the first
// design's count and the notes out of the JSON record. dump() writes values as JSON, so a string
// keeps its quotes and a number has none. A database that can't be opened or queried gives an
// empty list, which fails the caller's comparison rather than stopping the run.
std::vector<std::string> orderStates(const fs::path& db) {
  std::vector<std::string> out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT status, record FROM orders", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) {
        // SQLite owns the column texts and may free them at the next step, so both are parsed or
        // copied within this pass of the loop.
        const Json record = Json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        out.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + " " +
                      record["payment"].dump() + " " + record["designs"][0]["count"].dump() + " " +
                      record["destination"]["notes"].dump());
      }
    sqlite3_finalize(st);
  }
  // sqlite3_open_v2 can hand back a handle even when it fails, so the close stands outside the
  // success branch; closing a null handle does nothing.
  sqlite3_close(h);
  return out;
}

}  // namespace

TEST(OrderScriptEndToEnd, AnOrderFromTheCartToCompletionThenAReadingPageFromTheMenuFooter) {
  vesk::testing::TempDir dir;
  const fs::path root = fs::absolute(vesk::main::VeskHostApp::assetsDir() / "webcontents").lexically_normal();
  const std::string success = service::store::FileStore::fileUrl(root / "settlement" / "success.html");

  vesk::testing::Script s;
  s.wait(150);
  s.tap(270, 880);  // the terms accepted
  s.wait(450);      // the cart's work runs meanwhile
  // Milliseconds on the host's loop, not a script step. It has to fall inside the wait above:
  // after the terms are accepted, and early enough for the order to be set up before the first
  // page line speaks to it.
  const double cartAt = 4000;
  s.shot("index");
  s.page({{"href", "shopping/1_1"}});
  s.page({{"href", "shopping/2"}, {"count", 2}, {"option", {{"giftFlag", "0"}, {"power", "0"}, {"lensFlag", "1"}}}});
  s.page({{"href", "shopping/3_2"}});
  s.page({{"href", "shopping/3_1"},
          {"option", {{"focus", "1"}, {"leftSph", "-1"}, {"rightSph", "-1.5"}, {"leftPd", "31"}, {"rightPd", "31"}}}});
  s.page({{"destination", {{"zipCode1", "150"}, {"zipCode2", "0002"}}}});
  s.page({{"href", "shopping/4"},
          {"destination", {{"lastName", "テスト"}, {"firstName", "太郎"}, {"zipCode1", "150"}, {"zipCode2", "0002"},
                           {"province", "東京都"}, {"locality", "渋谷区渋谷1-1"}, {"tel1", "03"}, {"tel2", "1111"},
                           {"tel3", "2222"}}}});
  s.page({{"payment", "03"}, {"notes", "夕方"}});
  // The payment changes from "03" to "01" between these two messages, and the stored order is
  // expected to hold the later one.
  s.page({{"href", "shopping/5"}, {"payment", "01"}, {"notes", "夕方"}});
  s.page({{"type", "smbc"}, {"location", success}});
  // The script's time at this point, taken so that a timer can read the app's state just when the
  // script gets here. Added waits or pages above move it along by themselves.
  const double doneAt = s.ms();
  s.shot("done");
  s.page({{"href", "mode"}});  // the completion page's link to the start
  s.tap(470, 28);  // the side menu
  s.wait(60);
  s.tap(135, 922);  // its footer's commercial page
  s.wait(120);
  const double commercialAt = s.ms();
  s.shot("commercial");
  s.tap(36, 42);  // header back
  s.wait(90);
  const double backAt = s.ms();
  s.shot("back");
  const fs::path script = dir.path() / "order.txt";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the script is loaded from it.
  std::ofstream(script) << s.text();

  const runtime::host::LaunchOptions o = vesk::testing::headlessOptions(dir.path());
  runtime::host::HeadlessHost host(o);
  host.setScript(runtime::host::InputScript::load(script.string()));
  vesk::main::VeskHostApp app;

  // The timers below write into these by reference during the run, so they are declared outside it
  // and compared once it has ended.
  std::string atDone, atCommercial, atBack;
  // Puts the scene path and the flags on one line, the flags as 0 or 1, so that a failed
  // comparison shows the whole state at once.
  auto state = [] {
    using vesk::Vesk;
    auto& m = Vesk::model();
    return Vesk::manager()->path() + " back=" + std::to_string(m.backButtonEnabled()) +
           " menu=" + std::to_string(m.menuButtonEnabled()) +
           " deck=" + std::to_string(m.viewDeck()->isShowing()) +
           " overlay=" + std::to_string(vesk::display::Loading::getInstance()->stage() != nullptr) +
           " order=" + std::to_string(m.order()->orderData() != nullptr);
  };
  host.loop().setTimeout(cartAt, [] { vesk::testing::cartOfAFinishedDesign(true); });
  host.loop().setTimeout(doneAt, [&] { atDone = state(); });
  host.loop().setTimeout(commercialAt, [&] { atCommercial = state(); });
  host.loop().setTimeout(backAt, [&] { atBack = state(); });
  EXPECT_EQ(host.run(app), 0);

  EXPECT_EQ(atDone, "shopping/6 back=0 menu=1 deck=0 overlay=0 order=0");
  EXPECT_EQ(atCommercial, "shopping/commercial back=1 menu=0 deck=0 overlay=0 order=0");
  // Compares the path alone, cutting the line at its first space: "mode back=..." becomes "mode".
  EXPECT_EQ(atBack.substr(0, atBack.find(' ')), "mode");
  const auto orders =
      orderStates(dir.path() / "storage" / "application_storage" / "order_service" /
                  service::EmbeddedOrderService::kDatabaseName);
  // Comparing the whole list also proves that a single order was stored: status ordered, payment
  // "01" quoted as a string, count 2 bare as a number.
  EXPECT_EQ(orders, std::vector<std::string>{"ordered \"01\" 2 \"夕方\""});
}

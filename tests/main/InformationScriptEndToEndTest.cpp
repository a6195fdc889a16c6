// A headless run of the executable's app driven by a script on fresh storage: the side menu's
// purchase history with no purchases (alert 110 over the dimmed screen), then the menu footer's
// terms of use, its link to the collaboration set list, and the header back to the history.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Vesk.h"
#include "app/display/Loading.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/common/ViewDeckModel.h"
#include "main/VeskHostApp.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/InputScript.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(InformationScriptEndToEnd, HistoryWithoutPurchasesThenTheTermsFromTheMenuFooterAndBack) {
  vesk::testing::TempDir dir;
  vesk::testing::Script s;

  s.wait(150);
  s.tap(270, 880);  // the terms accepted
  s.wait(200);
  s.tap(470, 28);  // the side menu
  s.wait(60);
  s.tap(220, 552);  // 購入履歴
  s.wait(120);
  const double historyAt = s.ms();
  s.shot("history");
  s.tap(270, 553);  // the alert's button
  s.wait(60);
  s.tap(470, 28);
  s.wait(60);
  s.tap(135, 857);  // the footer's ご利用規約
  s.wait(120);
  const double termsAt = s.ms();
  s.shot("terms");
  // The terms page's link to the collaboration sets (no control leads there yet).
  s.line(R"(page {"data":{"href":"shopping/pattern_list"}})", 1);
  s.wait(120);
  const double listAt = s.ms();
  s.shot("list");
  s.tap(36, 42);  // header back, twice
  s.wait(90);
  s.tap(36, 42);
  s.wait(90);
  const double backAt = s.ms();
  const fs::path script = vesk::testing::writeScript(dir.path(), "information.txt", s.text());

  runtime::host::HeadlessHost host(vesk::testing::headlessOptions(dir.path()));
  host.setScript(runtime::host::InputScript::load(script.string()));
  vesk::main::VeskHostApp app;

  auto state = [] {
    using vesk::Vesk;
    auto& m = Vesk::model();
    return Vesk::manager()->path() + " back=" + std::to_string(m.backButtonEnabled()) +
           " menu=" + std::to_string(m.menuButtonEnabled()) + " deck=" + std::to_string(m.viewDeck()->isShowing()) +
           " overlay=" + std::to_string(vesk::display::Loading::getInstance()->stage() != nullptr) +
           " alert=" + std::to_string(m.isAlertShowing) + " title=" + m.title();
  };
  std::string atHistory, atTerms, atList, atBack;
  host.loop().setTimeout(historyAt, [&] { atHistory = state(); });
  host.loop().setTimeout(termsAt, [&] { atTerms = state(); });
  host.loop().setTimeout(listAt, [&] { atList = state(); });
  host.loop().setTimeout(backAt, [&] { atBack = state(); });
  EXPECT_EQ(host.run(app), 0);

  EXPECT_EQ(atHistory, "shopping/7_1 back=1 menu=1 deck=0 overlay=0 alert=1 title=購入履歴一覧");
  EXPECT_EQ(atTerms, "shopping/terms back=1 menu=0 deck=0 overlay=0 alert=0 title=ご利用規約");
  EXPECT_EQ(atList, "shopping/pattern_list back=1 menu=0 deck=0 overlay=0 alert=0 title=");
  EXPECT_EQ(atBack.substr(0, atBack.find(' ')), "shopping/7_1");

  // The alert's red panel over a dimmed screen; the terms frame has no overlay over its page.
  auto history = runtime::bitmap::PngCodec::readFile(dir.path() / "frames" / "history.png");
  ASSERT_TRUE(history);
  const std::uint32_t dim = history->getPixel(270, 800);
  EXPECT_LT(dim & 0xFF, 0x90u);
  EXPECT_EQ((dim >> 16) & 0xFF, dim & 0xFF);
  const std::uint32_t panel = history->getPixel(100, 480);
  EXPECT_GT((panel >> 16) & 0xFF, 0xC0u);
  EXPECT_LT(panel & 0xFF, 0x40u);
  auto terms = runtime::bitmap::PngCodec::readFile(dir.path() / "frames" / "terms.png");
  ASSERT_TRUE(terms);
  for (int y : {300, 500, 900}) EXPECT_EQ(terms->getPixel(270, y), 0xFFFFFFu) << y;
}

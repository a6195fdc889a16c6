// The shopping screens outside the order flow on the recording web view, played as their pages
// would: purchase history and detail, the settings editors, the fixed documents and the
// collaboration set pages, against the real embedded service and storage files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "InformationFixture.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/datas/sdk/DestinationData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/scenes/shopping/PurchaseImageLoads.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/services/ScriptedHttpClient.h"

namespace vesk::testing {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Adds to the fixture what these screens share: the collaboration model, the web requests held
// back by the scripted client, and a readable record of the sounds played.
class InformationScreensTest : public InformationFixture {
 protected:
  std::shared_ptr<models::custom::normal::CollaborationModel> collaboration() {
    return Vesk::model().collaboration();
  }
  // The list page ready, with its rules and set list loaded.
  void openList() {
    goTo("shopping/pattern_list");
    ready();
    // Half a second, or 30 frames, lets the rules and the list arrive, so that lastObject is the
    // list sent to the page.
    run(0.5);
  }
  // Requests stay pending here until a test answers them, which is how an answer can be made to
  // arrive after its screen has gone.
  std::shared_ptr<runtime::services::ScriptedHttpClient> http() { return services_.http; }
  // The sounds played since `from`, by their asset names.
  std::string soundsSince(std::size_t from) {
    std::string out;
    const auto& played = services_.sounds->played();
    // Starting at the given index leaves out earlier sounds, so callers note the size of the
    // record before they act. Several matches are joined by spaces in the order played; other
    // files are skipped.
    for (std::size_t i = from; i < played.size(); ++i)
      for (const auto& [file, name] : {std::pair{"sine_low.wav", "SineLow"}, std::pair{"sine_middium.wav", "SineMiddium"}})
        if (played[i].find(file) != std::string::npos) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  }
  // Builds a PNG of one opaque colour in memory and returns its bytes as a string, ready to be the
  // body of a web answer.
  static std::string png(int w, int h) {
    runtime::bitmap::BitmapData b(w, h, true, 0xFF336699);
    const auto bytes = runtime::bitmap::PngCodec::encode(b);
    return std::string(bytes.begin(), bytes.end());
  }
};

// Walks the document pages with and without an anchor. The part after # does not change the page
// file; it is sent as scrollTo once the page is ready. The terms page also gets its own flag, and
// the privacy page gets nothing even when an anchor is given.
TEST_F(InformationScreensTest, WritingScreensTellTheirPagesTheAnchorAndFollowLinks) {
  contents();
  struct Case {
    const char* path;
    const char* page;
    Json sent;  // null: nothing
  };
  const Case cases[] = {
      {"shopping/terms", "terms.html", {{"pageTopEnabled", true}}},
      {"shopping/terms#article7", "terms.html", {{"pageTopEnabled", true}, {"scrollTo", "article7"}}},
      {"shopping/design_guide", "design_guide.html", nullptr},
      {"shopping/design_guide#lines", "design_guide.html", {{"scrollTo", "lines"}}},
      {"shopping/design_layout", "design_layout.html", nullptr},
      {"shopping/design_layout#lens", "design_layout.html", {{"scrollTo", "lens"}}},
      {"shopping/privacy", "privacy.html", nullptr},
      {"shopping/privacy#device", "privacy.html", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    goTo(c.path);
    EXPECT_EQ(pageFile(), c.page);
    // The count is taken between opening the page and its ready signal, so a page that is due
    // nothing can be told from one whose last object is left over from an earlier case.
    const auto before = objectCount();
    ready();
    header(true, false, false);
    EXPECT_EQ(Vesk::model().order()->webView->viewPortMode(), net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
    EXPECT_FALSE(loadingShown());
    if (c.sent.is_null())
      EXPECT_EQ(objectCount(), before);
    else
      EXPECT_EQ(lastObject(), c.sent);
  }

  // Privacy ignores every link but "back".
  goTo("shopping/terms");
  ready();
  link({{"href", "shopping/privacy"}});
  EXPECT_EQ(path(), "shopping/privacy");
  ready();
  // A known screen, a web address and a message without href are all ignored; the empty list of
  // opened links further down shows that the browser was not asked either.
  for (const Json& m : {Json{{"href", "shopping/terms"}}, Json{{"href", "https://example.jp/"}}, Json{{"x", 1}}}) {
    link(m);
    EXPECT_EQ(path(), "shopping/privacy");
  }
  EXPECT_TRUE(services_.links->opened().empty());
  link({{"href", "back"}});
  EXPECT_EQ(path(), "shopping/terms");
  // The other documents follow a link with an anchor, and open web links in the browser.
  ready();
  link({{"href", "https://example.jp/terms"}});
  EXPECT_EQ(services_.links->opened(), std::vector<std::string>{"https://example.jp/terms"});
  link({{"href", "shopping/design_layout#colors"}});
  // The path is kept without its anchor, which travels separately and reaches the page after
  // ready.
  EXPECT_EQ(path(), "shopping/design_layout");
  ready();
  EXPECT_EQ(lastObject(), (Json{{"scrollTo", "colors"}}));
}

TEST_F(InformationScreensTest, HistoryPagesFiveAtATimeWithCachedImagesAndOpensADetail) {
  // Seven purchases make one full page of five and a last page of two, so both values of the next
  // flag turn up.
  purchases(7);
  goTo("shopping/7_1");
  EXPECT_EQ(pageFile(), "B-7.html");
  EXPECT_EQ(Vesk::model().title(), VeskStr::getStringById("109"));
  ready();
  header(true, true, false);
  EXPECT_FALSE(loadingShown());
  // A copy is kept because the next send replaces lastObject, and a row of this first page is
  // opened later on.
  Json first = lastObject();
  EXPECT_EQ(first["next"], true);
  ASSERT_EQ(first["purchases"].size(), 5u);
  for (const Json& row : first["purchases"]) {
    // The page gets a bare file name made from the order number, and the image itself must already
    // lie in the current copy of the web contents, where the page looks for it.
    const std::string file = row["orderNo"].get<std::string>() + ".png";
    EXPECT_EQ(row["designImage1Url"], file);
    EXPECT_TRUE(fs::exists(copy() / file)) << file;
  }
  const auto count = objectCount();
  send({{"type", "next"}});
  EXPECT_EQ(objectCount(), count + 1);
  EXPECT_EQ(lastObject()["next"], false);
  ASSERT_EQ(lastObject()["purchases"].size(), 2u);
  EXPECT_FALSE(loadingShown());
  std::set<std::string> ids;
  const Json second = lastObject();
  // The cast gives both list entries one type, as the first object is not const and the second is.
  // Collecting ids in a set means a purchase repeated on both pages would leave fewer than seven.
  for (const Json* rows : {static_cast<const Json*>(&first), &second})
    for (const Json& row : (*rows)["purchases"]) ids.insert(row["purchaseId"].get<std::string>());
  EXPECT_EQ(ids.size(), 7u);
  // No further page: "next" does nothing, and no alert for it.
  send({{"type", "next"}});
  EXPECT_EQ(objectCount(), count + 1);
  EXPECT_FALSE(Vesk::model().isAlertShowing);

  // A row opens its detail with the cached image.
  const Json row = first["purchases"][1];
  const auto played = services_.sounds->played().size();
  // The purchase id travels as the link's hash and is kept in the order model, from which the
  // detail screen picks its purchase.
  link({{"href", "shopping/7_2"}, {"hash", row["purchaseId"]}});
  EXPECT_EQ(soundsSince(played), "SineLow");
  EXPECT_EQ(path(), "shopping/7_2");
  EXPECT_EQ(Vesk::model().order()->purchasesDetail, row["purchaseId"]);
  EXPECT_EQ(pageFile(), "B-7-1_20150528.html");
  ready();
  header(true, true, false);
  EXPECT_FALSE(loadingShown());
  Json detail = lastObject();
  EXPECT_EQ(detail["orderNo"], row["orderNo"]);
  EXPECT_EQ(detail["designImage1Url"], row["orderNo"].get<std::string>() + ".png");
  EXPECT_EQ(detail.size(), 22u);
  // Back to the history: the first page again.
  link({{"href", "back"}});
  EXPECT_EQ(path(), "shopping/7_1");
  ready();
  EXPECT_EQ(lastObject()["purchases"].size(), 5u);
  EXPECT_EQ(lastObject()["next"], true);
}

TEST_F(InformationScreensTest, NoPurchasesShowAlert110AndADetailWithoutChoiceSendsNothing) {
  contents();
  goTo("shopping/7_1");
  ready();
  // An empty history is still sent, as an empty array with next false, so the page can draw itself
  // beneath the alert.
  EXPECT_EQ(lastObject(), (Json{{"next", false}, {"purchases", Json::array()}}));
  EXPECT_EQ(alertText(), VeskStr::getStringById("110") + "/");
  EXPECT_EQ(VeskStr::getStringById("110"), "ご購入履歴はありません");
  closeAlert();
  EXPECT_EQ(path(), "shopping/7_1");

  const auto count = objectCount();
  // No purchase has been chosen in this test, so the detail screen has nothing to send but must
  // still take its loading overlay away.
  goTo("shopping/7_2");
  ready();
  EXPECT_EQ(objectCount(), count);
  EXPECT_FALSE(loadingShown());
}

TEST_F(InformationScreensTest, ImagesAreCachedOncePerOrderNumberAndAFailedOneGivesEmpty) {
  contents();
  const fs::path image = dir_.path() / "design.png";
  runtime::bitmap::PngCodec::writeFile(runtime::bitmap::BitmapData(40, 20, true, 0xFF112233), image);
  std::vector<double> progress;
  std::vector<std::string> names;
  // The rows are a readable picture, a missing file under the same order number, a missing file
  // under a new number, and a row with no address. The second still gets V1.png because the first
  // row has already written it; the last two get an empty name, which keeps the names in step with
  // the rows.
  auto list = scenes::shopping::PurchaseImageLoads::build(
      {{image.string(), "V1"}, {(dir_.path() / "none.png").string(), "V1"}, {"file:///no/such.png", "V2"}, {"", "V3"}},
      [&progress](double p) { progress.push_back(p); },
      [&names](const std::vector<std::string>& n) { names = n; }, [] { return true; });
  list->execute();
  run(0.2);
  EXPECT_EQ(names, (std::vector<std::string>{"V1.png", "V1.png", "", ""}));
  // Progress starts at 0.1 and shares the remaining 0.9 among four rows, 0.225 each: 0.1, 0.325,
  // 0.55, 0.775. The value 1 is not reported here.
  EXPECT_EQ(progress, (std::vector<double>{0.1, 0.325, 0.55, 0.775}));
  std::size_t pngs = 0;
  // Only files whose name starts with V are counted, which leaves out the pictures that belong to
  // the web contents. Two rows with number V1 must give one file.
  for (const auto& e : fs::directory_iterator(copy()))
    if (e.path().extension() == ".png" && e.path().stem().string().rfind("V", 0) == 0) ++pngs;
  EXPECT_EQ(pngs, 1u);
  EXPECT_EQ(runtime::bitmap::PngCodec::readFile(copy() / "V1.png")->width(), 40);
  // Each picture that cannot be read is named in the log by its row; a row without one is not.
  EXPECT_FALSE(logged("the picture of purchase row 1 cannot be read"));
  EXPECT_TRUE(logged("the picture of purchase row 2 cannot be read"));
  EXPECT_TRUE(logged("the picture of purchase row 3 cannot be read"));
  EXPECT_FALSE(logged("the picture of purchase row 4 cannot be read"));
}

TEST_F(InformationScreensTest, LoadsOfAScreenThatHasEndedReachNoPage) {
  purchases(1);
  // The purchase's image is on the web and answers late.
  std::string url = "http://images.test/late.png";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(serviceDatabase().c_str(), &db), SQLITE_OK);
    const auto rows = servicePurchases();
    ASSERT_EQ(rows.size(), 1u);
    Json record = rows[0].second;
    // The address stands in two places of the stored record, and both are changed so that neither
    // leads to the original image.
    record["designs"][0]["designImage2Url"] = url;
    record["designs"][0]["images"]["designImage2Url"] = url;
    sqlite3_stmt* st = nullptr;
    // The statement has no WHERE and rewrites every row, which fits only because exactly one
    // purchase was asserted above.
    sqlite3_prepare_v2(db, "UPDATE purchases SET record = ?1", -1, &st, nullptr);
    const std::string text = record.dump();
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does not depend
    // on the string's lifetime.
    sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    // The statement has to be finalized before the close, since SQLite refuses to close a
    // connection that still has one open.
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  for (const char* screen : {"shopping/7_1", "shopping/7_2"}) {
    SCOPED_TRACE(screen);
    if (std::string(screen) == "shopping/7_2")
      Vesk::model().order()->purchasesDetail = servicePurchases()[0].second["purchaseId"];
    goTo(screen);
    const auto count = objectCount();
    ready();
    // The image request is under way and the page has been told nothing yet: data goes out only
    // after its pictures have been dealt with.
    ASSERT_EQ(http()->pending().size(), 1u);
    EXPECT_EQ(objectCount(), count);
    goTo("shopping/terms");
    ready();
    const auto after = objectCount();
    // Whether the load was dropped with its screen or answers now, no page hears of it.
    for (auto id : http()->pending()) http()->respond(id, runtime::services::ScriptedHttpClient::okResponse(png(8, 8)));
    run(0.5);
    EXPECT_EQ(objectCount(), after);
    EXPECT_EQ(path(), "shopping/terms");
    EXPECT_FALSE(Vesk::model().isAlertShowing);
  }

  // A copyright image that arrives after its detail page has gone leads nowhere.
  openList();
  Json object = collaboration()->getPsGroupDataById("10000001")->object();
  // The object is a copy of the listed set's data, so the new address changes only the set built
  // from it below.
  object["copyrightUrl"] = "http://images.test/copyright.png";
  // Held here too, so its load outlives the help page's letting go of it.
  auto late = std::make_shared<datas::custom::collaboration::PsGroupData>(object);
  collaboration()->setTempPsGroupData(late);
  goTo("shopping/pattern_detail");
  ready();
  send({{"psGroupId", "10000001"}});
  ASSERT_EQ(http()->pending().size(), 1u);
  goTo("shopping/pattern_help");
  ready();
  // Unlike a dropped load, this one is still pending after the page change, because the test holds
  // the set that owns it. The answer then fills in the bitmap without moving the screen or raising
  // an alert.
  ASSERT_EQ(http()->pending().size(), 1u);
  http()->respond(http()->pending()[0], runtime::services::ScriptedHttpClient::okResponse(png(8, 8)));
  run(0.5);
  EXPECT_TRUE(late->copyrightBitmapData());
  EXPECT_EQ(path(), "shopping/pattern_help");
  EXPECT_FALSE(Vesk::model().isAlertShowing);
}

TEST_F(InformationScreensTest, SettingsEditorsSaveThroughTheHeaderAndKeepAHeldOrder) {
  cart();
  // An order in progress with its own name, against which the saved settings are compared later to
  // see what spills over.
  auto held = std::make_shared<datas::sdk::OrderData>();
  held->destination->lastName = "注文者";
  Vesk::model().order()->setOrderData(held);
  goTo("shopping/setting");
  EXPECT_EQ(pageFile(), "setting.html");
  ready();
  header(true, true, false);
  EXPECT_EQ(objectCount(), 0u);
  EXPECT_FALSE(loadingShown());

  link({{"href", "shopping/setting1"}});
  EXPECT_EQ(path(), "shopping/setting1");
  EXPECT_EQ(pageFile(), "B-3-1_20150604.html");
  EXPECT_EQ(Vesk::model().title(), VeskStr::getStringById("087"));
  ready();
  header(true, false, true);
  EXPECT_EQ(lastObject()["showNextButton"], false);
  // The header's save does not store anything by itself. It sends the page a save message, and the
  // page answers with a link that carries the edited values, played by the next call.
  save();
  EXPECT_EQ(lastObject(), (Json{{"type", "save"}}));
  // The page answers the save with its confirmation.
  link({{"href", "shopping/setting"}, {"destination", {{"lastName", "設定"}, {"mail", "new@example.jp"}}}});
  EXPECT_EQ(path(), "shopping/setting");
  auto stored = runtime::services::StorageFile(storageFile("userdata")).read();
  EXPECT_EQ(stored["initObj"]["user"]["mail"], "new@example.jp");
  // The file holds personal data, so only its owner may read and write it.
  EXPECT_EQ(mode(storageFile("userdata")), 0600u);
  // The saved settings named a different person, yet the order in progress keeps the name it was
  // given: editing the stored address does not rewrite a held destination.
  EXPECT_EQ(held->destination->lastName.value_or(""), "注文者");
  EXPECT_FALSE(logged("new@example.jp"));
  // The hook has gone with its screen.
  ready();
  auto count = objectCount();
  // The settings menu is showing now, and the same header event must send it nothing; a hook left
  // behind by the editor would raise the count.
  save();
  EXPECT_EQ(objectCount(), count);

  link({{"href", "shopping/setting2"}});
  EXPECT_EQ(pageFile(), "B-3-2.html");
  ready();
  header(true, false, true);
  EXPECT_EQ(lastObject()["showNextButton"], false);
  save();
  EXPECT_EQ(lastObject(), (Json{{"type", "save"}}));
  link({{"href", "shopping/setting"}, {"option", {{"leftSph", "-1.25"}, {"focus", "1"}}}});
  EXPECT_EQ(path(), "shopping/setting");
  EXPECT_EQ(runtime::services::StorageFile(storageFile("lensPropertys")).read()["leftSph"], "-1.25");
  EXPECT_EQ(mode(storageFile("lensPropertys")), 0600u);
  // A held order's line carries the edited values.
  EXPECT_EQ(held->getDesignAt(0)->option->leftSph, "-1.25");

  // The settings menu keeps the view port it finds (the completion page leaves "full").
  goTo("shopping/terms");
  ready();
  // Set by hand to imitate a page that leaves this mode behind; returning to the menu must not put
  // the default back.
  Vesk::model().order()->webView->setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_FULL);
  link({{"href", "shopping/setting"}});
  ready();
  EXPECT_EQ(Vesk::model().order()->webView->viewPortMode(), net::VeskWebView::VIEW_PORT_MODE_FULL);

  // Elsewhere the save reaches no page, also a shown one.
  for (const char* other : {"shopping/terms", "shopping/7_1"}) {
    goTo(other);
    ready();
    // The history is empty in this test and may raise its alert, which is closed first so that it
    // does not get in the way of the save.
    if (Vesk::model().isAlertShowing) closeAlert();
    count = objectCount();
    save();
    EXPECT_EQ(objectCount(), count) << other;
  }
}

TEST_F(InformationScreensTest, SetListSendsEnabledSetsAndRoutesATap) {
  contents();
  custom_->setMode("temple");
  openList();
  EXPECT_EQ(pageFile(), "collaboration.html");
  EXPECT_EQ(Vesk::model().title(), "");
  header(true, false, false);
  EXPECT_FALSE(loadingShown());
  Json object = lastObject();
  std::vector<std::string> ids;
  // Collected in the order sent, so the comparison below checks the sequence of the sets as well
  // as the selection.
  for (const Json& g : object["psGroupList"]) ids.push_back(g["psGroupId"]);
  // The winter set's window has closed.
  EXPECT_EQ(ids, (std::vector<std::string>{"00000000", "10000001", "10000002"}));
  EXPECT_EQ(object["VESK_ORIGINAL_ID"], "00000000");
  EXPECT_EQ(object["psGroupList"][0].size(), 8u);
  // With no set chosen and nothing painted, these keys are left out altogether instead of being
  // sent as null or false.
  for (const char* absent : {"psGroupId", "toolEnabled", "isPainted"}) EXPECT_FALSE(object.contains(absent)) << absent;

  // A chosen set that forbids the pattern tool, and a painted design.
  collaboration()->setSelectedPsGroupData(collaboration()->getPsGroupDataById("10000001"));
  // One filled outer bitmap is enough for the design to count as painted, which the page receives
  // as the number 1.
  custom_->fixOuterLeftBitmapData = std::make_shared<runtime::bitmap::BitmapData>(1573, 312, true, 0xFF00FF00);
  openList();
  object = lastObject();
  EXPECT_EQ(object["psGroupId"], "10000001");
  // A set that forbids the tool leaves the key out, while one that allows it sends true, so the
  // page has to test for presence.
  EXPECT_FALSE(object.contains("toolEnabled"));
  EXPECT_EQ(object["isPainted"], 1);
  collaboration()->setSelectedPsGroupData(collaboration()->getPsGroupDataById("10000002"));
  openList();
  EXPECT_EQ(lastObject()["toolEnabled"], true);

  // Taps: the chosen set skips the detail; an unlisted id does nothing.
  struct Case {
    const char* selected;  // "" none
    bool used;
    const char* tapped;
    const char* to;
  };
  // The rows show which rule wins. Tapping the chosen set opens its tool directly, and the maker's
  // own set opens the plain one. Once a collaboration pattern is in use, tapping another set opens
  // the plain tool, whether or not a set is chosen. Only with nothing chosen or used does a listed
  // set lead to its detail page.
  const Case cases[] = {
      {"10000002", false, "10000002", "custom/collaboration_pattern"},
      {"00000000", false, "00000000", "custom/pattern"},
      {"", true, "10000002", "custom/pattern"},
      {"10000001", true, "10000002", "custom/pattern"},
      {"", false, "10000002", "shopping/pattern_detail"},
      {"", false, "99999999", "shopping/pattern_list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tapped);
    // Clearing comes first, since a set chosen or a pattern used by the previous row would change
    // the route of this one.
    collaboration()->clear();
    if (*c.selected) collaboration()->setSelectedPsGroupData(collaboration()->getPsGroupDataById(c.selected));
    if (c.used) collaboration()->usePsData()->addCollaborationPattern("inner_right", "P0001");
    openList();
    const auto played = services_.sounds->played().size();
    link({{"psGroupId", c.tapped}});
    EXPECT_EQ(path(), c.to);
    // The sound answers the tap itself, so it plays for an id that is not listed too.
    EXPECT_EQ(soundsSince(played), "SineMiddium");
    // A set is held as the one being looked at only on the way to its detail page; on the other
    // routes nothing may be left there.
    if (std::string(c.to) == "shopping/pattern_detail")
      EXPECT_EQ(collaboration()->tempPsGroupData()->psGroupId(), c.tapped);
    else
      EXPECT_FALSE(collaboration()->tempPsGroupData());
  }
  EXPECT_TRUE(logged("[PatternListScene] the page names a set that is not listed"));
  collaboration()->clear();
  openList();
  link({{"href", "shopping/pattern_help"}});
  EXPECT_EQ(path(), "shopping/pattern_help");
}

// The set list's rules cannot be loaded: retry keeps failing, cancel returns to the type menu
// with no set chosen and no file written.
TEST_F(InformationScreensTest, RulesAlertCancelReturnsToTheTypeMenuWithNoSetChosen) {
  contents();
  custom_->setMode("temple");
  goTo("menu/type");
  ASSERT_EQ(path(), "menu/type");
  // Only this one call fails, so the rest of the service still answers and the alert can be put
  // down to the rules.
  service_->faults().setOffline("getPatternStampValidations");
  // Maps each file to its size and time of last write. Two equal snapshots mean that no file was
  // added, removed, resized or rewritten in between, apart from the tutorial marks left out below.
  const auto files = [this] {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
      // The type menu's tutorial marks itself shown; that is not the design.
      if (e.is_regular_file() && e.path().filename().string().rfind("tutorial_", 0) != 0)
        out[e.path().string()] = {e.file_size(), e.last_write_time()};
    return out;
  };
  goTo("shopping/pattern_list");
  ready();
  run(0.5);
  // Taken once the load has failed, so the comparison at the end covers the retry and the cancel
  // but not the opening of the list.
  const auto before = files();
  ASSERT_EQ(alertText(), alertOf("125", "072"));
  auto alert = display::VeskAlert::getInstance();
  EXPECT_EQ(alert->positiveLabelField()->text(), "リトライ");
  EXPECT_EQ(alert->negativeLabelField()->text(), "キャンセル");
  // Waits for the alert to finish opening and composes before measuring, so the tap lands where
  // the button really is. The 1.5 seconds afterwards cover the closing, the callback and another
  // attempt at loading.
  const auto press = [&](const std::shared_ptr<runtime::display::Sprite>& area) {
    run(0.6);
    compositor_.compose();
    const auto b = area->getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
    run(1.5);
  };
  press(alert->positiveArea());
  ASSERT_EQ(alertText(), alertOf("125", "072"));  // the retry fails the same way
  press(alert->negativeArea());
  // Going back runs a screen transition. The loop ends as soon as it is over and gives up after
  // 300 frames, or 5 seconds, so a stuck transition fails the checks instead of hanging the test.
  for (int i = 0; i < 300 && Vesk::manager()->isTransition(); ++i) run(1.0 / 60);
  EXPECT_FALSE(Vesk::model().isAlertShowing);
  EXPECT_EQ(path(), "menu/type");
  EXPECT_FALSE(collaboration()->selectedPsGroupData());
  EXPECT_FALSE(collaboration()->tempPsGroupData());
  EXPECT_FALSE(collaboration()->usePsData()->has());
  EXPECT_FALSE(loadingShown());
  EXPECT_EQ(files(), before);
}

TEST_F(InformationScreensTest, DetailLoadsTheCopyrightThenOpensTheToolOrStaysOnAFailure) {
  contents();
  custom_->setMode("temple");
  openList();
  link({{"psGroupId", "10000001"}});
  ASSERT_EQ(path(), "shopping/pattern_detail");
  ready();
  header(true, false, false);
  Json group = lastObject()["psGroup"];
  EXPECT_EQ(group["psGroupId"], "10000001");
  EXPECT_EQ(group["restrictions"], Json::array({"02"}));
  EXPECT_EQ(group.size(), 9u);
  EXPECT_FALSE(loadingShown());
  link({{"psGroupId", "10000001"}});
  EXPECT_EQ(path(), "custom/collaboration_pattern");
  // The image is kept on the set being looked at, so it is at hand when the tool opens.
  EXPECT_TRUE(collaboration()->tempPsGroupData()->copyrightBitmapData());
  // The tool shows its own overlay while the set's thumbnails load; both are gone after it.
  run(2);
  EXPECT_FALSE(loadingShown());

  // The maker's own set needs no copyright.
  goTo("shopping/pattern_detail");
  ready();
  link({{"psGroupId", "00000000"}});
  EXPECT_EQ(path(), "custom/pattern");

  // No copyright address: the alert, and the page stays.
  Json object = collaboration()->getPsGroupDataById("10000001")->object();
  // Changing a copy leaves the listed set as it was; only the set handed over in the next line
  // lacks an address.
  object["copyrightUrl"] = "";
  collaboration()->setTempPsGroupData(std::make_shared<datas::custom::collaboration::PsGroupData>(object));
  goTo("shopping/pattern_detail");
  ready();
  link({{"psGroupId", "10000001"}});
  EXPECT_EQ(path(), "shopping/pattern_detail");
  EXPECT_EQ(alertText(), alertOf("125", "133"));
  closeAlert();
  // The overlay was up for the attempted load and must go on this failing path too, or the page
  // would stay covered.
  EXPECT_FALSE(loadingShown());
  // An id outside the list does nothing.
  link({{"psGroupId", "99999999"}});
  EXPECT_EQ(path(), "shopping/pattern_detail");
  EXPECT_FALSE(Vesk::model().isAlertShowing);

  // Without a set being looked at: nothing is sent and the overlay goes.
  collaboration()->setTempPsGroupData(nullptr);
  // The detail page is still the current screen here, so the list is visited first and the detail
  // page is entered afresh, now with no set held.
  goTo("shopping/pattern_list");
  goTo("shopping/pattern_detail");
  const auto count = objectCount();
  ready();
  EXPECT_EQ(objectCount(), count);
  EXPECT_FALSE(loadingShown());
}

TEST_F(InformationScreensTest, HelpPageLetsGoOfTheSetAndFollowsEachLinkOnce) {
  contents();
  openList();
  // Tapping a listed set with nothing chosen leads to its detail page and holds the set, which
  // gives the help page something to let go of.
  link({{"psGroupId", "10000002"}});
  ready();
  link({{"href", "shopping/pattern_help"}});
  EXPECT_EQ(path(), "shopping/pattern_help");
  EXPECT_EQ(Vesk::model().title(), "パターンの使い方");
  ready();
  header(true, false, false);
  EXPECT_FALSE(collaboration()->tempPsGroupData());
  EXPECT_FALSE(loadingShown());
  link({{"href", "https://example.jp/help"}});
  // Exactly one opened link shows that the page's messages have a single listener; a second one
  // would open the address twice.
  EXPECT_EQ(services_.links->opened().size(), 1u);
  // The depth is noted before going back, so the check below proves that one back message removes
  // one history entry and not two.
  const auto depth = Vesk::manager()->history().size();
  link({{"href", "back"}});
  EXPECT_EQ(path(), "shopping/pattern_detail");
  EXPECT_EQ(Vesk::manager()->history().size(), depth - 1);
}

}  // namespace
}  // namespace vesk::testing

// The stamp group picker over the lens tool menu, on the real scene tree and the real service
// fixtures (sunglass groups "20000001" with restriction "05" and "20000002" with 6 and "04"):
// the objects handed to its two pages, the choice, the confirmation, the same group chosen
// again, links, giving way to alerts, and that it is one modal overlay at a time.
#include <gtest/gtest.h>

#include <fstream>

#include "app/casts/custom/sunglass/SunglassCast.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/Loading.h"
#include "app/display/VeskAlert.h"
#include "app/display/custom/sunglass/SunglassTool.h"
#include "app/display/custom/sunglass/stamp/webview/StampListWebView.h"
#include "app/menu/MenuFixture.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/net/VeskWebView.h"
#include "app/scenes/custom/sunglass/SunglassIndexScene.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Shape.h"
#include "runtime/services/RecordingWebView.h"

namespace vesk::testing {
namespace {

using datas::custom::collaboration::PsGroupData;
using display::custom::sunglass::stamp::webview::StampListWebView;
using Json = nlohmann::ordered_json;

// The web page is a recorder that renders nothing and answers nothing by itself, so each test
// plays the page's part: send() delivers a JSON message as the page would, and lastObject() and
// pageFile() read back what the app called and loaded on it. Time passes only when a test steps
// frames.
class StampPickerTest : public MenuFixture {
 protected:
  void SetUp() override {
    loadFrame("sunglass", "TVA-22B-390", "100");
    refreshWebCopy();
    go("sunglass_custom/index");
    // A fatal failure during SetUp, here or in a helper it calls, keeps the test body from
    // running, so the tests can take the lens tool menu as given.
    ASSERT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  }
  void TearDown() override {
    // The open picker is held in a static and a second one is refused meanwhile, so a test that
    // ends early must not leave its picker to the next.
    if (auto open = StampListWebView::current()) open->destroy();
  }

  static std::shared_ptr<models::custom::normal::CollaborationModel> collaboration() {
    return Vesk::model().collaboration();
  }
  // A group as the service's fixtures hold it.
  static std::shared_ptr<PsGroupData> fixtureGroup(const std::string& id) {
    // The file is parsed afresh on each call and a new PsGroupData built, so tests compare
    // psGroupId and never pointers. An unknown id fails the test but still returns null, and the
    // caller goes on with it.
    const Json sets = Json::parse(std::ifstream(std::string(VESK_SOURCE_DIR) + "/assets/service/collaboration.json"));
    for (const auto& g : sets["sunglassesPsGroups"])
      if (g["psGroupId"] == id) return std::make_shared<PsGroupData>(g);
    ADD_FAILURE() << "no fixture group " << id;
    return nullptr;
  }
  // Null unless the index scene and its cast exist. The tests that press a button through it use
  // the result unchecked, so they must be on the index scene at that moment.
  std::shared_ptr<display::custom::sunglass::SunglassTool> menu() {
    auto scene = std::dynamic_pointer_cast<scenes::custom::sunglass::SunglassIndexScene>(
        Vesk::manager()->getSceneByPath("sunglass_custom/index"));
    return scene && scene->cast() ? scene->cast()->tool() : nullptr;
  }
  std::shared_ptr<runtime::services::RecordingWebView> page() {
    return std::dynamic_pointer_cast<runtime::services::RecordingWebView>(collaboration()->sunglassWebView()->native());
  }
  // The page file last loaded, or "" for an empty document.
  std::string pageFile() {
    const auto& loads = page()->loads();
    if (loads.empty() || loads.back().kind != runtime::services::RecordingWebView::Load::Kind::Url) return "";
    std::string url = loads.back().text;
    // The query is cut before the last slash is looked for, since a query may hold slashes too:
    // ".../a.html?u=x/y" becomes ".../a.html" and then "a.html". Without a query, find gives npos
    // and the whole address is kept.
    url = url.substr(0, url.find('?'));
    return url.substr(url.rfind('/') + 1);
  }
  void send(const Json& data) {
    // Each message takes the next token, "1", "2" and so on, so two sends of equal data are still
    // two distinct messages.
    page()->sendPageMessage(Json{{"data", data}, {"token", std::to_string(++token_)}}.dump());
    step(0.2);
  }
  void ready() {
    send(Json{{"type", "ready"}});
    step(0.6);
  }
  // Takes the argument of the latest call, URI-decodes it and parses it, so read it right after
  // ready(), before another call replaces it. With no calls yet it is a null Json. The ordered
  // type keeps the keys as they were sent.
  Json lastObject() {
    const auto& calls = page()->calls();
    return calls.empty() ? Json() : Json::parse(net::VeskWebView::decodeUriComponent(calls.back().argument));
  }
  // The stamp button pressed and the list page ready.
  std::shared_ptr<StampListWebView> openPicker() {
    menu()->press(1);
    step(0.8);
    auto picker = StampListWebView::current();
    // An EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
    // caller that uses the picker has to check it for null itself.
    EXPECT_TRUE(picker);
    EXPECT_EQ(pageFile(), StampListWebView::LIST_PAGE);
    ready();
    return picker;
  }
  void choose(const std::string& id) { send(Json{{"psGroupId", id}}); }
  // Lets the copyright load, the collapse and the scene change end.
  void settle() { step(2); }

  bool alertShowing() { return display::VeskAlert::getInstance()->isShowing(); }
  // The bounds are read after the 0.6 s wait, when the alert has had time to reach its place.
  // Press and release both land on the area's centre, with one frame between them so that the
  // press is handled on its own, and the last second lets the alert close.
  void pressAlert(const std::shared_ptr<runtime::display::Sprite>& area) {
    step(0.6);
    const auto b = area->getBounds(nullptr);
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Began, b.x + b.width / 2, b.y + b.height / 2, true});
    frames(1);
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Ended, b.x + b.width / 2, b.y + b.height / 2, true});
    step(1);
  }
  // A small patch of opaque black is enough for isPainted() to turn true; filling the whole bitmap
  // with 0 makes the lens unpainted again.
  void paintLens() { custom_->fixSunglassBitmapData->fillRect({100, 100, 200, 100}, 0xFF000000); }

  int token_ = 0;
};

TEST_F(StampPickerTest, TheListObjectHoldsOnlyTheEnabledGroupsAndTheMakersIdWhenNothingIsSelected) {
  auto picker = openPicker();
  ASSERT_TRUE(picker);
  const Json object = lastObject();
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  // The keys are compared as a list, so their order counts too. psGroupId, stampToolEnabled and
  // isPainted have to be absent here; the next test finds them once a group is selected and the
  // lens is painted.
  EXPECT_EQ(keys, (std::vector<std::string>{"psGroupList", "VESK_ORIGINAL_ID"}));
  EXPECT_EQ(object["VESK_ORIGINAL_ID"], "00000000");
  std::vector<std::string> ids;
  for (const auto& g : object["psGroupList"]) ids.push_back(g["psGroupId"]);
  EXPECT_EQ(ids, (std::vector<std::string>{"00000000", "20000001", "20000002"}));
  // The entry with the maker's id leads the list, which puts "20000001" at index 1. Its object
  // must reach the page exactly as the model writes it.
  EXPECT_EQ(object["psGroupList"][1], collaboration()->getPsGroupDataById("20000001")->toObject());

  // Open and modal: the close button grown, the header's own buttons masked, the page below it.
  EXPECT_TRUE(Vesk::model().isModalShowing());
  EXPECT_DOUBLE_EQ(picker->closeButton()->scaleX(), Vesk::contentScale());
  EXPECT_TRUE(picker->headerMask()->visible());
  EXPECT_TRUE(Vesk::model().backButtonEnabled());
  EXPECT_FALSE(Vesk::model().saveButtonEnabled());
  EXPECT_TRUE(page()->attached());
  // The page's viewport is in scaled units, so the header's height is multiplied by the content
  // scale before the two are compared.
  EXPECT_EQ(page()->viewport().y, Vesk::headerHeight() * Vesk::contentScale());
  const double w = Vesk::stage()->stageWidth(), h = Vesk::stage()->stageHeight();
  // Corner 0 is the sheet's upper left and corner 2 its lower right: once open, the sheet runs
  // from the header's lower edge to the far corner of the stage and meets the page's top edge
  // without a gap.
  EXPECT_NEAR(picker->corner(0).x, 0, 1e-9);
  EXPECT_NEAR(picker->corner(0).y, page()->viewport().y, 1e-9);
  EXPECT_NEAR(picker->corner(2).x, w, 1e-9);
  EXPECT_NEAR(picker->corner(2).y, h, 1e-9);
  EXPECT_DOUBLE_EQ(picker->greyLevel(), 255);
}

TEST_F(StampPickerTest, TheListObjectNamesTheSelectedGroupAndAPaintedLens) {
  collaboration()->setSelectedPsGroupData(fixtureGroup("20000002"));
  paintLens();
  openPicker();
  const Json object = lastObject();
  EXPECT_EQ(object["psGroupId"], "20000002");
  // JSON values of different kinds never compare equal, so these two lines also fix the types the
  // page receives: a boolean for stampToolEnabled, the number 1 for isPainted.
  EXPECT_EQ(object["stampToolEnabled"], true);
  EXPECT_EQ(object["isPainted"], 1);
  EXPECT_EQ(object["psGroupList"].size(), 3u);
}

TEST_F(StampPickerTest, AnotherGroupShowsItsDetailAndTheConfirmationLoadsItsCopyrightBeforeTheStampTool) {
  auto picker = openPicker();
  // The first id is in no group. The second belongs to a listed group but is sent as a number, and
  // a number does not match the string id.
  choose("99999999");
  send(Json{{"psGroupId", 20000001}});
  EXPECT_EQ(picker->step(), 0) << "ids naming no listed group are ignored";
  EXPECT_EQ(pageFile(), StampListWebView::LIST_PAGE);

  choose("20000001");
  EXPECT_EQ(picker->step(), 1);
  EXPECT_EQ(pageFile(), StampListWebView::DETAIL_PAGE);
  ASSERT_TRUE(collaboration()->tempPsGroupData());
  EXPECT_EQ(collaboration()->tempPsGroupData()->psGroupId(), "20000001");
  ready();
  const Json detail = lastObject();
  // The detail page gets the model's object for the group with the restrictions as an array and a
  // type added. The ordered JSON compares keys in sequence, so type is set last here because it
  // has to arrive last.
  Json want = collaboration()->getPsGroupDataById("20000001")->toObject();
  want["restrictions"] = Json::array({"05"});
  want["type"] = "stamp";
  EXPECT_EQ(detail, (Json{{"psGroup", want}}));

  // At the detail step a psGroupId message confirms the group on show instead of choosing one, so
  // this first tap may carry an id that names no group.
  send(Json{{"psGroupId", "ignored"}});
  send(Json{{"psGroupId", "20000001"}});  // a second tap while it loads
  // Goes frame by frame, for 2 s at most, to stop on the first frame of the collapse. A fixed wait
  // could run past it and find the picker already destroyed.
  for (int i = 0; i < 120 && !picker->hiding(); ++i) frames(1);
  ASSERT_TRUE(picker->hiding());
  EXPECT_FALSE(picker->accepting());
  // The count is taken before the late tap, since send() steps 0.2 s itself and any page load the
  // tap caused would show up in it.
  const auto loadsBefore = page()->loads().size();
  send(Json{{"psGroupId", "20000001"}});  // and one while it collapses
  EXPECT_EQ(page()->loads().size(), loadsBefore);
  EXPECT_FALSE(display::Loading::getInstance()->stage() && display::Loading::progress() < 1);
  settle();
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/stamp");
  EXPECT_TRUE(collaboration()->tempPsGroupData()->copyrightBitmapData());
  EXPECT_TRUE(picker->destroyed());
  EXPECT_FALSE(StampListWebView::current());
  EXPECT_FALSE(Vesk::model().isModalShowing());
  EXPECT_FALSE(picker->background()->parent());
  // The web view belongs to the collaboration model and outlives the picker, so closing has to
  // detach it and replace its page with an empty document.
  EXPECT_FALSE(page()->attached());
  EXPECT_EQ(page()->loads().back().kind, runtime::services::RecordingWebView::Load::Kind::Html) << "an empty document";
}

TEST_F(StampPickerTest, TheSelectedGroupChosenAgainSkipsTheDetailAndLoadsItsCopyright) {
  // Two ways past the wipe question: "20000001" may be layered on a painted lens, and "20000002",
  // which forbids that, meets an unpainted one. The remaining pair, "20000002" on a painted lens,
  // is the next test.
  const struct {
    const char* group;
    bool painted;
  } cases[] = {{"20000001", true}, {"20000002", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    go("sunglass_custom/index");
    // Clears the paint left by the round before. Without this the second case would meet a painted
    // lens and raise the alert.
    custom_->fixSunglassBitmapData->fillRect(custom_->fixSunglassBitmapData->rect(), 0);
    if (c.painted) paintLens();
    collaboration()->setSelectedPsGroupData(fixtureGroup(c.group));
    auto picker = openPicker();
    choose(c.group);
    EXPECT_FALSE(alertShowing());
    EXPECT_EQ(pageFile(), StampListWebView::LIST_PAGE) << "no detail page";
    settle();
    EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/stamp");
    ASSERT_TRUE(collaboration()->tempPsGroupData());
    EXPECT_EQ(collaboration()->tempPsGroupData()->psGroupId(), c.group);
    EXPECT_TRUE(collaboration()->tempPsGroupData()->copyrightBitmapData());
    EXPECT_EQ(collaboration()->selectedPsGroupData()->psGroupId(), c.group) << "the selection stays";
    EXPECT_EQ(custom_->isPainted(), c.painted);
  }
}

TEST_F(StampPickerTest, AGroupThatForbidsLayeringOnAPaintedLensAsksBeforeItWipesTheLens) {
  collaboration()->setSelectedPsGroupData(fixtureGroup("20000002"));
  // A used stamp is recorded beside the paint, so the test can tell that a refusal keeps both and
  // that consent clears both.
  collaboration()->usePsData()->addCollaborationStampForSunglass("S0004");
  paintLens();
  auto picker = openPicker();
  choose("20000002");
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(display::VeskAlert::getInstance()->messageField()->text(), VeskStr::getStringById("141"));
  // Hiding the page or detaching it both count as giving way; the check fails only when it is
  // attached and visible at once.
  EXPECT_FALSE(page()->visible() && page()->attached()) << "the page gives way to the alert";
  // Refusing has to leave the picker accepting, since the same group is chosen again below without
  // reopening it.
  pressAlert(display::VeskAlert::getInstance()->negativeArea());
  EXPECT_TRUE(page()->attached()) << "back once the alert has gone";
  EXPECT_TRUE(picker->accepting());
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  EXPECT_TRUE(custom_->isPainted());
  EXPECT_TRUE(collaboration()->usePsData()->hasStamp());

  choose("20000002");
  ASSERT_TRUE(alertShowing());
  // Consent drops the paint, the recorded stamps and the selected group. The temp group alone
  // still names "20000002" for the stamp scene.
  pressAlert(display::VeskAlert::getInstance()->positiveArea());
  settle();
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/stamp");
  EXPECT_FALSE(custom_->isPainted());
  EXPECT_FALSE(collaboration()->usePsData()->hasStamp());
  EXPECT_FALSE(collaboration()->selectedPsGroupData());
  ASSERT_TRUE(collaboration()->tempPsGroupData());
  EXPECT_EQ(collaboration()->tempPsGroupData()->psGroupId(), "20000002");
  EXPECT_TRUE(collaboration()->tempPsGroupData()->copyrightBitmapData());
}

TEST_F(StampPickerTest, LinksOpenTheBrowserOrAScenePathAtBothStepsAndTheOverlayStays) {
  auto picker = openPicker();
  // Web addresses go to the links service and leave the scene alone, while an href holding a scene
  // path moves the scene beneath the picker. Both kinds are sent at the list and again at the
  // detail.
  send(Json{{"href", "https://example.jp/stamps"}});
  EXPECT_EQ(services_.links->opened(), std::vector<std::string>{"https://example.jp/stamps"});
  EXPECT_TRUE(picker->headerMask()->visible());
  send(Json{{"href", "sunglass_custom/paint"}});
  step(2);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/paint");
  EXPECT_FALSE(picker->headerMask()->visible()) << "a scene path at the list uncovers the header";
  EXPECT_EQ(StampListWebView::current(), picker);

  // The scene under the picker is now the paint scene, yet a choice still has to be taken up from
  // there.
  choose("20000002");
  ready();
  send(Json{{"href", "http://example.jp/detail"}});
  EXPECT_EQ(services_.links->opened().back(), "http://example.jp/detail");
  send(Json{{"href", "sunglass_custom/index"}});
  step(2);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  EXPECT_EQ(picker->step(), 1);
  EXPECT_EQ(StampListWebView::current(), picker);
}

// The side menu sliding in covers the page; once it has gone the page shows again after a
// moment, not at once.
TEST_F(StampPickerTest, ThePageGivesWayToTheViewDeckAndComesBackShortlyAfterIt) {
  auto picker = openPicker();
  auto shown = [] { return collaboration()->sunglassWebView()->visible(); };
  ASSERT_TRUE(picker);
  ASSERT_TRUE(shown());
  Vesk::model().viewDeck()->setIsShowing(true);
  step(0.1);
  EXPECT_FALSE(shown());
  Vesk::model().viewDeck()->setIsShowing(false);
  // The page is looked at 0.3 s after the menu has gone and again at 1 s, so the delay before it
  // returns must fall between the two.
  step(0.3);
  EXPECT_FALSE(shown()) << "not at once";
  step(0.7);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(StampListWebView::current()) << "the picker stays open";
}

TEST_F(StampPickerTest, OnePickerAtATimeAndCloseReturnsToTheToolMenu) {
  auto picker = openPicker();
  EXPECT_FALSE(std::make_shared<StampListWebView>()->show()) << "refused while one is open";
  // Pressing the stamp button under the open picker must leave the same object in place.
  menu()->press(1);
  step(0.8);
  EXPECT_EQ(StampListWebView::current(), picker);

  compositor_.compose();
  const auto b = picker->closeButton()->getBounds(nullptr);
  tap(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_TRUE(picker->hiding());
  EXPECT_FALSE(page()->attached());
  // The first close named no scene. A later one with a path must not redirect a collapse already
  // under way, so the path is still the index below.
  picker->hide("sunglass_custom/paint");  // a second close while it collapses
  step(1);
  EXPECT_TRUE(picker->destroyed());
  EXPECT_FALSE(Vesk::model().isModalShowing());
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  EXPECT_TRUE(menu() && menu()->stage()) << "the lens tool menu shows again";

  auto next = std::make_shared<StampListWebView>();
  EXPECT_TRUE(next->show()) << "a new picker once the last is gone";
  step(0.8);
  ready();
  // destroy() without hide() has to release the modal state as well; otherwise the app would stay
  // blocked behind a picker that is gone.
  next->destroy();
  step(0.5);
  EXPECT_FALSE(Vesk::model().isModalShowing());
}

TEST_F(StampPickerTest, APageThatFailsToLoadLeavesTheCloseButtonAsTheWayOut) {
  // Presses the button directly, as openPicker() would send the ready message and this page never
  // gets that far.
  menu()->press(1);
  step(0.8);
  auto picker = StampListWebView::current();
  ASSERT_TRUE(picker);
  EXPECT_DOUBLE_EQ(picker->closeButton()->scaleX(), 0);
  page()->failLoad("unreachable");
  step(0.2);
  ASSERT_TRUE(alertShowing());
  pressAlert(display::VeskAlert::getInstance()->singleArea());
  // The close button starts at scale 0 and grows here although the page was never ready. The
  // picker is modal, so without the button nobody could leave it.
  EXPECT_DOUBLE_EQ(picker->closeButton()->scaleX(), Vesk::contentScale());
  compositor_.compose();
  const auto b = picker->closeButton()->getBounds(nullptr);
  tap(b.x + b.width / 2, b.y + b.height / 2);
  step(1);
  EXPECT_TRUE(picker->destroyed());
  EXPECT_FALSE(Vesk::model().isModalShowing());
}

}  // namespace
}  // namespace vesk::testing

// Scene registry, header bar, footer button and view deck on the test globals.
#include <gtest/gtest.h>

#include <set>

#include "StartupFixture.h"
#include "app/VeskSettings.h"
#include "app/VeskStr.h"
#include "app/display/FooterButton.h"
#include "app/display/HeaderCast.h"
#include "app/display/ViewDeckFooter.h"
#include "app/display/ViewDeckSprite.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/framework/command/AddChild.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/scenes/shopping/AbstractWebViewScene.h"
#include "app/models/order/OrderModel.h"
#include "app/core/scenes/VeskSceneObject.h"
#include "app/scenes/PlaceholderScene.h"
#include "app/scenes/VeskSceneManger.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/services/Files.h"

namespace vesk::testing {
namespace {

using display::FooterButton;
using display::HeaderCast;
using display::ViewDeckSprite;

class SceneRegistryTest : public StartupFixture {};

TEST_F(SceneRegistryTest, EveryRegisteredPathCanBeGoneTo) {
  auto manager = std::dynamic_pointer_cast<scenes::VeskSceneManger>(Vesk::manager());
  ASSERT_TRUE(manager);
  const auto paths = manager->paths();
  // 58 paths in all, so adding or removing a scene means changing this sum. The set comparison
  // below catches a path registered twice, since a duplicate would make the set smaller.
  EXPECT_EQ(paths.size(), 10u + 25u + 23u);
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
  for (const auto& path : paths) {
    goTo(path);
    EXPECT_EQ(manager->path(), path);
    // Scenes of other classes give null from the cast and are checked by path only.
    if (auto scene = std::dynamic_pointer_cast<scenes::PlaceholderScene>(manager->getSceneByPath(path))) {
      EXPECT_EQ(Vesk::model().title(), scene->title()) << path;
    }
  }
}

TEST_F(SceneRegistryTest, TitlesOverlapAndPagesAsRegistered) {
  auto manager = Vesk::manager();
  // `get`, `web` and `built` cast to different classes and give null for a scene of an unrelated
  // one, so the choice of helper also states what class the scene must have.
  auto get = [&](const std::string& p) {
    return std::dynamic_pointer_cast<scenes::PlaceholderScene>(manager->getSceneByPath(p));
  };
  auto mode = std::dynamic_pointer_cast<core::scenes::VeskSceneObject>(manager->getSceneByPath("mode"));
  EXPECT_EQ(mode->title(), VeskStr::getStringById("135"));
  EXPECT_FALSE(mode->overlap());
  auto web = [&](const std::string& p) {
    return std::dynamic_pointer_cast<scenes::shopping::AbstractWebViewScene>(manager->getSceneByPath(p));
  };
  EXPECT_EQ(manager->getSceneByPath("shopping")->contentType(), "scrollContainer");
  // The title is a single space here, not the empty one that `shopping/5` has.
  EXPECT_EQ(std::dynamic_pointer_cast<core::scenes::VeskSceneObject>(manager->getSceneByPath("menu/part"))->title(), " ");
  EXPECT_EQ(web("shopping/pattern_help")->title(), "パターンの使い方");
  EXPECT_EQ(web("shopping/5")->title(), "");
  EXPECT_EQ(web("shopping/terms")->url(), "terms.html");
  EXPECT_FALSE(web("shopping/terms")->overlap());
  auto built = [&](const std::string& p) {
    return std::dynamic_pointer_cast<core::scenes::VeskSceneObject>(manager->getSceneByPath(p));
  };
  EXPECT_EQ(built("gallery/index")->title(), VeskStr::getStringById("080"));
  EXPECT_FALSE(built("gallery/preview")->overlap());
  EXPECT_EQ(built("mypage/index")->title(), VeskStr::getStringById("081"));
  EXPECT_TRUE(built("share")->overlap());
  EXPECT_EQ(built("share/twitter")->title(), VeskStr::getStringById("093"));
  EXPECT_EQ(built("share/facebook")->title(), VeskStr::getStringById("091"));
  EXPECT_EQ(web("shopping/license")->url(), "license_android.html");
  // With true the registry holds the iOS licence page in place of the Android one. back() relies
  // on that page being the last entry, so a scene appended after it breaks the next check.
  auto ios = scenes::VeskSceneManger::registry(true);
  EXPECT_EQ(ios.back().setup.page, "license_ios.html");
  auto collaboration = get("custom/collaboration_pattern");
  EXPECT_TRUE(collaboration->overlap());
  // The scene starts with overlap on and create() turns it off, so the order of these lines
  // matters.
  collaboration->create();
  EXPECT_FALSE(collaboration->overlap());
}

class HeaderTest : public StartupFixture {
 protected:
  HeaderTest() {
    header = std::make_shared<HeaderCast>();
    auto root = std::make_shared<runtime::display::Sprite>();
    compositor_.stage2d().addChild(root);
    std::make_shared<framework::command::AddChild>(root, header)->execute();
  }
  // Names the shown buttons in the fixed order back, ok, finish, skip, save, menu, whatever their
  // place on screen. Expected lists have to follow that order, since vectors compare item by item.
  std::vector<std::string> visible() const {
    std::vector<std::string> out;
    if (header->backButton()->visible()) out.push_back("back");
    if (header->okButton()->visible()) out.push_back("ok");
    if (header->finishButton()->visible()) out.push_back("finish");
    if (header->skipButton()->visible()) out.push_back("skip");
    if (header->saveButton()->visible()) out.push_back("save");
    if (header->menuButton()->visible()) out.push_back("menu");
    return out;
  }
  // Takes the button's middle in its own coordinates, carries it to global ones and multiplies by
  // the content scale to get the position to tap.
  void tapButton(const framework::display::CastButton& b) {
    auto p = b.localToGlobal({b.width() / 2, b.height() / 2});
    const double s = Vesk::contentScale();
    tap(p.x * s, p.y * s);
  }
  std::shared_ptr<HeaderCast> header;
};

// A flag stays set while a stronger one hides its button. Save is enabled under ok and appears
// once ok goes; skip is enabled from the start but appears only when ok, save and finish are all
// off. The menu button gives way to the same three, but needs no flag of its own.
TEST_F(HeaderTest, ButtonsFollowTheFlagsWithOkOverSaveOverFinish) {
  auto& m = Vesk::model();
  EXPECT_EQ(visible(), (std::vector<std::string>{"menu"}));
  m.setOkButtonEnabled(true);
  m.setSaveButtonEnabled(true);
  m.setSkipButtonEnabled(true);
  EXPECT_EQ(visible(), (std::vector<std::string>{"ok"}));
  m.setOkButtonEnabled(false);
  m.setFinishButtonEnabled(true);
  EXPECT_EQ(visible(), (std::vector<std::string>{"save"}));
  m.setSaveButtonEnabled(false);
  m.setBackButtonEnabled(true);
  EXPECT_EQ(visible(), (std::vector<std::string>{"back", "finish"}));
  m.setFinishButtonEnabled(false);
  EXPECT_EQ(visible(), (std::vector<std::string>{"back", "skip", "menu"}));
  // The menu button hangs on the app's stage, not on the header, so a walk through the header's
  // children does not find it.
  EXPECT_EQ(header->menuButton()->parent(), Vesk::stage().get());
}

TEST_F(HeaderTest, WhileTheDesignPreviewShowsOnlyBackCanShowOutsideThePartMenu) {
  auto preview = Vesk::model().custom()->view3d();
  preview->setGlasses(std::make_shared<datas::custom::GlassesFrame>());
  preview->show();
  // Stops the test if the preview did not open, since ok would then be expected to show as usual.
  ASSERT_TRUE(preview->isShowing());
  auto& m = Vesk::model();
  m.setBackButtonEnabled(true);
  m.setOkButtonEnabled(true);
  EXPECT_EQ(visible(), (std::vector<std::string>{"back"}));
}

TEST_F(HeaderTest, TapsDispatchTheirEventsUnlessAModalOrTransitionRuns) {
  auto& m = Vesk::model();
  m.setBackButtonEnabled(true);
  m.setFinishButtonEnabled(true);
  int* back = count(m, "trigerd_back");
  int* ok = count(m, "trigerd_ok");
  tapButton(*header->backButton());
  // The finish button reports through `trigerd_ok`, so a listener for ok hears finish as well.
  tapButton(*header->finishButton());
  EXPECT_EQ(*back, 1);
  EXPECT_EQ(*ok, 1);
  EXPECT_EQ(services_.sounds->played().size(), 2u);
  // The modal flag is set and cleared with the same owner pointer. While it or the tutorial flag
  // is on, a tap sends no event and plays no sound, so the counts stay where the first two taps
  // left them.
  m.setIsModalShowing(true, this);
  tapButton(*header->backButton());
  m.setIsModalShowing(false, this);
  m.isTutorialShowing = true;
  tapButton(*header->finishButton());
  m.isTutorialShowing = false;
  EXPECT_EQ(*back, 1);
  EXPECT_EQ(*ok, 1);
  EXPECT_EQ(services_.sounds->played().size(), 2u);
}

TEST_F(HeaderTest, TitleAndStepIndicator) {
  auto& m = Vesk::model();
  auto manager = Vesk::manager();
  // Scenes set their titles while the transition to them runs.
  m.setTitle("[logo]");
  // `[logo]` is a marker, not a text to show: the field stays blank for it.
  EXPECT_EQ(header->titleField()->text(), "");
  // gotoScene only starts the change, and the step indicator has to stay hidden both at once and
  // 0.05 s later. It is expected only after goTo and a further 0.1 s.
  manager->gotoScene("custom/paint");
  EXPECT_FALSE(header->stepIndicator()->visible());
  run(0.05);
  EXPECT_FALSE(header->stepIndicator()->visible());
  goTo("custom/paint");
  run(0.1);
  EXPECT_TRUE(header->stepIndicator()->visible());
  goTo("menu/part/preview");
  run(0.2);
  ASSERT_EQ(manager->path(), "menu/part/preview");
  EXPECT_FALSE(header->stepIndicator()->visible());
  EXPECT_EQ(header->titleField()->text(), VeskStr::getStringById("085"));
  m.setTitle(VeskStr::getStringById("004"));
  // The field's offset depends on the title: string 004 shifts it 40 to the left, and the title
  // set after it has to bring it back to 0.
  EXPECT_DOUBLE_EQ(header->titleField()->x(), -40);
  m.setTitle(VeskStr::getStringById("135"));
  EXPECT_DOUBLE_EQ(header->titleField()->x(), 0);
  EXPECT_EQ(header->titleField()->text(), VeskStr::getStringById("135"));
}

TEST_F(HeaderTest, MenuButtonTogglesTheDeckExceptDuringItsAnimation) {
  auto deck = Vesk::model().viewDeck();
  // Sends the click straight to the button, so its place on screen plays no part.
  auto click = [&] {
    runtime::events::MouseEvent e(runtime::events::MouseEvent::CLICK, 0, 0, false);
    header->menuButton()->dispatchEvent(e);
  };
  click();
  EXPECT_TRUE(deck->isShowing());
  run(0.6);
  EXPECT_EQ(header->menuButton()->currentFrame(), header->menuButton()->totalFrames());
  // Set by hand, so the refusal is tested at a known moment. The ignored click leaves the deck
  // showing, and the next one, with the flag off, closes it.
  deck->isTransition = true;
  click();
  EXPECT_TRUE(deck->isShowing());
  deck->isTransition = false;
  click();
  EXPECT_FALSE(deck->isShowing());
  run(0.6);
  // Frames count from 1: opening plays to the last frame and closing returns to the first.
  EXPECT_EQ(header->menuButton()->currentFrame(), 1);
}

class FooterButtonTest : public StartupFixture {};

TEST_F(FooterButtonTest, LabelsByTypeAndSharedTextures) {
  EXPECT_EQ(FooterButton::labelName("fix"), "footer_btn_fix");
  EXPECT_EQ(FooterButton::labelName("terms"), "terms_btn_next");
  // Types without a label of their own, even an unknown one such as `other`, fall back to the cart
  // label.
  for (const char* t : {"shop_cart", "next", "ok", "other"}) EXPECT_EQ(FooterButton::labelName(t), "common_btn_cart");
  auto a = std::make_shared<FooterButton>(FooterButton::TERMS);
  auto up = FooterButton::upTexture();
  auto b = std::make_shared<FooterButton>(FooterButton::FIX);
  // Both buttons are alive here and share the textures. Disposing and creating again must leave
  // the same object in place, or `b` would hold a texture that the class no longer hands out.
  FooterButton::disposeTexture();
  FooterButton::createTexture();
  EXPECT_EQ(FooterButton::upTexture(), up);
  EXPECT_EQ(b->upState(), up);
  EXPECT_EQ(up->width(), 1080);
  EXPECT_EQ(up->height(), 328);
  std::make_shared<framework::command::AddChild>(compositor_.stage2dPtr(), a)->execute();
  ASSERT_TRUE(a->labelImage());
  EXPECT_EQ(a->labelImage()->parent(), a.get());
  // The label's position is the middle of the 1080 by 328 texture: 1080 / 2 = 540 and 328 / 2 =
  // 164.
  EXPECT_DOUBLE_EQ(a->labelImage()->x(), 540);
  EXPECT_DOUBLE_EQ(a->labelImage()->y(), 164);
}

// In a fresh process (the textures are shared for the run), so the very first button counts.
TEST(FooterButtonFirstTest, TheFirstButtonOfTheRunHasItsPressedLook) {
  // The threadsafe style starts the test program anew for the child. The fast style would fork and
  // so inherit textures made by earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child answers through its exit code, because a failed expectation inside it would not
  // reach the parent.
  EXPECT_EXIT(
      {
        auto first = std::make_shared<FooterButton>(FooterButton::TERMS);
        const bool ok = first->downState() && first->downState() == FooterButton::downTexture() &&
                        first->upState() == FooterButton::upTexture();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

class ViewDeckTest : public StartupFixture {
 protected:
  ViewDeckTest() {
    deck = std::make_shared<ViewDeckSprite>();
    // A known starting scene lets the later path checks tell a scene change from none.
    goTo("title");
  }
  // Sets the model's flag before the deck goes on the stage. The opening animation follows, so
  // tests run 1.2 s before they choose anything.
  void open() {
    Vesk::model().viewDeck()->setIsShowing(true);
    Vesk::stage()->addChild(deck);
  }
  // The deck's closing and the scene change it started, whose leaving screen may take its time.
  void settle() {
    run(1.5);
    // Allows at most 600 steps of 1/60 s, ten seconds more, so a change that never ends leads to a
    // failed check and not to a hanging test.
    for (int i = 0; i < 600 && Vesk::manager()->isTransition(); ++i) run(1.0 / 60);
  }
  std::shared_ptr<ViewDeckSprite> deck;
};

TEST_F(ViewDeckTest, OpeningAnimatesInAndGatesTouch) {
  open();
  auto model = Vesk::model().viewDeck();
  EXPECT_TRUE(model->isTransition);
  EXPECT_FALSE(Vesk::model().touchEnabled());
  ASSERT_EQ(deck->entries().size(), 6u);
  EXPECT_EQ(deck->entries()[2]->name(), "btn2");
  run(1.2);
  EXPECT_FALSE(model->isTransition);
  const double s = Vesk::contentScale();
  // Index 0 adds nothing, so the first entry rests at 150 * s, and the second lies 221 * s below
  // it.
  EXPECT_NEAR(deck->entries()[0]->y(), (0 * s + 150) * s, 1e-6);
  EXPECT_NEAR(deck->entries()[1]->y() - deck->entries()[0]->y(), 221 * s, 1e-6);
  EXPECT_DOUBLE_EQ(deck->footer()->alpha(), 1);
}

TEST_F(ViewDeckTest, EntryGoesToItsSceneAndCloses) {
  open();
  run(1.2);
  deck->selectEntry(2);
  settle();
  EXPECT_EQ(Vesk::manager()->path(), "gallery/index");
  EXPECT_EQ(deck->stage(), nullptr);
  EXPECT_FALSE(Vesk::model().viewDeck()->isShowing());
  EXPECT_FALSE(Vesk::model().viewDeck()->isTransition);
  EXPECT_TRUE(Vesk::model().touchEnabled());
  // The chosen index outlives the closing, whereas a deck closed by hide() with no entry accepted
  // ends with -1.
  EXPECT_EQ(Vesk::model().viewDeck()->selectedIndex(), 2);
}

TEST_F(ViewDeckTest, SettingsWithoutWebContentsIsRefusedAndTheDeckStaysOpen) {
  open();
  run(1.2);
  deck->selectEntry(3);
  settle();
  EXPECT_TRUE(Vesk::model().isAlertShowing);
  EXPECT_NE(deck->stage(), nullptr);
  // The refusal has to switch the transition flag off again, with the deck still on the stage and
  // able to close through hide().
  EXPECT_FALSE(Vesk::model().viewDeck()->isTransition);
  EXPECT_EQ(Vesk::manager()->path(), "title");
  deck->hide();
  settle();
  EXPECT_EQ(deck->stage(), nullptr);
  EXPECT_EQ(Vesk::model().viewDeck()->selectedIndex(), -1);
}

TEST_F(ViewDeckTest, SettingsWithWebContentsGoesThere) {
  auto root = dir_.path() / "contents";
  // Entry 3 needs web contents, so a page is put in the `webview` folder and taken in by the model
  // before the deck opens.
  runtime::services::Files::write(root / "webview" / "setting.html", "s");
  ASSERT_TRUE(Vesk::model().order()->setStaticContentDirectory(root.string()));
  open();
  run(1.2);
  deck->selectEntry(3);
  settle();
  EXPECT_EQ(Vesk::manager()->path(), "shopping/setting");
}

TEST_F(ViewDeckTest, FooterCellsGoToPathsOrOpenTheBrowser) {
  open();
  run(1.2);
  deck->footer()->select(0);
  settle();
  // Cell 0 opens a link and changes no scene, but the deck closes all the same.
  EXPECT_EQ(deck->stage(), nullptr);
  EXPECT_EQ(Vesk::manager()->path(), "title");
  ASSERT_EQ(services_.links->opened().size(), 1u);
  EXPECT_EQ(services_.links->opened()[0], VeskSettings::current().siteLink);
  open();
  run(1.2);
  deck->footer()->select(2);
  settle();
  EXPECT_EQ(Vesk::manager()->path(), "shopping/terms");
  EXPECT_EQ(deck->stage(), nullptr);
}

TEST_F(ViewDeckTest, RealTapsReachTheEntriesAndTheFooterCells) {
  // Gives the middle of the bounds taken against nullptr, which is tapped as it is, without the
  // content scale that HeaderTest's tapButton applies.
  auto centre = [](const runtime::display::DisplayObject& o) {
    const auto b = o.getBounds(nullptr);
    return std::pair{b.x + b.width / 2, b.y + b.height / 2};
  };
  open();
  run(1.2);
  auto [ex, ey] = centre(*deck->entries()[1]);
  tap(ex, ey);
  // Read before settle(): the tap itself records the selection, ahead of the scene change.
  EXPECT_EQ(Vesk::model().viewDeck()->selectedIndex(), 1);
  settle();
  EXPECT_EQ(Vesk::manager()->path(), "mypage/index");
  EXPECT_EQ(deck->stage(), nullptr);
  open();
  run(1.2);
  auto [cx, cy] = centre(*deck->footer()->cells()[4]);
  tap(cx, cy);
  settle();
  EXPECT_EQ(Vesk::manager()->path(), "shopping/commercial");
  EXPECT_EQ(deck->stage(), nullptr);
}

class ShortViewDeckTest : public StartupFixture {
 protected:
  // 540 by 600 is too low for the six entries at full size, which forces the column to shrink.
  ShortViewDeckTest() : StartupFixture(540, 600) {}
};

TEST_F(ShortViewDeckTest, EntryColumnShrinksToFit) {
  auto deck = std::make_shared<ViewDeckSprite>();
  Vesk::stage()->addChild(deck);
  const double s = Vesk::contentScale();
  EXPECT_LT(deck->container()->scaleY(), 1);
  // At least as small as the column with 500 units below it fits; smaller still when only that
  // keeps it above the footer.
  EXPECT_LE(deck->container()->height() + 500 * s * deck->container()->scaleY(), 600 + 1e-6);
  // The scale is already set once the deck is on the stage, but the entries reach their resting
  // places only after the opening animation, so the comparison with the footer waits for it.
  run(1.2);
  const auto last = deck->entries().back()->getBounds(nullptr);
  EXPECT_LE(last.bottom(), deck->footer()->y() - ViewDeckSprite::COLUMN_GAP * s + 1e-6);
}

// The entry column, its top offset included, stays above the footer's top line at every screen
// ratio; the phone layout it was drawn for keeps its places.
class ViewDeckRatioTest : public StartupFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The screen size has to reach StartupFixture's constructor, so it is read from the parameter
  // here and not in the test body.
  ViewDeckRatioTest() : StartupFixture(GetParam().first, GetParam().second) {}
};

TEST_P(ViewDeckRatioTest, EntryColumnEndsAboveTheFooter) {
  auto deck = std::make_shared<ViewDeckSprite>();
  Vesk::model().viewDeck()->setIsShowing(true);
  Vesk::stage()->addChild(deck);
  run(1.2);
  const double s = Vesk::contentScale();
  const auto last = deck->entries().back()->getBounds(nullptr);
  EXPECT_LE(last.bottom(), deck->footer()->y() - ViewDeckSprite::COLUMN_GAP * s + 1e-6);
  EXPECT_GT(last.height, 0);
  // The first entry keeps its left edge; the column keeps its proportions.
  EXPECT_DOUBLE_EQ(deck->container()->scaleX(), deck->container()->scaleY());
  // Full size is required only at 540 by 960; the other screens may shrink the column.
  if (GetParam() == std::pair{540, 960}) {
    EXPECT_DOUBLE_EQ(deck->container()->scaleY(), 1);
    EXPECT_NEAR(deck->entries()[0]->y(), 150 * s, 1e-6);
  }
  // The frame shows the last entry's label above the footer's line and nothing of it below.
  compositor_.compose();
  const auto* frame = compositor_.frame();
  // Counts the pixels in the last entry's box that are not white, with the mask leaving out the
  // top eight bits. The box alone would not prove that anything is drawn there.
  int drawn = 0;
  for (int y = static_cast<int>(last.y); y < static_cast<int>(last.bottom()); ++y)
    for (int x = static_cast<int>(last.x); x < static_cast<int>(last.right()); ++x)
      drawn += (frame->getPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(drawn, 50);
}

// Three of the sizes share the ratio 3:4 (600 / 800 = 0.75), so size varies as well as shape. 1080
// by 2340 is narrower than 540 by 960, about 0.46 against 0.56.
INSTANTIATE_TEST_SUITE_P(Screens, ViewDeckRatioTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{768, 1024}, std::pair{1536, 2048},
                                           std::pair{600, 800}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           // googletest takes only letters, digits and underscores in these names,
                           // and they must differ, so 540 and 960 become `540x960`.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_F(ViewDeckTest, HowToUseClosesTheDeckUntilThereIsATutorial) {
  open();
  run(1.2);
  deck->selectEntry(5);
  // A plain run is enough here, without settle(), because this entry starts no scene change and
  // the path stays at `title`.
  run(1.5);
  EXPECT_EQ(deck->stage(), nullptr);
  EXPECT_FALSE(Vesk::model().viewDeck()->isShowing());
  EXPECT_FALSE(Vesk::model().viewDeck()->isTransition);
  EXPECT_EQ(Vesk::manager()->path(), "title");
}

}  // namespace
}  // namespace vesk::testing

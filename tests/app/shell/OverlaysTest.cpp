/*
 * Drives the loading sheet, the save and send overlay, the share panel and the alert through
 * showing, use and closing on a real stage. They share two things the tests watch: the model's
 * modal state, which is cleared only when a closing has ended, and the order of the stage's
 * children, which decides who gets a touch. Closings are animated, so the tests run time forward
 * in steps and check just before and just after the expected end. The last test covers the
 * interface sounds.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/events/VeskEvent.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/scenes/SceneObject.h"
#include "app/media/VeskSound.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

using vesk::Vesk;
using vesk::display::Loading;
using vesk::display::SaveOrSending;
using vesk::display::SharePanel;
using vesk::display::VeskAlert;
using vesk::events::VeskEvent;

namespace {

class OverlaysTest : public vesk::testing::ShellFixture {
 protected:
  runtime::display::Stage& stage() { return *Vesk::stage(); }
  // The last child is drawn topmost. The count is tested first, so an empty stage gives false
  // instead of asking for child -1.
  bool onTop(const runtime::display::DisplayObjectPtr& o) {
    return stage().numChildren() > 0 && stage().getChildAt(stage().numChildren() - 1) == o;
  }
  int plays(const std::string& file) const {
    // The list of played sounds keeps growing, so callers compare with a count taken earlier
    // instead of expecting a fixed number.
    int n = 0;
    for (const auto& p : services_.sounds->played()) n += p.find(file) != std::string::npos;
    return n;
  }
};

}  // namespace

TEST_F(OverlaysTest, EachOverlaySetsAndClearsTheModalStateWithTouchUpdates) {
  int* touch = count(VeskEvent::UPDATE_TOUCH_ENABLED);
  struct Case {
    const char* name;
    std::function<void()> show;
    std::function<void()> hide;
    // Seconds from hide() by which the modal state must be cleared.
    double closing;
  };
  const std::vector<Case> cases{
      {"Loading", [] { Loading::show(); }, [] { Loading::hide(); }, 0.45},
      {"SaveOrSending", [] { SaveOrSending::show(SaveOrSending::SAVE); }, [] { SaveOrSending::hide(); }, 0.45},
      {"SharePanel", [] { SharePanel::show(); }, [] { SharePanel::hide(); }, 0.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter runs on through the cases, so each case measures from its own start: one update
    // for showing and one for the end of closing.
    const int before = *touch;
    c.show();
    EXPECT_TRUE(Vesk::model().isModalShowing());
    EXPECT_EQ(*touch, before + 1);
    run(0.8);
    c.hide();
    // With 0.45 for the loading sheet, the state must still be set 0.35 seconds after hide() and
    // be cleared 0.1 seconds later.
    run(c.closing - 0.1);
    EXPECT_TRUE(Vesk::model().isModalShowing()) << "cleared before the closing ended";
    run(0.1);
    EXPECT_FALSE(Vesk::model().isModalShowing());
    EXPECT_EQ(*touch, before + 2);
  }
}

TEST_F(OverlaysTest, OneOverlayClosingLeavesTheModalStateOfAnotherThatStillShows) {
  Loading::show();
  SharePanel::show();
  run(0.8);
  SharePanel::hide();
  run(0.8);
  // The panel's closing has ended by now, but the loading sheet still holds the state under its
  // own identity.
  EXPECT_TRUE(Vesk::model().isModalShowing());
  EXPECT_TRUE(Loading::getInstance()->stage());
  Loading::hide();
  run(0.5);
  EXPECT_FALSE(Vesk::model().isModalShowing());
}

TEST_F(OverlaysTest, LoadingProgressLineIsClampedAndStartsAtZeroOnEveryShow) {
  Loading::show();
  const auto& line = Loading::getInstance()->line();
  const double s = Vesk::contentScale();
  EXPECT_DOUBLE_EQ(line->y(), (Vesk::headerHeight() - 3) * s - 2);
  EXPECT_DOUBLE_EQ(line->getBounds(nullptr).height, 7 * s);
  // 1.5 is held at 1 and -0.2 at 0. The 0.6 at the end shows that an earlier clamped value does
  // not stick.
  for (auto [asked, shown] : std::vector<std::pair<double, double>>{{0.4, 0.4}, {1.5, 1}, {-0.2, 0}, {0.6, 0.6}}) {
    Loading::setProgress(asked);
    EXPECT_DOUBLE_EQ(Loading::progress(), shown);
    EXPECT_DOUBLE_EQ(line->scaleX(), shown);
  }
  Loading::setProgress(1);
  run(0.5);
  // The line reaches across the stage in the composed frame, in the app's red.
  const auto* frame = compositor_.frame();
  // The line is 7 units high, so 3 units down is near its middle, away from blended edges. The
  // samples near both sides of the frame prove that it spans the stage.
  const int y = static_cast<int>(line->y() + 3 * s);
  EXPECT_EQ(frame->getPixel(2, y), Vesk::BASE_COLOR);
  EXPECT_EQ(frame->getPixel(frame->width() - 3, y), Vesk::BASE_COLOR);
  // Progress goes back to 0 both when show() is called on a sheet already showing and when it is
  // shown again after a hide.
  Loading::show();
  EXPECT_EQ(Loading::progress(), 0);
  Loading::hide();
  run(0.5);
  Loading::show();
  EXPECT_EQ(Loading::progress(), 0);
  EXPECT_EQ(line->scaleX(), 0);
}

TEST_F(OverlaysTest, LoadingStaysOnTopAndHideRestoresTouch) {
  bool called = false;
  // Touch is switched off beforehand, so the true seen at the end must come from the hide.
  Vesk::model().setTouchEnabled(false);
  Loading::show();
  auto screen = std::make_shared<runtime::display::Sprite>();
  // A child added last would normally lie on top, so the sheet has to move itself up again. The
  // sprite added inside that child checks that a change deeper in the tree does not upset the
  // order.
  stage().addChild(screen);
  EXPECT_TRUE(onTop(Loading::getInstance()));
  auto inner = std::make_shared<runtime::display::Sprite>();
  screen->addChild(inner);
  EXPECT_TRUE(onTop(Loading::getInstance()));
  // It takes the touches aimed at what lies below.
  EXPECT_EQ(stage().inputTargetAt(100, 500), Loading::getInstance().get());
  Loading::hide([&] { called = true; });
  run(0.5);
  EXPECT_TRUE(called);
  EXPECT_TRUE(Vesk::model().touchEnabled());
  EXPECT_FALSE(Loading::getInstance()->stage());
}

TEST_F(OverlaysTest, AnAlertAskedWhileLoadingShowsLiesAboveTheSheetAndTakesItsTapWhatIsBeneathTakesNone) {
  int yes = 0, no = 0, beneath = 0;
  // A screen-wide tappable piece under both, as a scene's artwork is.
  const auto piece = [&] {
    auto sprite = std::make_shared<runtime::display::Sprite>();
    // The filled rectangle gives the sprite an area that can be hit; without it the click count
    // would stay 0 for the wrong reason.
    sprite->graphics().beginFill(0x00FF00);
    sprite->graphics().drawRect(0, 0, stage().stageWidth(), stage().stageHeight());
    sprite->graphics().endFill();
    return sprite;
  };
  auto onClick = runtime::events::makeListener([&](runtime::events::Event&) { ++beneath; });
  auto cover = piece();
  cover->addEventListener(runtime::events::MouseEvent::CLICK, onClick);
  stage().addChild(cover);
  Loading::show();
  run(0.5);
  // The retry question of a stock test asked during the wait.
  Vesk::model().yesNoAlert("", "電波の良いところで再度お試しください。", "", "", [&] { ++yes; }, [&] { ++no; });
  auto alert = VeskAlert::getInstance();
  // The child just under the topmost one; this needs at least two children on the stage.
  const auto belowTop = [&] { return stage().getChildAt(stage().numChildren() - 2); };
  EXPECT_TRUE(onTop(alert));
  EXPECT_EQ(belowTop(), Loading::getInstance());
  // What the stage gains meanwhile, and the sheet shown once more, keep that order.
  auto late = piece();
  late->addEventListener(runtime::events::MouseEvent::CLICK, onClick);
  stage().addChild(late);
  // Showing the sheet again would lift it over the alert if it simply went to the top, and the
  // question could then not be answered.
  Loading::show();
  EXPECT_TRUE(onTop(alert));
  EXPECT_EQ(belowTop(), Loading::getInstance());
  run(0.4);

  auto b = alert->positiveArea()->getBounds(nullptr);
  tap(b.x + b.width / 2, b.y + b.height / 2);
  run(0.6);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(alert->isShowing());
  // With the alert gone the sheet takes the taps again.
  EXPECT_TRUE(onTop(Loading::getInstance()));
  tap(20, 300);
  EXPECT_EQ(stage().inputTargetAt(20, 300), Loading::getInstance().get());
  // Covers both taps, the one on the alert and the one on the sheet, and both click pieces, the
  // one added before the sheet and the one added after it.
  EXPECT_EQ(beneath, 0);
  Loading::hide();
  run(0.5);
  cover->removeFromParent();
  late->removeFromParent();
}

TEST_F(OverlaysTest, SaveOrSendingStepsWrapAndLeaveTouchAlone) {
  SaveOrSending::next();  // nothing to advance yet
  EXPECT_EQ(SaveOrSending::getInstance()->clip(), nullptr);
  SaveOrSending::show(SaveOrSending::SAVE);
  auto clip = SaveOrSending::getInstance()->clip();
  EXPECT_EQ(clip->symbolName(), "SavingAsset");
  EXPECT_EQ(clip->currentFrame(), 1);
  const int total = clip->totalFrames();
  ASSERT_GT(total, 3);
  // Frames count from 1, so total - 1 steps reach the last: with 4 frames, three calls go from 1
  // to 4. One more step wraps to 1.
  for (int i = 1; i < total; ++i) SaveOrSending::next();
  EXPECT_EQ(clip->currentFrame(), total);
  EXPECT_TRUE(logged(std::to_string(total) + " / " + std::to_string(total)));
  SaveOrSending::next();
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(logged("1 / " + std::to_string(total)));

  SaveOrSending::show(SaveOrSending::SEND);
  EXPECT_EQ(SaveOrSending::getInstance()->clip()->symbolName(), "SendingAsset");
  // clip still points to the saving clip. Showing the other kind must take it off its parent, or
  // the two would lie over each other.
  EXPECT_EQ(clip->parent(), nullptr);
  // The clip rises from the bottom edge to the middle.
  EXPECT_DOUBLE_EQ(SaveOrSending::getInstance()->clip()->y(), stage().stageHeight());
  run(0.7);
  EXPECT_DOUBLE_EQ(SaveOrSending::getInstance()->clip()->y(), stage().stageHeight() / 2);
  // Unlike the loading sheet, this overlay must not switch touch back on when it hides, so a false
  // set meanwhile has to survive.
  Vesk::model().setTouchEnabled(false);
  SaveOrSending::hide();
  run(0.5);
  EXPECT_FALSE(Vesk::model().touchEnabled());
  EXPECT_FALSE(SaveOrSending::getInstance()->stage());
}

namespace {

// A manager with the two share scenes.
std::shared_ptr<vesk::framework::scenes::SceneManager> shareScenes() {
  using vesk::framework::scenes::SceneObject;
  // The two scenes sit under "share", so their paths read "share/facebook" and "share/twitter",
  // which the share test expects.
  auto manager = std::make_shared<vesk::framework::scenes::SceneManager>();
  auto share = std::make_shared<SceneObject>("share");
  share->addScene(std::make_shared<SceneObject>("facebook"));
  share->addScene(std::make_shared<SceneObject>("twitter"));
  manager->addScene(share);
  return manager;
}

}  // namespace

TEST_F(OverlaysTest, SharePanelGoesToTheChosenSceneAfterClosing) {
  for (const char* which : {"_facebook", "_twitter"}) {
    SCOPED_TRACE(which);
    // A new manager for each icon starts with an empty path, so the first round's scene cannot
    // pass for the second's.
    auto manager = shareScenes();
    Vesk::setManager(manager);
    std::string pathWhenModalCleared = "(not cleared)";
    // Notes the path at the moment the modal state is cleared. If the state were cleared before
    // the scene change, the note would hold the empty path and the comparison below would fail.
    auto watch = vesk::framework::models::makeHandler([&] {
      if (!Vesk::model().isModalShowing()) pathWhenModalCleared = manager->path();
    });
    Vesk::model().add(VeskEvent::UPDATE_TOUCH_ENABLED, watch);
    SharePanel::show();
    run(0.8);
    auto icon = SharePanel::getInstance()->artwork()->child(which);
    auto b = icon->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    const int clicks = plays("click_low.wav");
    // The press alone plays the sound and shrinks the icon to half; the release is sent only
    // later.
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Began, x, y, true});
    EXPECT_EQ(plays("click_low.wav"), clicks + 1);
    EXPECT_DOUBLE_EQ(icon->scaleX(), 0.5);
    compositor_.advance();
    // A second press does nothing more: the artwork takes no touches now.
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Ended, x, y, true});
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Began, x, y, true});
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Ended, x, y, true});
    EXPECT_EQ(plays("click_low.wav"), clicks + 1);
    // One second after the press the path must still be empty and the state still modal; within
    // the next 0.2 seconds both change.
    run(1.0);
    EXPECT_EQ(manager->path(), "") << "the scene changes when the second closing ends";
    EXPECT_TRUE(Vesk::model().isModalShowing());
    run(0.2);
    // which + 1 skips the leading underscore, so "_facebook" gives "share/facebook".
    EXPECT_EQ(manager->path(), std::string("share/") + (which + 1));
    EXPECT_FALSE(Vesk::model().isModalShowing());
    EXPECT_EQ(pathWhenModalCleared, manager->path());
    EXPECT_FALSE(SharePanel::getInstance()->stage());
    // The handler refers to variables of this round, so it has to come off before they go out of
    // scope.
    Vesk::model().remove(VeskEvent::UPDATE_TOUCH_ENABLED, watch);
    run(1.0);
  }
}

TEST_F(OverlaysTest, SharePanelCancelAndDimCloseWithoutASceneChange) {
  auto manager = shareScenes();
  Vesk::setManager(manager);
  for (bool dim : {false, true}) {
    SCOPED_TRACE(dim ? "dim" : "cancel");
    SharePanel::show();
    SharePanel::show();  // ignored while on the stage
    run(0.8);
    auto panel = SharePanel::getInstance();
    auto target = dim ? std::static_pointer_cast<runtime::display::DisplayObject>(panel->dim())
                      : panel->artwork()->child("_cancel");
    auto b = target->getBounds(nullptr);
    // The dim is tapped 10 pixels in from the bottom left corner, because the middle of its bounds
    // could be covered by the artwork.
    const double x = dim ? 10 : b.x + b.width / 2;
    const double y = dim ? stage().stageHeight() - 10 : b.y + b.height / 2;
    tap(x, y);
    if (!dim) {
      EXPECT_GT(panel->artwork()->child("_cancel")->alpha(), 0.5);
    }
    run(1.3);
    EXPECT_FALSE(Vesk::model().isModalShowing());
    EXPECT_FALSE(panel->stage());
    // No target may be left waiting, or a later closing could still change the scene.
    EXPECT_EQ(panel->pendingGoto(), nullptr);
    EXPECT_EQ(manager->path(), "");
  }
}

TEST_F(OverlaysTest, UiSoundsPlayOverlappingCopiesOfOneFileEach) {
  using vesk::media::VeskSound;
  // Beside the artwork folder unless set.
  EXPECT_EQ(VeskSound::folder(), std::filesystem::path(VESK_SOURCE_DIR) / "assets/sounds");
  VeskSound::clcikHigh();
  VeskSound::clcikHigh();
  VeskSound::clcikLow();
  VeskSound::sineHigh();
  VeskSound::sineMiddium();
  VeskSound::sineLow();
  VeskSound::completeHigh();
  VeskSound::completeMidium();
  const auto& played = services_.sounds->played();
  ASSERT_EQ(played.size(), 8u);
  EXPECT_EQ(played[0], played[1]);
  // Eight plays need only seven loads: the repeated sound uses its loaded file again and still
  // counts as a play of its own.
  EXPECT_EQ(services_.sounds->loadCount(), 7);
  for (const auto& file : played) EXPECT_TRUE(std::filesystem::exists(file)) << file;
  // Index 4 is the fifth call, sineMiddium(). The file on disk carries the same spelling, so
  // changing one without the other would break the sound.
  EXPECT_EQ(std::filesystem::path(played[4]).filename(), "sine_middium.wav");
}

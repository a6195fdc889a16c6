// Start-up against the embedded order service, its failure paths through the service's fault
// switches, the touch gate, the terms gate and the preview turn and pinch.
#include <gtest/gtest.h>

#include "StartupAppFixture.h"
#include "app/Document2dSprite.h"
#include "app/VeskApp.h"
#include "app/VeskStr.h"
#include "app/casts/terms/TermsCast.h"
#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/display/HeaderCast.h"
#include "app/display/ViewDeckSprite.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/view3d/View3dDocument.h"
#include "app/display/VeskAlert.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/order/OrderModel.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/services/Files.h"
#include "runtime/services/RecordingWebView.h"
#include "runtime/services/StorageFile.h"
#include "service/EmbeddedOrderService.h"

#include "runtime/display/Button.h"
#include "runtime/display/Texture.h"

namespace vesk::testing {
namespace {

TEST_F(StartupTest, StepsRunInOrderToTheFirstScene) {
  startService();
  start();
  EXPECT_EQ(app->phase(), Phase::OnStage);
  ASSERT_TRUE(app->splash());
  EXPECT_EQ(app->splash()->parent(), app.get());
  // The phase is sampled once per frame and stored only when it changes, so the list is the order
  // of the steps. A phase that came and went within one frame would be missing from it. The loop
  // gives up after 180 frames, which is 3 s.
  std::vector<Phase> seen{app->phase()};
  for (int i = 0; i < 180 && app->phase() != Phase::Running; ++i) {
    frames(1.0 / 60);
    if (seen.back() != app->phase()) seen.push_back(app->phase());
    if (seen.back() == Phase::Downloading) {
      EXPECT_TRUE(app->progressBar());
    }
  }
  EXPECT_EQ(seen, (std::vector<Phase>{Phase::OnStage, Phase::Downloading, Phase::DatabaseReady, Phase::Running}));
  EXPECT_FALSE(app->splash());
  EXPECT_FALSE(app->loadingIndicator());
  EXPECT_FALSE(app->progressBar());
  EXPECT_EQ(app->downloadAttempts(false), 1);
  EXPECT_EQ(app->downloadAttempts(true), 1);
  EXPECT_TRUE(runtime::services::Files::exists(Vesk::sqlFile()));
  ASSERT_TRUE(app->document2d());
  EXPECT_EQ(app->document2d()->stage(), &compositor_.stage2d());
  EXPECT_TRUE(Vesk::view3dDocument());
  EXPECT_FALSE(alertShowing());
  // First run: the terms are up, nothing else on the 2D layer yet.
  EXPECT_FALSE(app->document2d()->scenesStarted());
  EXPECT_TRUE(logged("web contents: "));
}

// One row of the failure table. The first two fields go to startService(); step is what failure()
// must return, and titleId picks the string that the alert's title must equal.
struct Failure {
  const char* faults;
  const char* serverVersion;
  const char* step;
  const char* titleId;
};

class StartupFailureTest : public StartupTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(StartupFailureTest, EndsInItsAlertOnTheSplash) {
  startService(GetParam().faults, GetParam().serverVersion);
  start();
  frames(3);
  EXPECT_EQ(app->phase(), Phase::Failed);
  EXPECT_EQ(app->failure(), GetParam().step);
  EXPECT_TRUE(alertShowing());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById(GetParam().titleId));
  EXPECT_TRUE(app->splash());
  EXPECT_FALSE(app->document2d());
  // The alert is left open for five more seconds to show that Failed is an end state: nothing
  // retries or moves on without the user.
  frames(5);
  EXPECT_EQ(app->phase(), Phase::Failed);
}

// The version row injects no fault; a server reporting 8 where the other rows report 7 is enough
// to stop start-up. The last two rows fail at the same step, and the kind of fault alone decides
// which title is shown.
INSTANTIATE_TEST_SUITE_P(Checks, StartupFailureTest,
                         ::testing::Values(Failure{"getUuid=offline", "7", "uuid", "001"},
                                           Failure{"", "8", "version", "069"},
                                           Failure{"getStaticContents=maintenance", "7", "web contents", "118"},
                                           Failure{"getStaticContents=9", "7", "web contents", "125"}));

TEST_F(StartupTest, DownloadFailingTwiceGoesOnAtTheThirdAttempt) {
  startService("getModels=offline");
  start();
  frames(1);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    ASSERT_TRUE(alertShowing()) << attempt;
    EXPECT_EQ(alertTitle(), VeskStr::getStringById("125"));
    EXPECT_EQ(app->downloadAttempts(false), attempt);
    // The fault has to go before the alert closes, because closing it starts the next attempt
    // while closeAlert() is still running its frames. Attempts 1 and 2 therefore fail and attempt
    // 3 succeeds.
    if (attempt == 2) service->faults().clear();
    closeAlert();
  }
  frames(2);
  EXPECT_EQ(app->downloadAttempts(false), 3);
  EXPECT_EQ(app->phase(), Phase::Running);
}

TEST_F(StartupTest, DownloadFailingThreeTimesEndsStartUp) {
  // Only the sunglasses download fails here; downloadAttempts(true) counts that one, and
  // downloadAttempts(false) the other models.
  startService("getSunglassesModels=offline");
  start();
  frames(1);
  // The first two closings each lead to another attempt and another alert. The third uses up the
  // attempts, so start-up ends instead of trying a fourth time.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_TRUE(alertShowing()) << attempt;
    closeAlert();
  }
  frames(3);
  EXPECT_EQ(app->downloadAttempts(true), 3);
  EXPECT_EQ(app->phase(), Phase::Failed);
  EXPECT_EQ(app->failure(), "sunglass models");
  EXPECT_TRUE(app->splash());
  EXPECT_TRUE(app->progressBar());
  // It ends on an alert that offers to try again, with the loading dots standing still.
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(display::VeskAlert::getInstance()->labelField()->text(), VeskStr::getStringById("131"));
  auto dots = std::dynamic_pointer_cast<runtime::display::MovieClip>(app->loadingIndicator());
  ASSERT_TRUE(dots);
  EXPECT_FALSE(dots->isPlaying());
  // Closing the final alert starts the download over with a fresh count, so the attempts read 1
  // and not 4 once it succeeds.
  service->faults().clear();
  closeAlert();
  frames(2);
  EXPECT_EQ(app->downloadAttempts(true), 1);
  EXPECT_EQ(app->phase(), Phase::Running);
}

TEST_F(StartupTest, SilentServiceEndsTheDownloadAsOfflineAfterThirtySeconds) {
  // The delay outlasts the whole test, so no answer to the model request arrives and only the
  // app's own time limit can end the wait.
  startService("getModels=delay:100000000");
  start();
  // The two checks bracket the limit: no alert at 29 s, an alert by 30.5 s.
  frames(29);
  EXPECT_FALSE(alertShowing());
  frames(1.5);
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("125"));
  EXPECT_FALSE(Vesk::sdk()->isOnline());
  EXPECT_TRUE(logged("model download timed out"));
  // Closing it tries again; the service is still silent, so that attempt ends the same way.
  frames(1);
  closeAlert();
  EXPECT_EQ(app->downloadAttempts(false), 2);
  EXPECT_FALSE(alertShowing());
  // The second wait began inside closeAlert(), whose remaining frames count towards it, so 30 s
  // more take it past the limit. The phase is still Downloading because only two of the three
  // attempts are used up.
  frames(30);
  EXPECT_TRUE(alertShowing());
  EXPECT_EQ(app->phase(), Phase::Downloading);
}

// A document whose layers cannot start.
class BrokenLayersApp : public VeskApp {
 public:
  using VeskApp::VeskApp;
  // Throws at the point where the app brings up its layers. The app has to catch this and turn it
  // into a failure with an alert, or the exception would leave the frame loop and end the test.
  void onContextCreated() override { throw std::runtime_error("no GPU"); }
};

TEST_F(StartupTest, LayersThatCannotStartEndStartUpInAnAlert) {
  startService();
  // start() would build a plain VeskApp, so its two steps are repeated here with the subclass.
  // Storing it in app keeps frames() and the fixture's clean-up working.
  auto broken = std::make_shared<BrokenLayersApp>(compositor_);
  app = broken;
  compositor_.stage().addChild(app);
  frames(3);
  EXPECT_EQ(app->phase(), Phase::Failed);
  EXPECT_EQ(app->failure(), "GPU context");
  EXPECT_TRUE(alertShowing());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("125"));
  EXPECT_TRUE(app->splash());
}

TEST_F(StartupTest, DatabaseThatDoesNotOpenEndsStartUpWhenItsAlertCloses) {
  startService();
  // A folder where the database file should be.
  std::filesystem::create_directories(Vesk::sqlFile() / "in_the_way");
  // The folder must be there before the app runs. It has a folder inside it, so removing the path
  // as if it were a single file fails too.
  start();
  frames(2);
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("125"));
  // This failure is reached through the alert: the phase and the failed step are checked only
  // after it has been closed.
  closeAlert();
  frames(1);
  EXPECT_EQ(app->phase(), Phase::Failed);
  EXPECT_EQ(app->failure(), "database");
  EXPECT_FALSE(app->document2d());
}

class IosStartupTest : public StartupTest {
 protected:
  IosStartupTest() : StartupTest(true) {}
  // The application id is static and set by the tests below, so it is emptied here to keep it from
  // reaching later tests. This runs before the base destructor, while the app still exists.
  ~IosStartupTest() override { external::sdk::VeskSdk::applicationId.clear(); }
  // Reads the strip's colour from the composed picture. A frame has to run and be composed first,
  // or the pixel would be out of date; the point (10, 10) lies inside the strip, which is 34.5
  // pixels high.
  std::uint32_t stripColor() {
    frames(1.0 / 60);
    compositor_.compose();
    return compositor_.frame()->getPixel(10, 10);
  }
};

TEST_F(IosStartupTest, StatusBarStripIsGreyOutsideProduction) {
  // The id is set before start(), since the strip is already up when start() returns. Only the id
  // differs between this test and the red one.
  external::sdk::VeskSdk::applicationId = "DVESK0001";
  startService();
  start();
  ASSERT_TRUE(app->statusBarStrip());
  EXPECT_EQ(app->statusBarStrip()->parent(), &compositor_.stage());
  // The strip is 69 content units high, and this stage shows content at half size: 69 * 0.5 =
  // 34.5.
  EXPECT_DOUBLE_EQ(app->statusBarStrip()->height(), 69 * 0.5);
  EXPECT_EQ(stripColor(), 0x6D6D6Du);
  EXPECT_EQ(services_.statusBar->style(), 2);
}

TEST_F(IosStartupTest, StatusBarStripIsRedInProduction) {
  external::sdk::VeskSdk::applicationId = "RVESK0001";
  startService();
  start();
  EXPECT_EQ(stripColor(), 0xDA0024u);
}

TEST_F(StartupTest, NoStripOffIos) {
  startService();
  start();
  EXPECT_FALSE(app->statusBarStrip());
}

TEST_F(StartupTest, BackKeyIsHeldBack) {
  startService();
  start();
  runtime::events::KeyboardEvent back(runtime::events::KeyboardEvent::KEY_DOWN, runtime::events::Keyboard::BACK);
  // dispatchEvent() returns false when a listener has cancelled the event. The second key shows
  // that only the back key is cancelled and others pass.
  EXPECT_FALSE(compositor_.stage().dispatchEvent(back));
  runtime::events::KeyboardEvent other(runtime::events::KeyboardEvent::KEY_DOWN, 65);
  EXPECT_TRUE(compositor_.stage().dispatchEvent(other));
}

TEST_F(StartupTest, TouchGateFollowsTheSwitchAndEveryOverlayFlag) {
  startService();
  start();
  frames(2);
  ASSERT_EQ(app->phase(), Phase::Running);
  auto& m = Vesk::model();
  struct Row {
    bool touch, modal, alert, tutorial, open;
  };
  // The gate is open only with the switch on and none of the three overlay flags set. The last row
  // repeats the first to show that the gate opens again after having been closed.
  for (const Row& r : {Row{true, false, false, false, true}, Row{false, false, false, false, false},
                       Row{true, true, false, false, false}, Row{true, false, true, false, false},
                       Row{true, false, false, true, false}, Row{false, true, true, true, false},
                       Row{true, false, false, false, true}}) {
    m.setIsModalShowing(r.modal, this);
    m.isAlertShowing = r.alert;
    m.isTutorialShowing = r.tutorial;
    m.setTouchEnabled(r.touch);
    // The alert and tutorial flags are plain fields, and writing them tells nobody. This event
    // makes the app work out the gate again from all four values.
    m.dispatch("update_touch_enabled");
    EXPECT_EQ(app->touchGateOpen(), r.open);
    EXPECT_EQ(compositor_.stage2d().touchable(), r.open);
    EXPECT_EQ(app->mouseChildren(), r.open);
    EXPECT_EQ(Vesk::view3dDocument()->mouseEnabled, r.open);
  }
}

// A finger that goes up while an alert has the gate closed is forgotten, so the first tap
// after the alert is a whole tap.
TEST_F(StartupTest, AFingerLiftedBehindTheGateDoesNotSwallowTheNextTap) {
  startService();
  start();
  frames(2);
  ASSERT_EQ(app->phase(), Phase::Running);
  // In content units: device (250, 430) is content (500, 860).
  auto button = std::make_shared<runtime::display::Button>(runtime::display::Texture::fromColor(240, 160, 0xFFFF0000));
  // The button covers x 400 to 640 and y 800 to 960 in content units, so the point (500, 860)
  // falls on it.
  button->setPosition(400, 800);
  compositor_.stage2d().addChild(button);
  int triggered = 0;
  button->addEventListener(runtime::events::Event::TRIGGERED,
                           runtime::events::makeListener([&](runtime::events::Event&) { ++triggered; }));
  // What a press-and-release control sees: the phases of the touches on it.
  std::vector<runtime::events::TouchPhase> phases;
  button->addEventListener(runtime::events::TouchEvent::TOUCH,
                           runtime::events::listenerFor<runtime::events::TouchEvent>(
                               [&](runtime::events::TouchEvent& e) { phases.push_back(e.phase()); }));
  using Phase = runtime::host::PointerInput::Phase;
  // From here on Phase means the pointer's phase; the local alias hides the one for the app's
  // start-up phase.
  auto& m = Vesk::model();
  compositor_.pointer({0, Phase::Began, 250, 430, true});
  frames(1.0 / 60);
  m.isAlertShowing = true;
  m.dispatch("update_touch_enabled");
  ASSERT_FALSE(app->touchGateOpen());
  // The release comes while the gate is closed, so the button cannot take it as the end of a tap.
  // If the old touch were still remembered, the next press would look like its continuation and
  // not like a new one.
  compositor_.pointer({0, Phase::Ended, 250, 430, true});
  frames(1.0 / 60);
  m.isAlertShowing = false;
  m.dispatch("update_touch_enabled");
  ASSERT_TRUE(app->touchGateOpen());
  EXPECT_EQ(triggered, 0);
  // Drops what the first, broken tap left behind, so that the first and last entries checked below
  // belong to the second tap.
  phases.clear();
  compositor_.pointer({0, Phase::Began, 250, 430, true});
  frames(1.0 / 60);
  compositor_.pointer({0, Phase::Ended, 250, 430, true});
  frames(1.0 / 60);
  EXPECT_EQ(triggered, 1);
  // A new touch: it begins, and it ends.
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases.front(), runtime::events::TouchPhase::Began);
  EXPECT_EQ(phases.back(), runtime::events::TouchPhase::Ended);
  // The listeners refer to local variables of this test, so the button must leave the stage before
  // those go out of scope.
  button->removeFromParent();
}

TEST_F(StartupTest, TrimmingCutsToTheDrawnPixels) {
  runtime::bitmap::BitmapData grab(100, 50, false, 0xFFFFFFFF);
  // A block of 21 by 16 pixels at (10, 5) on white: the result must have just that size, with the
  // block's colour at its own (0, 0).
  grab.fillRect({10, 5, 21, 16}, 0xFFDA0024);
  auto t = VeskApp::trimGrab(grab);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 21);
  EXPECT_EQ(t->height(), 16);
  EXPECT_EQ(t->getPixel(0, 0), 0xDA0024u);
  // A near-white column makes the bounds taller than wide: the looser test drops it.
  runtime::bitmap::BitmapData tall(100, 100, false, 0xFFFFFFFF);
  tall.fillRect({10, 45, 40, 10}, 0xFF202020);
  tall.fillRect({90, 0, 1, 100}, 0xFFFFFEFF);
  // The column at x = 90 differs from white by one step of green. Counting it, the bounds run from
  // x = 10 to 90 over the full height, 81 by 100, so taller than wide. Without it the block's own
  // 40 by 10 remain.
  auto loose = VeskApp::trimGrab(tall);
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->width(), 40);
  EXPECT_EQ(loose->height(), 10);
  // Nothing drawn.
  runtime::bitmap::BitmapData empty(64, 64, false, 0xFFFFFFFF);
  // A grab without any drawn pixel gives null and not an empty bitmap, so callers have to test the
  // result.
  EXPECT_FALSE(VeskApp::trimGrab(empty));
}

class TermsGateTest : public StartupTest {
 protected:
  // Runs the app until it is Running and the first scene, if there is one, has finished its
  // entrance. Each wait is capped at 180 frames. A failed ASSERT in here leaves only this helper;
  // the calling test goes on.
  void run2d() {
    startService();
    start();
    for (int i = 0; i < 180 && app->phase() != Phase::Running; ++i) frames(1.0 / 60);
    ASSERT_EQ(app->phase(), Phase::Running);
    // The first scene's entrance runs to its end.
    for (int i = 0; i < 180 && Vesk::manager()->isTransition(); ++i) frames(1.0 / 60);
  }
  std::shared_ptr<runtime::services::RecordingWebView> termsView() const { return services_.webViews->last(); }
};

TEST_F(TermsGateTest, FirstRunShowsTheTermsUntilAcceptedThenTheScenes) {
  run2d();
  auto doc = app->document2d();
  // The terms cast is the only child: the header and the scenes are not added until the terms are
  // accepted.
  ASSERT_EQ(doc->numChildren(), 1);
  auto cast = std::dynamic_pointer_cast<casts::terms::TermsCast>(doc->getChildAt(0));
  ASSERT_TRUE(cast);
  EXPECT_EQ(Vesk::model().title(), VeskStr::getStringById("021"));
  auto view = termsView();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->loads().size(), 1u);
  // The comparison stops at "time=", so the value that follows is left open.
  EXPECT_NE(view->loads()[0].text.find("/" + Vesk::model().order()->webviewDir() + "/terms.html?time="),
            std::string::npos);
  EXPECT_TRUE(view->attached());
  // No button before the page is ready.
  EXPECT_EQ(cast->footerButton()->parent(), nullptr);
  // The test plays the page's part here. This message is what brings the footer button onto the
  // cast.
  view->sendPageMessage(R"({"data":{"type":"ready"}})");
  ASSERT_EQ(cast->footerButton()->parent(), cast.get());
  // Calls the button's handler directly, without a touch, so the touch gate plays no part in this
  // step.
  cast->footerButton()->onTriggered(*cast->footerButton());
  frames(0.5);
  EXPECT_TRUE(view->disposed());
  EXPECT_EQ(cast->parent(), nullptr);
  const auto dir = services_.storage->applicationStorage();
  // Accepting leaves two records, and both must say so.
  EXPECT_EQ(runtime::services::StorageFile(dir / "terms").read()["accepted"], true);
  EXPECT_EQ(runtime::services::StorageFile(dir / "terms_001").read()["accepted"], true);
  EXPECT_TRUE(doc->scenesStarted());
  EXPECT_EQ(Vesk::manager()->path(), "mode");
  EXPECT_EQ(Vesk::manager()->content()->parent(), &compositor_.stage2d());
  EXPECT_EQ(doc->header()->parent(), doc.get());
}

// The terms and header commands hold the 2D root as their parent, the removal the cast: once
// done, or when the app ends with the terms still up, nothing may keep them alive.
TEST_F(TermsGateTest, TheTermsCastAndThe2dRootGoWhenNothingElseHoldsThem) {
  // Both rounds share one fixture, so each builds a new service and app and has to take its own
  // app down again.
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "still on the terms");
    run2d();
    std::weak_ptr<Document2dSprite> doc = app->document2d();
    std::weak_ptr<runtime::display::DisplayObject> weakCast;
    if (accept) {
      auto cast = std::dynamic_pointer_cast<casts::terms::TermsCast>(app->document2d()->getChildAt(0));
      ASSERT_TRUE(cast);
      weakCast = cast;
      termsView()->sendPageMessage(R"({"data":{"type":"ready"}})");
      cast->footerButton()->onTriggered(*cast->footerButton());
      // The test's own strong pointer has to go before the check, or it would keep the cast alive
      // by itself.
      cast.reset();
      frames(0.5);
      EXPECT_TRUE(weakCast.expired());
    }
    // doc.lock() holds the root only for this statement. Once both stages and the app member have
    // let go, any reference left over, such as one in a command, would show up as a pointer that
    // has not expired.
    compositor_.stage2d().removeChild(doc.lock().get());
    compositor_.stage().removeChild(app.get());
    app.reset();
    EXPECT_TRUE(doc.expired());
    // The first round's acceptance wrote this record; left in place, it would make the second
    // round skip the terms.
    runtime::services::StorageFile(services_.storage->applicationStorage() / "terms").remove();
  }
}

TEST_F(TermsGateTest, AcceptedTermsGoStraightToMode) {
  // The record holds false and the scenes still start, so a stored value of true is not what the
  // gate asks for.
  runtime::services::StorageFile(services_.storage->applicationStorage() / "terms").write({{"accepted", false}});
  run2d();
  EXPECT_TRUE(app->document2d()->scenesStarted());
  EXPECT_EQ(Vesk::manager()->path(), "mode");
}

TEST_F(TermsGateTest, OpenDeckMakesTheHeaderUntouchableUntilClosed) {
  runtime::services::StorageFile(services_.storage->applicationStorage() / "terms").write({{"accepted", true}});
  run2d();
  auto doc = app->document2d();
  // Through real taps on the menu button, which stays above the deck.
  auto menu = doc->header()->menuButton();
  // Measured once, before the deck opens. The second tap uses the same point, which works because
  // the button keeps its place while it is drawn above the deck.
  const auto b = menu->getBounds(nullptr);
  tap(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_TRUE(Vesk::model().viewDeck()->isShowing());
  EXPECT_FALSE(doc->touchable());
  EXPECT_EQ(doc->viewDeck()->stage(), &compositor_.stage());
  EXPECT_EQ(compositor_.stage().getChildAt(compositor_.stage().numChildren() - 1), menu);
  frames(1.2);
  tap(b.x + b.width / 2, b.y + b.height / 2);
  // The document takes touches again as soon as the closing begins, while the deck counts as
  // showing until its animation has ended. That is why the model is checked only 1.5 s later.
  EXPECT_TRUE(doc->touchable());
  frames(1.5);
  EXPECT_FALSE(Vesk::model().viewDeck()->isShowing());
  EXPECT_EQ(doc->viewDeck()->stage(), nullptr);
}

class PreviewTouchTest : public TermsGateTest {
 protected:
  // The terms record is written before the app starts, so that run2d() ends in the scenes. The
  // preview must then be the active model and have reported the end of its show animation before
  // drags and pinches count.
  void SetUp() override {
    runtime::services::StorageFile(services_.storage->applicationStorage() / "terms").write({{"accepted", true}});
    run2d();
    preview = Vesk::model().custom()->view3d();
    Vesk::model().setActive3dModel(preview);
    preview->dispatch("view3d_show_animation_complete");
  }
  // Marks every touch as moved and hands the event straight to the document, past the compositor
  // and the touch gate. A single frame's previewFrame() does not run in between, so the results
  // can be checked exactly.
  void move(std::vector<runtime::events::Touch> touches) {
    for (auto& t : touches) t.phase = runtime::events::TouchPhase::Moved;
    app->document2d()->handleTouch(runtime::events::TouchEvent(runtime::events::TouchEvent::TOUCH, touches));
  }
  // Takes the present position first and the previous one second.
  static runtime::events::Touch at(double x, double y, double px, double py) {
    runtime::events::Touch t;
    t.globalX = x, t.globalY = y, t.previousGlobalX = px, t.previousGlobalY = py;
    return t;
  }
  std::shared_ptr<models::custom::view3d::View3dModel> preview;
};

TEST_F(PreviewTouchTest, DragTurnsAndCoastsPinchSpringsBack) {
  EXPECT_TRUE(app->document2d()->previewTouchOn());
  preview->rotationX = 0;
  // The finger goes from (650, 530) to (600, 500). The 50 units to the left give a turning speed
  // of 10, and the 30 units up give a tilt of 2.
  move({at(600, 500, 650, 530)});
  EXPECT_DOUBLE_EQ(preview->rotationYV, 10);
  EXPECT_DOUBLE_EQ(preview->rotationX, 2);
  EXPECT_TRUE(preview->isTouch);
  // Stands for lifting the finger. The next preview frame then coasts: it adds the speed of 10 to
  // the angle and slows it to 9.
  preview->isTouch = false;
  const double y0 = preview->rotationY;
  app->document2d()->previewFrame();
  EXPECT_DOUBLE_EQ(preview->rotationY, y0 + 10);
  EXPECT_DOUBLE_EQ(preview->rotationYV, 9);
  // A pinch to half size springs back to 1, halving the gap each frame.
  preview->scale = 1;
  // The fingers were 400 apart and are now 200 apart, so the scale of 1 is multiplied by 200 /
  // 400.
  move({at(400, 800, 300, 800), at(600, 800, 700, 800)});
  EXPECT_DOUBLE_EQ(preview->scale, 0.5);
  preview->isTouch = false;
  app->document2d()->previewFrame();
  EXPECT_DOUBLE_EQ(preview->scale, 0.75);
  app->document2d()->previewFrame();
  EXPECT_DOUBLE_EQ(preview->scale, 0.875);
  // A hide animation switches it off and tilts the previews back.
  preview->dispatch("view3d_hide_animation_start");
  EXPECT_FALSE(app->document2d()->previewTouchOn());
}

TEST_F(PreviewTouchTest, APinchWithOneFingerOnAButtonScalesOnce) {
  using Phase = runtime::host::PointerInput::Phase;
  Vesk::model().setBackButtonEnabled(true);
  auto back = app->document2d()->header()->backButton();
  ASSERT_TRUE(back && back->visible());
  const double s = Vesk::contentScale();
  const auto a = back->localToGlobal({back->width() / 2, back->height() / 2});
  preview->scale = 1;
  compositor_.pointer({0, Phase::Began, a.x * s, a.y * s, true});
  compositor_.pointer({1, Phase::Began, a.x * s, (a.y + 600) * s, true});
  // The gap shrinks from 600 to 300, which halves the scale once. If the same move were handled
  // twice, once through the button and once through the document, the scale would be 0.25. No
  // frame runs before the check, so nothing springs back yet.
  compositor_.pointer({1, Phase::Moved, a.x * s, (a.y + 300) * s, true});
  EXPECT_NEAR(preview->scale, 0.5, 1e-9);
  compositor_.pointer({1, Phase::Ended, a.x * s, (a.y + 300) * s, true});
  compositor_.pointer({0, Phase::Ended, a.x * s, a.y * s, true});
}

TEST_F(PreviewTouchTest, LowDragOnThePartIndexDoesNotTurn) {
  Vesk::manager()->gotoScene("menu/part/index");
  for (int i = 0; i < 300 && Vesk::manager()->isTransition(); ++i) frames(1.0 / 60);
  ASSERT_EQ(Vesk::manager()->path(), "menu/part/index");
  ASSERT_EQ(Vesk::model().custom()->mode(), "temple");
  preview->rotationYV = 0;
  // The same move of 50 to the left is ignored at y = 1000 and turns the preview at y = 900, so
  // the limit on this screen lies between the two.
  move({at(600, 1000, 650, 1000)});
  EXPECT_DOUBLE_EQ(preview->rotationYV, 0);
  move({at(600, 900, 650, 900)});
  EXPECT_DOUBLE_EQ(preview->rotationYV, 10);
  preview->scale = 1;
  // The limit holds for the one-finger drag only: a pinch far below it still scales, here from 400
  // to 200 apart.
  move({at(400, 1500, 300, 1500), at(600, 1500, 700, 1500)});
  EXPECT_DOUBLE_EQ(preview->scale, 0.5);
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

class FrameLoopTest : public TermsGateTest {
 protected:
  void SetUp() override {
    runtime::services::StorageFile(services_.storage->applicationStorage() / "terms").write({{"accepted", true}});
    run2d();
    preview = Vesk::model().custom()->view3d();
    // count() gives a pointer to a running counter, so it is set up before any snapshot can be
    // queued and read again after each frame. Unlike the touch tests, this set-up leaves the
    // preview inactive.
    snapshots = count(*preview, "view3d_snapshot");
  }
  std::shared_ptr<models::custom::view3d::View3dModel> preview;
  int* snapshots = nullptr;
};

TEST_F(FrameLoopTest, NothingIsRenderedWithoutAnEnabledActivePreview) {
  frames(1.0 / 60);
  // The 3D layer is made only when there is something to draw: neither a missing active preview
  // nor a disabled one brings it up.
  EXPECT_EQ(app->layer3d(), nullptr);
  Vesk::model().setActive3dModel(preview);
  preview->enabled = false;
  frames(1.0 / 60);
  EXPECT_EQ(app->layer3d(), nullptr);
}

TEST_F(FrameLoopTest, EmptyGrabsGiveWhitePreviewsAndStillAnswer) {
  Vesk::model().setActive3dModel(preview);
  preview->enabled = true;
  // No model has been loaded, so both grabs stay white and trimGrab() finds nothing in them. The
  // snapshot event must come all the same, or whoever queued the snapshot would wait for ever.
  preview->queueSnapshot = true;
  frames(1.0 / 60);
  EXPECT_EQ(*snapshots, 1);
  ASSERT_TRUE(preview->snapshotA && preview->snapshotB);
  EXPECT_FALSE(VeskApp::trimGrab(*preview->snapshotA));
  EXPECT_FALSE(VeskApp::trimGrab(*preview->snapshotB));
  EXPECT_EQ(preview->snapshotB->width(), 800);
}

TEST_F(FrameLoopTest, QueuedSnapshotWaitsForTheDesignPreviewThenBothShareOneScale) {
  preview->load(std::make_shared<datas::custom::GlassesFrame>());
  // Loading takes some frames, so the loop waits for the 3D object, for at most 120 frames or 2 s.
  for (int i = 0; i < 120 && !preview->object3d(); ++i) frames(1.0 / 60);
  ASSERT_TRUE(preview->object3d()) << "the frame model did not load";
  preview->queueSnapshot = true;
  // Without an active preview the request is neither served nor dropped: the flag stays set and no
  // event is sent.
  frames(2.0 / 60);
  EXPECT_TRUE(preview->queueSnapshot);
  EXPECT_EQ(*snapshots, 0);

  Vesk::model().setActive3dModel(preview);
  preview->enabled = true;
  // The angles are kept because the mirrored view needs another pose; taking it must not leave the
  // user's preview turned.
  const double ry = preview->rotationY, rx = preview->rotationX;
  frames(1.0 / 60);
  EXPECT_FALSE(preview->queueSnapshot);
  EXPECT_EQ(*snapshots, 1);
  ASSERT_TRUE(preview->snapshotA && preview->snapshotB);
  EXPECT_EQ(preview->snapshotA->width(), 800);
  EXPECT_EQ(preview->snapshotA->height(), 334);
  ASSERT_NE(app->layer3d(), nullptr);
  // The frame fills 680 of the 800 pixels in A; the mirrored view in B comes out as wide.
  auto a = VeskApp::trimGrab(*preview->snapshotA);
  auto b = VeskApp::trimGrab(*preview->snapshotB);
  ASSERT_TRUE(a && b);
  // With A at 680 pixels, B may measure from 668 to 692.
  EXPECT_NEAR(a->width(), 680, 3);
  EXPECT_NEAR(b->width(), a->width(), 12);
  EXPECT_DOUBLE_EQ(preview->rotationY, ry);
  EXPECT_DOUBLE_EQ(preview->rotationX, rx);
}

}  // namespace
}  // namespace vesk::testing

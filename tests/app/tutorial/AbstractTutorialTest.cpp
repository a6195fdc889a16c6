// The overlay tutorial engine with a small script of its own: the flag, the stage and touch
// flags, the tap-or-timeout wait, the complete step and what runs after it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/core/display/tutorial/AbstractTutorial.h"
#include "app/events/VeskEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tweens.h"
#include "TutorialFixture.h"

namespace {

using vesk::Vesk;
using vesk::core::display::tutorial::AbstractTutorial;
using vesk::testing::near;

// A script built by the test: `steps` pushes onto the queue in init().
class ProbeTutorial : public AbstractTutorial {
 public:
  using Steps = std::function<void(ProbeTutorial&)>;
  // The key names the flag file: "probe" is read and written as tutorial_probe.
  ProbeTutorial(Steps steps, std::string key = "probe") : AbstractTutorial(std::move(key)), _steps(std::move(steps)) {}

  // The steps must be in the queue before execute() starts it. The queue is running by the time
  // start() returns, so a wait that stands first is already open and can be tapped without running
  // a frame.
  void init() override {
    AbstractTutorial::init();
    addCaption("probe");
    _steps(*this);
    execute();
  }
  // Counts a tap even while no wait is open, so a test can tell a tap that was lost from one that
  // did not arrive.
  void triggered() override { ++taps; }

  using AbstractTutorial::fadeCaption;
  using AbstractTutorial::pushCompleteCommand;
  using AbstractTutorial::pushFuncCommand;
  using AbstractTutorial::pushHideBlackCommand;
  using AbstractTutorial::pushOpening;
  using AbstractTutorial::pushShowBlackCommand;
  using AbstractTutorial::pushTweenCommand;
  using AbstractTutorial::pushWaitCommand;
  using AbstractTutorial::pushWaitTapOrTimeoutCommand;
  using AbstractTutorial::setSpot;
  using AbstractTutorial::spotTween;
  int taps = 0;

 private:
  Steps _steps;
};

class AbstractTutorialTest : public vesk::testing::TutorialFixture {
 protected:
  // Appends a probe and returns a weak handle: the stage is its only owner.
  std::weak_ptr<ProbeTutorial> start(ProbeTutorial::Steps steps, std::string key = "probe") {
    auto t = std::make_shared<ProbeTutorial>(std::move(steps), std::move(key));
    t->appendToStage();
    // The local owner ends here, so the caller's handle has already expired if appendToStage put
    // nothing on the stage.
    return t;
  }
  // Marks reached by the steps, in order.
  std::vector<std::string> marks;
  // Takes the name by value because the step runs after this call has returned.
  std::function<void()> mark(std::string name) {
    return [this, name] { marks.push_back(name); };
  }
};

TEST_F(AbstractTutorialTest, TheFlagCountsByThePresenceOfCompleted) {
  struct Case {
    const char* json;
    bool completed;
  };
  // The value of the key does not matter, so false counts as completed too. A missing file, an
  // empty object and text that is not JSON read as not completed.
  for (auto c : {Case{nullptr, false}, Case{"{}", false}, Case{R"({"completed":false})", true},
                 Case{R"({"completed":true})", true}, Case{"not json", false}}) {
    if (c.json)
      writeFlag("tutorial_probe", c.json);
    else
      std::filesystem::remove(flagPath("tutorial_probe"));
    ProbeTutorial t([](ProbeTutorial&) {});
    EXPECT_EQ(t.completed(), c.completed) << (c.json ? c.json : "missing");
  }
  // Constructing only reads: no file appears.
  std::filesystem::remove(flagPath("tutorial_probe"));
  ProbeTutorial reader([](ProbeTutorial&) {});
  EXPECT_FALSE(std::filesystem::exists(flagPath("tutorial_probe")));
}

TEST_F(AbstractTutorialTest, ACompletedTutorialChangesNothingWhenAppended) {
  writeFlag("tutorial_probe", R"({"completed":false})");
  int* touch = count(Vesk::model(), vesk::events::VeskEvent::UPDATE_TOUCH_ENABLED);
  const int before = stageChildren();
  auto weak = start([](ProbeTutorial&) {});
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(stageChildren(), before);
  EXPECT_FALSE(showing());
  EXPECT_EQ(*touch, 0);
}

TEST_F(AbstractTutorialTest, RunsOnTopDimsAndCompletesThenGivesTouchBack) {
  int* touch = count(Vesk::model(), vesk::events::VeskEvent::UPDATE_TOUCH_ENABLED);
  auto weak = start([this](ProbeTutorial& t) {
    t.pushOpening(0.4);
    t.pushFuncCommand(mark("shown"));
    t.pushWaitTapOrTimeoutCommand(2);
    t.pushHideBlackCommand();
    t.pushCompleteCommand();
  });
  ASSERT_FALSE(weak.expired());
  EXPECT_EQ(Vesk::stage()->getChildAt(stageChildren() - 1).get(), weak.lock().get());
  EXPECT_TRUE(showing());
  EXPECT_EQ(*touch, 1);
  // 60 frames are one second: the 0.4 s opening is over and the 2 s wait is still open, so the tap
  // below ends it and not the timeout.
  frames(60);
  ASSERT_EQ(marks, std::vector<std::string>{"shown"});
  // Dimmed below the status bar (white under a black layer at 0.8).
  EXPECT_TRUE(near(pixel(270, 600), 0x333333, 3));
  tap(270, 600);
  frames(40);
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(showing());
  // One event when touch was taken, one more when it was given back.
  EXPECT_EQ(*touch, 2);
  EXPECT_EQ(flag("tutorial_probe"), nlohmann::json::parse(R"({"completed":true})"));
  EXPECT_TRUE(near(pixel(270, 600), 0xFFFFFF, 1));
}

TEST_F(AbstractTutorialTest, ARectangleHoleStaysBrightWhileTheRestIsDimmed) {
  auto weak = start([](ProbeTutorial& t) {
    // The hole starts closed, with height 0 at y 400, and the tween opens it to y 300 to 500 over
    // the full width. The 5 s wait then holds the overlay still while the pixels are read.
    t.setSpot(0, 400, 540, 0);
    t.pushShowBlackCommand();
    t.pushTweenCommand(t.spotTween(0, 300, 540, 200));
    t.pushWaitTapOrTimeoutCommand(5);
    t.pushCompleteCommand();
  });
  frames(60);
  EXPECT_TRUE(near(pixel(100, 400), 0xFFFFFF, 1));
  // White under black at 0.8 leaves 255 * 0.2 = 51, which is 0x33 in each channel. The samples at
  // y 250 and 550 lie 50 px outside the hole, above and below.
  EXPECT_TRUE(near(pixel(100, 250), 0x333333, 3));
  EXPECT_TRUE(near(pixel(100, 550), 0x333333, 3));
  EXPECT_EQ(weak.lock()->spot().height, 200);
}

TEST_F(AbstractTutorialTest, ATapDuringAnAnimationIsLost) {
  auto weak = start([this](ProbeTutorial& t) {
    t.pushTweenCommand(t.fadeCaption(1, 1.0));
    t.pushWaitTapOrTimeoutCommand(3);
    t.pushFuncCommand(mark("after"));
    t.pushCompleteCommand();
  });
  frames(10);
  tap(270, 600);  // during the fade
  // The tap reached the tutorial, but with no wait open it ended nothing, and it is not kept for
  // the wait that opens later.
  EXPECT_EQ(weak.lock()->taps, 1);
  frames(70);  // the fade is over and the wait is open
  EXPECT_TRUE(marks.empty());
  // Still inside the 3 s timeout, so this tap is what ends the wait.
  tap(270, 600);
  frames(2);
  EXPECT_EQ(marks, std::vector<std::string>{"after"});
}

TEST_F(AbstractTutorialTest, ATimedOutWaitNeverEndsTheNextOne) {
  auto weak = start([this](ProbeTutorial& t) {
    t.pushWaitTapOrTimeoutCommand(0.5);
    t.pushFuncCommand(mark("first"));
    t.pushWaitTapOrTimeoutCommand(1.0);
    t.pushFuncCommand(mark("second"));
    // Holds back the complete step, so the overlay is still up while the marks are compared.
    t.pushWaitCommand(5);
    t.pushCompleteCommand();
  });
  frames(33);  // 0.55 s: the first timed out
  EXPECT_EQ(marks, std::vector<std::string>{"first"});
  EXPECT_TRUE(weak.lock()->hasPendingTimer());
  // The second wait opens at 0.5 s and ends at 1.5 s. Had its time run from the start of the
  // script, its mark would have come at 1.0 s.
  frames(54);  // 1.45 s: the second still waits its own second
  EXPECT_EQ(marks, std::vector<std::string>{"first"});
  frames(8);
  EXPECT_EQ(marks, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AbstractTutorialTest, ATappedWaitCancelsItsTimer) {
  auto weak = start([this](ProbeTutorial& t) {
    t.pushWaitTapOrTimeoutCommand(0.5);
    t.pushFuncCommand(mark("tapped"));
    t.pushWaitTapOrTimeoutCommand(2);
    t.pushFuncCommand(mark("timed"));
    t.pushCompleteCommand();
  });
  tap(270, 600);
  EXPECT_EQ(marks, std::vector<std::string>{"tapped"});
  frames(60);  // past the first timer's 0.5 s: it was cancelled and ends nothing
  EXPECT_EQ(marks, std::vector<std::string>{"tapped"});
  // 130 frames since the tap, past the 120 of the second wait, so its own timer ends it and the
  // complete step follows.
  frames(70);
  EXPECT_EQ(marks, (std::vector<std::string>{"tapped", "timed"}));
  EXPECT_TRUE(weak.expired());
}

TEST_F(AbstractTutorialTest, StepsAfterTheCompleteStepRunOnceTheOverlayIsGone) {
  // The steps capture the fixture and not `t`: the complete step lets the probe be destroyed, and
  // the steps behind it still run.
  auto weak = start([this](ProbeTutorial& t) {
    t.pushWaitCommand(0.1);
    t.pushCompleteCommand();
    t.pushFuncCommand(mark("after complete"));
    t.pushWaitCommand(0.2);  // an asynchronous step on a queue its tutorial no longer holds
    t.pushFuncCommand([] { AbstractTutorial::setCustomHeaderComplete(true); });
  });
  frames(8);
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(showing());
  // After 8 frames the 0.1 s wait is over and the mark is made, while the 0.2 s wait (12 frames)
  // still holds back the header flag. The 15 frames below take it past that.
  EXPECT_EQ(marks, std::vector<std::string>{"after complete"});
  EXPECT_FALSE(AbstractTutorial::customHeaderComplete());
  frames(15);
  EXPECT_TRUE(AbstractTutorial::customHeaderComplete());
  EXPECT_EQ(flag("tutorial_custom_header"), nlohmann::json::parse(R"({"completed":true})"));
}

TEST_F(AbstractTutorialTest, DisposeCancelsAPendingTimeout) {
  auto weak = start([this](ProbeTutorial& t) {
    t.pushWaitTapOrTimeoutCommand(0.5);
    t.pushFuncCommand(mark("never"));
  });
  ASSERT_TRUE(weak.lock()->hasPendingTimer());
  // The stage held the lasting reference. The temporary from lock() keeps the probe alive until
  // the call is done, and then it goes together with its timer.
  weak.lock()->removeFromParent();
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(showing());
  // Twice the 0.5 s timeout, so a timer left running would have reached the mark.
  frames(60);
  EXPECT_TRUE(marks.empty());
}

TEST_F(AbstractTutorialTest, TheHeaderFlagIsWrittenOnceAndReadFresh) {
  EXPECT_FALSE(AbstractTutorial::customHeaderComplete());
  // The extra key shows below whether the file was left alone or written anew.
  writeFlag("tutorial_custom_header", R"({"completed":false,"other":1})");
  EXPECT_TRUE(AbstractTutorial::customHeaderComplete()) << "never cached";
  const auto before = std::filesystem::last_write_time(flagPath("tutorial_custom_header"));
  // The key is present, so nothing is written: the content stays, false included, and so does the
  // write time.
  AbstractTutorial::setCustomHeaderComplete(true);
  EXPECT_EQ(flag("tutorial_custom_header"), nlohmann::json::parse(R"({"completed":false,"other":1})"));
  EXPECT_EQ(std::filesystem::last_write_time(flagPath("tutorial_custom_header")), before);
  std::filesystem::remove(flagPath("tutorial_custom_header"));
  // With the file gone the same call does write.
  AbstractTutorial::setCustomHeaderComplete(true);
  EXPECT_EQ(flag("tutorial_custom_header"), nlohmann::json::parse(R"({"completed":true})"));
}

TEST_F(AbstractTutorialTest, AFlagThatCannotBeWrittenStillLetsTheOverlayGo) {
  std::filesystem::create_directories(flagPath("tutorial_probe"));  // a folder where the file goes
  // Cleared so that the count below covers this run alone.
  log_.clear();
  auto weak = start([](ProbeTutorial& t) {
    t.pushWaitCommand(0.1);
    t.pushCompleteCommand();
  });
  frames(10);
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(showing());
  int lines = 0;
  for (const auto& line : log_) lines += line.find("tutorial_probe not written") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace

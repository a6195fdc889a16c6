// The press rule on a stage of its own: a touch belongs to the overlay that was up when its
// finger came down, for its moves and release too, and the next finger down is judged afresh.
#include <gtest/gtest.h>

#include <memory>

#include "app/Vesk.h"
#include "app/core/display/PressRule.h"
#include "app/models/GlobalModel.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

namespace {

using runtime::events::MouseEvent;
using runtime::events::TouchPhase;
using vesk::Vesk;
using vesk::core::display::PressRule;

class PressRuleTest : public ::testing::Test {
 protected:
  PressRuleTest() {
    Vesk::setStage(stage);
    // What a tool on the stage hears: each mouse event, with the rule's verdict on it.
    listener = runtime::events::makeListener([this](runtime::events::Event& e) {
      heard.push_back(e.type() + (PressRule::ignoresPrimary() ? std::string(":ignored") : std::string(":taken")));
    });
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
      stage->addEventListener(type, listener);
  }
  ~PressRuleTest() override { Vesk::reset(); }

  std::shared_ptr<runtime::display::Stage> stage = std::make_shared<runtime::display::Stage>(540, 960);
  runtime::events::Listener listener;
  std::vector<std::string> heard;
};

TEST_F(PressRuleTest, ATouchBegunUnderAnOverlayStaysItsAfterTheOverlayHasGone) {
  auto& model = Vesk::model();
  struct {
    const char* overlay;
    void (*show)(vesk::models::GlobalModel&, bool);
  } overlays[] = {
      {"alert", [](vesk::models::GlobalModel& m, bool on) { m.isAlertShowing = on; }},
      {"loading", [](vesk::models::GlobalModel& m, bool on) { m.setIsModalShowing(on, &m); }},
      {"tutorial", [](vesk::models::GlobalModel& m, bool on) { m.isTutorialShowing = on; }},
  };
  for (const auto& o : overlays) {
    SCOPED_TRACE(o.overlay);
    heard.clear();
    o.show(model, true);
    stage->pointer(0, TouchPhase::Began, 100, 500);
    o.show(model, false);  // gone while the finger is still down
    stage->pointer(0, TouchPhase::Moved, 200, 500);
    stage->pointer(0, TouchPhase::Ended, 300, 500);
    // The next touch, with nothing up, is the tools'; one begun before an overlay opens stays theirs.
    stage->pointer(0, TouchPhase::Began, 100, 500);
    o.show(model, true);
    stage->pointer(0, TouchPhase::Ended, 100, 500);
    o.show(model, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseDown:ignored", "mouseMove:ignored", "mouseUp:ignored",
                                                "mouseDown:taken", "mouseUp:taken"}));
  }
}

TEST_F(PressRuleTest, EachFingerIsJudgedByTheOverlaysUpAsItCameDown) {
  auto& model = Vesk::model();
  stage->pointer(1, TouchPhase::Began, 100, 500);
  model.isAlertShowing = true;
  stage->pointer(2, TouchPhase::Began, 300, 500);
  model.isAlertShowing = false;
  EXPECT_FALSE(PressRule::ignores(1));
  EXPECT_TRUE(PressRule::ignores(2));
  EXPECT_FALSE(PressRule::ignoresPrimary()) << "the first finger down is the primary one";
  stage->pointer(1, TouchPhase::Ended, 100, 500);
  stage->pointer(2, TouchPhase::Ended, 300, 500);
  EXPECT_TRUE(PressRule::ignores(2)) << "its release is still the overlay's";
}

}  // namespace

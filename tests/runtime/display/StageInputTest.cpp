/*
 * Feeds a Stage synthetic pointer and key calls and checks which objects hear which events, and in
 * what order. Listeners append to local logs or counters that are compared as soon as the calls
 * return, so the tests count on events being dispatched inside pointer() and key(). The id passed
 * to pointer() ties the phases of one finger together, which makes the sequence of calls the real
 * input of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Button.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"

using namespace runtime;
using events::TouchEvent;
using events::TouchPhase;

namespace {

// Writes each touch as its id and the first letter of its phase name, in the order of e.touches():
// finger 1 resting while finger 2 goes down gives "1s2b". This works only while the phase names
// used here differ in their first letter.
std::string phases(const TouchEvent& e) {
  std::string s;
  for (const auto& t : e.touches()) s += std::to_string(t.id) + events::toString(t.phase)[0];
  return s;
}

}  // namespace

TEST(StageInput, TwoFingerPhases) {
  display::Stage stage(400, 400);
  auto left = std::make_shared<display::Quad>(200, 400), right = std::make_shared<display::Quad>(200, 400);
  right->setX(200);
  stage.addChild(left);
  stage.addChild(right);
  std::vector<std::string> onLeft, onStage;
  left->addEventListener(TouchEvent::TOUCH, events::listenerFor<TouchEvent>([&](TouchEvent& e) {
                           onLeft.push_back(phases(e));
                         }));
  // The stage is an ancestor of both fingers' targets, yet hears every change once.
  stage.addEventListener(TouchEvent::TOUCH, events::listenerFor<TouchEvent>([&](TouchEvent& e) {
                           onStage.push_back(phases(e));
                         }));
  stage.pointer(1, TouchPhase::Began, 50, 50);
  stage.pointer(2, TouchPhase::Began, 300, 50);
  stage.pointer(2, TouchPhase::Moved, 320, 60);
  stage.pointer(1, TouchPhase::Moved, 60, 50);
  stage.pointer(1, TouchPhase::Ended, 60, 50);
  stage.pointer(2, TouchPhase::Moved, 150, 60);  // still belongs to the right quad
  stage.pointer(2, TouchPhase::Ended, 150, 60);
  // An event carries all current touches, so the left quad also learns of finger 2 while finger 1
  // is down on it. After "1e2s" finger 1 is gone, and the later changes of finger 2 reach the
  // stage alone, even though x 150 lies over the left quad.
  EXPECT_EQ(onLeft, (std::vector<std::string>{"1b", "1s2b", "1s2m", "1m2s", "1e2s"}));
  EXPECT_EQ(onStage, (std::vector<std::string>{"1b", "1s2b", "1s2m", "1m2s", "1e2s", "2m", "2e"}));
  // An ended finger is still listed in its own event and is dropped after it, which is why "2m"
  // follows "1e2s" without a 1.
  EXPECT_EQ(stage.touchCount(), 0);
}

TEST(StageInput, TouchHelpersAndMovement) {
  display::Stage stage(400, 400);
  auto holder = std::make_shared<display::Sprite>();
  auto q = std::make_shared<display::Quad>(100, 100);
  holder->addChild(q);
  holder->setScale(2);
  stage.addChild(holder);
  geom::Point movement;
  int moved = 0;
  holder->addEventListener(TouchEvent::TOUCH, events::listenerFor<TouchEvent>([&](TouchEvent& e) {
                             // getTouch() yields null when the event holds no touch in that phase,
                             // as for the press, so only the move is counted. The finger is on the
                             // quad, but asking for the holder finds it as well.
                             if (const events::Touch* t = e.getTouch(holder.get(), TouchPhase::Moved)) {
                               movement = t->getMovement(holder.get());
                               ++moved;
                             }
                           }));
  stage.pointer(0, TouchPhase::Began, 10, 10);
  stage.pointer(0, TouchPhase::Moved, 30, 50);
  EXPECT_EQ(moved, 1);
  // The finger goes 20 right and 40 down on the stage. Movement is measured in the holder's own
  // space, which is scaled by 2, so it comes out as 20 / 2 = 10 and 40 / 2 = 20.
  EXPECT_DOUBLE_EQ(movement.x, 10);
  EXPECT_DOUBLE_EQ(movement.y, 20);
}

TEST(StageInput, ClassicTouchAndMouseEvents) {
  display::Stage stage(400, 400);
  auto a = std::make_shared<display::Sprite>(), b = std::make_shared<display::Sprite>();
  // The drawn area is what gets hit: a spans x 0 to 100 and b spans x 200 to 300, so a pointer at
  // x 50 or 250 meets exactly one of them.
  a->graphics().beginFill(0);
  a->graphics().drawRect(0, 0, 100, 100);
  b->graphics().beginFill(0);
  b->graphics().drawRect(200, 0, 100, 100);
  stage.addChild(a);
  stage.addChild(b);
  std::vector<std::string> log;
  auto rec = [&](const std::string& who) {
    // The name is captured by value because the listener outlives the argument of rec(); the log
    // is shared by reference so that both sprites write into one order.
    return events::makeListener([&log, who](events::Event& e) { log.push_back(who + " " + e.type()); });
  };
  for (const char* t : {events::MouseEvent::MOUSE_DOWN, events::MouseEvent::MOUSE_UP, events::MouseEvent::CLICK,
                        TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END}) {
    a->addEventListener(t, rec("a"));
    b->addEventListener(t, rec("b"));
  }
  stage.pointer(0, TouchPhase::Began, 50, 50);
  stage.pointer(0, TouchPhase::Ended, 50, 50);
  // Each touch event precedes its mouse counterpart, and the click comes last, after the mouseUp.
  EXPECT_EQ(log, (std::vector<std::string>{"a touchBegin", "a mouseDown", "a touchEnd", "a mouseUp", "a click"}));
  log.clear();
  // Down on a, up on b: no click; the second finger makes no mouse events.
  stage.pointer(0, TouchPhase::Began, 50, 50);
  stage.pointer(1, TouchPhase::Began, 250, 50);
  stage.pointer(0, TouchPhase::Ended, 250, 50);
  stage.pointer(1, TouchPhase::Ended, 250, 50);
  // TOUCH stays with the object that was pressed, but touchEnd and mouseUp go to what lies under
  // the lift: finger 0 went down on a, and its end is logged by b.
  EXPECT_EQ(log, (std::vector<std::string>{"a touchBegin", "a mouseDown", "b touchBegin", "b touchEnd", "b mouseUp",
                                           "b touchEnd"}));
}

TEST(StageInput, TouchGateAndKeys) {
  display::Stage stage(400, 400);
  int touches = 0;
  stage.addEventListener(TouchEvent::TOUCH, events::makeListener([&](events::Event&) { ++touches; }));
  // The gate covers listeners on the stage itself, not just those on its children.
  stage.setTouchable(false);
  stage.pointer(0, TouchPhase::Began, 1, 1);
  stage.pointer(0, TouchPhase::Ended, 1, 1);
  EXPECT_EQ(touches, 0);
  stage.setTouchable(true);
  stage.pointer(0, TouchPhase::Began, 1, 1);
  EXPECT_EQ(touches, 1);

  auto focus = std::make_shared<display::Sprite>();
  stage.addChild(focus);
  std::vector<unsigned> keys;
  stage.addEventListener(events::KeyboardEvent::KEY_DOWN,
                         events::listenerFor<events::KeyboardEvent>([&](events::KeyboardEvent& e) {
                           keys.push_back(e.keyCode());
                           e.preventDefault();
                         }));
  // No focus has been set yet, and the key still reaches the stage's listener.
  stage.key(events::Keyboard::BACK, true);
  stage.setFocus(focus);
  stage.key(32, true);  // from the focused object, bubbling to the stage
  EXPECT_EQ(keys, (std::vector<unsigned>{events::Keyboard::BACK, 32u}));
}

TEST(StageInput, ButtonTriggersOnReleaseOverIt) {
  display::Stage stage(400, 400);
  auto button = std::make_shared<display::Button>(display::Texture::fromColor(100, 50, 0xFFFF0000));
  button->setPosition(100, 100);
  stage.addChild(button);
  int triggered = 0;
  button->addEventListener(events::Event::TRIGGERED, events::makeListener([&](events::Event&) { ++triggered; }));
  stage.pointer(0, TouchPhase::Began, 150, 120);
  EXPECT_TRUE(button->isDown());
  // The pressed look shows on the contents, which shrink to 0.9.
  EXPECT_DOUBLE_EQ(button->contents()->scaleX(), 0.9);
  stage.pointer(0, TouchPhase::Ended, 150, 120);
  EXPECT_EQ(triggered, 1);
  EXPECT_FALSE(button->isDown());
  // Slid far off before the release: no trigger.
  stage.pointer(0, TouchPhase::Began, 150, 120);
  // The button spans x 100 to 200 and y 100 to 150, so (390, 390) is 190 beyond its right edge and
  // 240 below its bottom.
  stage.pointer(0, TouchPhase::Moved, 390, 390);
  stage.pointer(0, TouchPhase::Ended, 390, 390);
  EXPECT_EQ(triggered, 1);
}

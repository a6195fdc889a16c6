#include "app/core/display/PressRule.h"

#include <map>
#include <set>

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "runtime/display/Stage.h"

namespace vesk::core::display {

namespace {
struct State {
  // Kept after the finger lifts: its release is heard after the change was observed.
  std::map<int, bool> overlayTouch;
  std::set<int> down;
  int primary = -1;
};

State& state() {
  static State s;
  return s;
}

void pointerChanged(int id, runtime::events::TouchPhase phase) {
  auto& s = state();
  if (phase == runtime::events::TouchPhase::Began) {
    // The stage's primary pointer: the first finger down while no other is.
    if (s.down.empty()) s.primary = id;
    s.down.insert(id);
    s.overlayTouch[id] = PressRule::overlayUp();
  } else if (phase == runtime::events::TouchPhase::Ended) {
    s.down.erase(id);
  }
}
}  // namespace

void PressRule::observe(runtime::display::Stage& stage) {
  reset();
  stage.setPointerObserver(pointerChanged);
}

void PressRule::reset() { state() = State{}; }

bool PressRule::overlayUp() {
  auto& model = Vesk::model();
  return model.isAlertShowing || model.isModalShowing() || model.isTutorialShowing;
}

bool PressRule::ignores(int touchId) {
  const auto& s = state();
  auto it = s.overlayTouch.find(touchId);
  return it == s.overlayTouch.end() ? overlayUp() : it->second;
}

bool PressRule::ignoresPrimary() { return ignores(state().primary); }

}  // namespace vesk::core::display

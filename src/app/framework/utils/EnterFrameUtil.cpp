/*
 * Runs registered functions once per frame from one process-wide registry. init must come first,
 * as adding, querying and removing functions throw without it. Adding a function turns listening
 * on, removing the last turns it off, and the stage's ENTER_FRAME event leads to tick. A cursor
 * shared by tick and the removal methods lets functions be removed while a tick is running.
 */
#include "app/framework/utils/EnterFrameUtil.h"

#include <algorithm>

#include "app/framework/utils/ArgumentError.h"
#include "app/framework/utils/Error.h"
#include "runtime/display/Stage.h"

namespace vesk::framework::utils {

namespace {
struct Registry {
  bool inited = false;
  bool listening = false;
  double frameRate = 60;
  std::vector<FrameFunction> functions;
  // Index of the function being run, or -1 outside a tick.
  long cursor = -1;
  std::weak_ptr<runtime::display::Stage> stage;
  runtime::events::Listener frameListener;
};

Registry& registry() {
  static Registry r;
  return r;
}

Registry& checked() {
  auto& r = registry();
  if (!r.inited) throw Error();
  return r;
}

// The frame listener is on the stage exactly while some function is registered.
void setListening(Registry& r, bool on) {
  // Set even without a stage, so after init with a frame rate alone a direct call of tick still
  // runs the functions.
  r.listening = on;
  auto stage = r.stage.lock();
  if (!stage) return;
  if (!r.frameListener) r.frameListener = runtime::events::makeListener([](runtime::events::Event&) { EnterFrameUtil::tick(); });
  if (on) {
    stage->addEventListener(runtime::events::Event::ENTER_FRAME, r.frameListener);
  } else {
    stage->removeEventListener(runtime::events::Event::ENTER_FRAME, r.frameListener);
  }
}

void reset(Registry& r, double frameRate, const std::shared_ptr<runtime::display::Stage>& stage) {
  // Must come before the stage is replaced, since the listener has to leave the old one.
  setListening(r, false);
  r.inited = true;
  r.frameRate = frameRate;
  r.functions.clear();
  r.cursor = -1;
  r.stage = stage;
}
}  // namespace

void EnterFrameUtil::init(const std::shared_ptr<runtime::display::Stage>& stage) {
  if (!stage) throw ArgumentError("パラメータ stage が無効です。");
  reset(registry(), stage->frameRate(), stage);
}

void EnterFrameUtil::init(double frameRate) { reset(registry(), frameRate, nullptr); }

std::shared_ptr<runtime::display::Stage> EnterFrameUtil::stage() { return registry().stage.lock(); }

// These getters skip the init check; before init the frame rate reads 60.
bool EnterFrameUtil::inited() { return registry().inited; }
double EnterFrameUtil::frameRate() { return registry().frameRate; }
std::size_t EnterFrameUtil::length() { return registry().functions.size(); }
bool EnterFrameUtil::listening() { return registry().listening; }

void EnterFrameUtil::addEnterFrameFunction(const FrameFunction& func) {
  auto& r = checked();
  if (!func) return;
  // A function already present is not added twice. One added during a tick goes to the end and
  // still runs in that tick, because the loop reads the size anew.
  if (std::find(r.functions.begin(), r.functions.end(), func) == r.functions.end()) r.functions.push_back(func);
  if (!r.listening) setListening(r, true);
}

bool EnterFrameUtil::hasEnterFrameFunction(const FrameFunction& func) {
  auto& r = checked();
  return std::find(r.functions.begin(), r.functions.end(), func) != r.functions.end();
}

void EnterFrameUtil::removeEnterFrameFunction(const FrameFunction& func) {
  auto& r = checked();
  // Backwards, so an erase does not shift the entries still to be checked.
  for (long i = static_cast<long>(r.functions.size()) - 1; i >= 0; --i) {
    if (r.functions[static_cast<std::size_t>(i)] != func) continue;
    // With the cursor at 2, removing entry 1 lowers it to 1; the loop then steps to 2, where the
    // former entry 3 now is.
    r.functions.erase(r.functions.begin() + i);
    // Keeps a running tick aligned: the next function is not skipped.
    if (r.cursor >= 0 && i <= r.cursor) --r.cursor;
  }
  if (r.functions.empty() && r.listening) setListening(r, false);
}

void EnterFrameUtil::removeEnterFrameFunctionAll() {
  auto& r = checked();
  r.functions.clear();
  if (r.listening) setListening(r, false);
  // The running loop steps this to 0 and ends on the empty list, or runs whatever was added after
  // the clearing.
  if (r.cursor >= 0) r.cursor = -1;
}

void EnterFrameUtil::tick() {
  auto& r = registry();
  if (!r.inited || !r.listening) return;
  // A destructor, so the cursor also returns to -1 when a function throws.
  struct CursorReset {
    ~CursorReset() { registry().cursor = -1; }
  } reset;
  for (r.cursor = 0; r.cursor >= 0 && static_cast<std::size_t>(r.cursor) < r.functions.size(); ++r.cursor) {
    // A copy, because the function may remove itself from the list while it runs.
    FrameFunction f = r.functions[static_cast<std::size_t>(r.cursor)];
    if (f && *f) (*f)();
  }
}

}  // namespace vesk::framework::utils

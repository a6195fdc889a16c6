/*
 * Counts calls from the frame-function registry and completes when the planned number is reached.
 * execute() registers one frame function, onFrame() counts, and complete() unregisters it.
 */
#include "app/framework/command/Wait.h"

#include <cmath>
#include <sstream>

#include "runtime/core/Log.h"
#include "app/framework/utils/Error.h"

namespace vesk::framework::command {

Wait::Wait(double seconds) : _seconds(seconds) {
  if (!utils::EnterFrameUtil::inited()) {
    throw utils::Error(
        "EnterFrameUtil の初期化が行われていません。　EnterFrameUtil の初期化を行うには の初期化が行われていません。　"
        "EnterFrameUtil.init(stage:Stage) メソッドを実行します。");
  }
  // Rounded up: at 30 frames per second, 0.05 seconds give 1.5 and so 2 frames. Zero seconds give
  // 0 frames, yet completion still waits for the first frame call.
  _frames = static_cast<int>(std::ceil(utils::EnterFrameUtil::frameRate() * seconds));
}

Wait::~Wait() {
  // A wait dropped before its end leaves nothing behind in the registry.
  if (_frameFunction && utils::EnterFrameUtil::inited() && utils::EnterFrameUtil::hasEnterFrameFunction(_frameFunction)) {
    utils::EnterFrameUtil::removeEnterFrameFunction(_frameFunction);
  }
}

void Wait::execute() {
  Command::execute();
  _counter = 0;
  // Made once and kept, so that complete() and the destructor remove the same function that was
  // added.
  if (!_frameFunction) {
    std::weak_ptr<Command> weak = weak_from_this();
    const bool owned = !weak.expired();
    Wait* raw = this;
    _frameFunction = utils::makeFrameFunction([weak, owned, raw]() {
      std::shared_ptr<Command> keep;
      if (owned && !(keep = weak.lock())) return;
      raw->onFrame();
    });
  }
  utils::EnterFrameUtil::addEnterFrameFunction(_frameFunction);
}

void Wait::onFrame() {
  ++_counter;
  if (_counter < _frames) return;
  std::ostringstream line;
  line << "[Wait] ";
  if (_frames == 0) {
    line << "Infinity";
  } else {
    line << static_cast<double>(_counter) / _frames;
  }
  runtime::core::Log::debug(line.str());
  complete();
}

// Unregisters before the listeners run, so a listener that executes the wait again keeps its new
// registration. Calling this early also ends the counting.
void Wait::complete() {
  if (_frameFunction) utils::EnterFrameUtil::removeEnterFrameFunction(_frameFunction);
  Command::complete();
}

}  // namespace vesk::framework::command

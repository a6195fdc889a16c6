/*
 * Wraps the main loop's timeouts: start() keeps the id of the task it sets, and a nonzero id_
 * marks a pending one until stop() or the task itself clears it.
 */
#include "runtime/services/OneShotTimer.h"

#include <stdexcept>
#include <string>

namespace runtime::services {

namespace {
double checkedDelay(double delayMs) {
  // The negated comparison refuses NaN as well, since NaN >= 0 is false.
  if (!(delayMs >= 0)) throw std::invalid_argument("OneShotTimer: delayMs must be 0 or more: " + std::to_string(delayMs));
  return delayMs;
}
}  // namespace

OneShotTimer::OneShotTimer(double delayMs, Callback callback)
    : OneShotTimer(core::MainLoop::current(), delayMs, std::move(callback)) {}

OneShotTimer::OneShotTimer(core::MainLoop& loop, double delayMs, Callback callback)
    : loop_(loop), delayMs_(checkedDelay(delayMs)), callback_(std::move(callback)) {
  if (!callback_) throw std::invalid_argument("OneShotTimer: callback is empty");
}

OneShotTimer::~OneShotTimer() { stop(); }

void OneShotTimer::start() {
  stop();
  // The loop drops the task when cancelled, so `this` is alive whenever it runs.
  id_ = loop_.setTimeout(delayMs_, [this] {
    // Cleared before the callback runs, so running() is already false there and a start() made
    // inside it keeps its new id.
    id_ = 0;
    Callback cb = callback_;  // the callback may destroy this timer
    cb();
  });
}

void OneShotTimer::stop() {
  if (id_ == 0) return;
  loop_.cancel(id_);
  id_ = 0;
}

// A timeout already pending keeps its old delay; the new one counts from the next start().
void OneShotTimer::setDelay(double delayMs) { delayMs_ = checkedDelay(delayMs); }

core::MainLoop::TimerId OneShotTimer::after(double delayMs, Callback callback) {
  if (!callback) throw std::invalid_argument("OneShotTimer::after: callback is empty");
  return core::MainLoop::current().setTimeout(checkedDelay(delayMs), std::move(callback));
}

void OneShotTimer::cancel(core::MainLoop::TimerId id) { core::MainLoop::current().cancel(id); }

}  // namespace runtime::services

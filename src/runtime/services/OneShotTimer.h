#pragma once

#include <functional>

#include "runtime/core/MainLoop.h"

namespace runtime::services {

// A timer that runs its callback once, delayMs after start(), from the main loop. stop()
// (or destroying the timer) before it fires means it never fires; start() while running
// starts the delay again. The callback may destroy the timer.
class OneShotTimer {
 public:
  using Callback = std::function<void()>;

  OneShotTimer(double delayMs, Callback callback);
  OneShotTimer(core::MainLoop& loop, double delayMs, Callback callback);
  ~OneShotTimer();
  OneShotTimer(const OneShotTimer&) = delete;
  OneShotTimer& operator=(const OneShotTimer&) = delete;

  void start();
  void stop();
  bool running() const { return id_ != 0; }
  double delay() const { return delayMs_; }
  void setDelay(double delayMs);

  // Fire-and-forget form: runs callback once after delayMs; returns the loop's id for cancel().
  static core::MainLoop::TimerId after(double delayMs, Callback callback);
  static void cancel(core::MainLoop::TimerId id);

 private:
  core::MainLoop& loop_;
  double delayMs_;
  Callback callback_;
  core::MainLoop::TimerId id_ = 0;
};

}  // namespace runtime::services

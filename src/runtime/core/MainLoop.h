#pragma once

#include <cstdint>
#include <functional>

namespace runtime::core {

// The one thread's event loop as the app and the services see it: posted tasks and one-shot
// timers, always run later from the loop, never inside the call that scheduled them.
// The GTK host runs it on GLib; the headless host and tests on a virtual clock.
class MainLoop {
 public:
  using Task = std::function<void()>;
  using TimerId = std::uint64_t;

  virtual ~MainLoop() = default;

  // Runs task on the loop as soon as possible, after the current call returns.
  virtual void post(Task task) = 0;
  // Runs task once after delayMs milliseconds; returns an id for cancel. Ids are never 0.
  virtual TimerId setTimeout(double delayMs, Task task) = 0;
  // A cancelled or already-fired timer is ignored.
  virtual void cancel(TimerId id) = 0;
  // Milliseconds since the loop started, on the loop's own clock.
  virtual double now() const = 0;
  // Work outside the loop (a network request) whose answer will be posted: a loop on a
  // virtual clock may wait for it so that a headless run sees answers at a fixed frame.
  virtual void beginOutsideWork() {}
  virtual void endOutsideWork() {}

  // The loop of this run, set by the host before the app starts.
  static MainLoop& current();
  static bool hasCurrent();
  static void setCurrent(MainLoop* loop);
};

}  // namespace runtime::core

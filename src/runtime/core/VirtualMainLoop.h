#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "runtime/core/MainLoop.h"

namespace runtime::core {

// A main loop on a virtual clock: time moves only when advance() is called, so the headless
// host and tests run timers and posted tasks exactly. post() may be called from any thread
// (a worker handing back a result); everything runs on the thread that calls advance().
class VirtualMainLoop : public MainLoop {
 public:
  void post(Task task) override;
  TimerId setTimeout(double delayMs, Task task) override;
  void cancel(TimerId id) override;
  double now() const override { return now_; }
  void beginOutsideWork() override;
  void endOutsideWork() override;
  // On: advance() first waits (in real time, at most a few seconds) while outside work is
  // under way and nothing has been posted, so its answer lands on this frame. Off by default.
  void setWaitsForOutsideWork(bool waits) { waitsForOutsideWork_ = waits; }

  // Runs posted tasks, then moves the clock forward by ms, firing due timers in time order
  // (ties in the order they were set) and the tasks they post.
  void advance(double ms);
  // Runs posted tasks and timers due now, without moving the clock.
  void runPending() { advance(0); }
  bool idle() const;

 private:
  void drainPosted();

  double now_ = 0;
  TimerId nextId_ = 1;
  // (due time, id) -> task; ids grow, so ties keep their setting order.
  std::map<std::pair<double, TimerId>, Task> timers_;
  std::map<TimerId, double> dueById_;
  mutable std::mutex postedMutex_;
  std::vector<Task> posted_;
  std::condition_variable postedChanged_;
  int outsideWork_ = 0;
  bool waitsForOutsideWork_ = false;
};

}  // namespace runtime::core

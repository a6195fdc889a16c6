/*
 * Runs posted tasks and timers from advance(), which drains the posts, then fires due timers one
 * by one, draining again after each. The mutex covers only the posted list and the outside-work
 * count; timers and the clock have no lock and belong to the advancing thread.
 */
#include "runtime/core/VirtualMainLoop.h"

#include <chrono>

#include "runtime/core/Guard.h"

namespace runtime::core {

void VirtualMainLoop::post(Task task) {
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
  }
  postedChanged_.notify_all();
}

void VirtualMainLoop::beginOutsideWork() {
  std::lock_guard lock(postedMutex_);
  ++outsideWork_;
}

void VirtualMainLoop::endOutsideWork() {
  {
    std::lock_guard lock(postedMutex_);
    if (outsideWork_ > 0) --outsideWork_;
  }
  postedChanged_.notify_all();
}

MainLoop::TimerId VirtualMainLoop::setTimeout(double delayMs, Task task) {
  TimerId id = nextId_++;
  double due = now_ + (delayMs > 0 ? delayMs : 0);
  timers_.emplace(std::make_pair(due, id), std::move(task));
  dueById_[id] = due;
  return id;
}

void VirtualMainLoop::cancel(TimerId id) {
  auto it = dueById_.find(id);
  if (it == dueById_.end()) return;
  timers_.erase({it->second, id});
  dueById_.erase(it);
}

void VirtualMainLoop::drainPosted() {
  // Tasks posted while draining run in the same pass, in order.
  for (;;) {
    std::vector<Task> batch;
    {
      std::lock_guard lock(postedMutex_);
      // Taken out under the lock but run without it, so a task can itself call post().
      batch.swap(posted_);
    }
    if (batch.empty()) return;
    for (auto& t : batch) guard("posted task", t);
  }
}

void VirtualMainLoop::advance(double ms) {
  const double target = now_ + (ms > 0 ? ms : 0);
  if (waitsForOutsideWork_) {
    // Bounded, so a peer that never answers slows a run down but cannot stop it.
    std::unique_lock lock(postedMutex_);
    postedChanged_.wait_for(lock, std::chrono::seconds(5), [this] { return outsideWork_ == 0 || !posted_.empty(); });
  }
  drainPosted();
  // The clock stops at each due time: in advance(10) from 0, a timer due at 4 that sets one of 3
  // ms gets it fired at 7, before the clock reaches 10.
  while (!timers_.empty() && timers_.begin()->first.first <= target) {
    auto node = timers_.extract(timers_.begin());
    // Dropped before the task runs, so cancelling its own id does nothing.
    dueById_.erase(node.key().second);
    if (node.key().first > now_) now_ = node.key().first;
    guard("timer", node.mapped());
    drainPosted();
  }
  now_ = target;
}

bool VirtualMainLoop::idle() const {
  std::lock_guard lock(postedMutex_);
  return posted_.empty() && timers_.empty();
}

}  // namespace runtime::core

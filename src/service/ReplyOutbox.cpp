/*
 * Holds status events in a queue and delivers them to the listeners from main loop timers.
 * enqueue() gives each event a due time no earlier than the previous one's and sets a timer;
 * wake() then delivers from the head whatever is due.
 */
#include "service/ReplyOutbox.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Guard.h"

namespace service {

using runtime::core::MainLoop;

ReplyOutbox::~ReplyOutbox() {
  // Timer ids mean something only to the loop that issued them, so they are cancelled only if that
  // loop is still the current one; loop_ is compared, not dereferenced, until then.
  if (loop_ && MainLoop::hasCurrent() && &MainLoop::current() == loop_)
    for (auto id : timers_) loop_->cancel(id);
}

void ReplyOutbox::enqueue(StatusEvent event, double delayMs) {
  MainLoop& loop = MainLoop::current();
  if (loop_ && loop_ != &loop) {
    // The host replaced its loop: what was queued on the old one is delivered by the new one.
    timers_.clear();
    // Due times of the old loop must not hold back events queued on the new one.
    lastDue_ = 0;
    for (auto& p : queue_) p.due = loop.now();
  }
  // Has to be worked out before loop_ is overwritten; on the first enqueue the queue is empty, so
  // it is false.
  const bool moved = loop_ != &loop && !queue_.empty();
  loop_ = &loop;
  // With now at 1000, an event delayed by 500 is due at 1500, and one queued next without delay
  // also gets 1500, not 1000.
  const double due = std::max(loop.now() + std::max(0.0, delayMs), lastDue_);
  lastDue_ = due;
  queue_.push_back({due, std::move(event)});
  if (moved) schedule(0);
  schedule(due - loop.now());
}

void ReplyOutbox::schedule(double delayMs) {
  std::weak_ptr<ReplyOutbox> weak = weak_from_this();
  // The id is known only once setTimeout returns, so the callback reads it through this shared
  // cell.
  auto id = std::make_shared<MainLoop::TimerId>(0);
  *id = loop_->setTimeout(std::max(0.0, delayMs), [weak, id] {
    if (auto self = weak.lock()) self->wake(*id);
  });
  timers_.insert(*id);
}

void ReplyOutbox::wake(MainLoop::TimerId id) {
  timers_.erase(id);
  // A listener may release the last outside reference to the outbox; this one keeps it alive until
  // the loop ends.
  auto keepAlive = shared_from_this();
  while (!queue_.empty() && queue_.front().due <= loop_->now()) {
    // The event leaves the queue before delivery, so a listener that queues more or reads
    // pending() finds it consistent.
    StatusEvent event = std::move(queue_.front().event);
    queue_.pop_front();
    deliver(event);
  }
  // A timer that fired a little early: try again when the head is due.
  if (!queue_.empty() && timers_.empty()) schedule(queue_.front().due - loop_->now());
}

void ReplyOutbox::deliver(const StatusEvent& event) {
  // Iterating over a copy lets listeners add or remove themselves; one removed during delivery
  // still gets this event.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) {
    runtime::core::guard("order service status event", [&] { (*listener)(event); });
  }
}

void ReplyOutbox::addListener(const OrderServiceExtension::StatusListener& listener) {
  // deliver() dereferences the pointer and calls the function, so neither may be empty.
  if (!listener || !*listener) throw std::invalid_argument("addStatusListener: listener is empty");
  if (!hasListener(listener)) listeners_.push_back(listener);
}

void ReplyOutbox::removeListener(const OrderServiceExtension::StatusListener& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

bool ReplyOutbox::hasListener(const OrderServiceExtension::StatusListener& listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

}  // namespace service

#pragma once

#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "runtime/core/MainLoop.h"
#include "service/OrderServiceExtension.h"

namespace service {

// Queued status events, delivered from the main loop in the order they were queued: a reply
// never overtakes an earlier one, even when the earlier one was delayed.
class ReplyOutbox : public std::enable_shared_from_this<ReplyOutbox> {
 public:
  ~ReplyOutbox();

  void enqueue(StatusEvent event, double delayMs);
  std::size_t pending() const { return queue_.size(); }

  void addListener(const OrderServiceExtension::StatusListener& listener);
  void removeListener(const OrderServiceExtension::StatusListener& listener);
  bool hasListener(const OrderServiceExtension::StatusListener& listener) const;

 private:
  struct Pending {
    double due;
    StatusEvent event;
  };
  void wake(runtime::core::MainLoop::TimerId id);
  void schedule(double delayMs);
  void deliver(const StatusEvent& event);

  runtime::core::MainLoop* loop_ = nullptr;
  std::deque<Pending> queue_;
  std::set<runtime::core::MainLoop::TimerId> timers_;
  double lastDue_ = 0;
  std::vector<OrderServiceExtension::StatusListener> listeners_;
};

}  // namespace service

#pragma once

#include <map>
#include <memory>

#include "runtime/core/MainLoop.h"

namespace runtime::core {

// The main loop on GLib's default context, as the GTK host runs it. post() is thread safe.
class GLibMainLoop : public MainLoop {
 public:
  GLibMainLoop();
  ~GLibMainLoop() override;

  void post(Task task) override;
  TimerId setTimeout(double delayMs, Task task) override;
  void cancel(TimerId id) override;
  double now() const override;

 private:
  struct Timer;
  static int fire(void* data);

  long long startUs_;
  TimerId nextId_ = 1;
  std::map<TimerId, unsigned> sources_;
};

}  // namespace runtime::core

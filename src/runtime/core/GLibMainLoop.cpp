/*
 * Queues tasks and one-shot timers as GLib sources, with each task copied to the heap and freed by
 * the source's destroy callback. sources_ maps a timer's id to its GLib source from setTimeout
 * until it fires, is cancelled or the loop is destroyed.
 */
#include "runtime/core/GLibMainLoop.h"

#include <glib.h>

#include "runtime/core/Guard.h"

namespace runtime::core {

struct GLibMainLoop::Timer {
  GLibMainLoop* loop;
  TimerId id;
  Task task;
};

GLibMainLoop::GLibMainLoop() : startUs_(g_get_monotonic_time()) {}

GLibMainLoop::~GLibMainLoop() {
  for (auto& [id, source] : sources_) g_source_remove(source);
}

void GLibMainLoop::post(Task task) {
  auto* heap = new Task(std::move(task));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        guard("posted task", *static_cast<Task*>(data));
        return G_SOURCE_REMOVE;
      },
      heap, [](gpointer data) { delete static_cast<Task*>(data); });
}

int GLibMainLoop::fire(void* data) {
  auto* timer = static_cast<Timer*>(data);
  // Forgotten before the task runs, so a task that cancels its own id finds nothing to remove.
  timer->loop->sources_.erase(timer->id);
  guard("timer", timer->task);
  return G_SOURCE_REMOVE;
}

MainLoop::TimerId GLibMainLoop::setTimeout(double delayMs, Task task) {
  TimerId id = nextId_++;
  auto* timer = new Timer{this, id, std::move(task)};
  // Fractions are cut, so 16.7 waits 16 ms; zero, negative or NaN delays become 0.
  unsigned source = g_timeout_add_full(G_PRIORITY_DEFAULT, delayMs > 0 ? static_cast<guint>(delayMs) : 0,
                                       &GLibMainLoop::fire, timer,
                                       [](gpointer data) { delete static_cast<Timer*>(data); });
  sources_[id] = source;
  return id;
}

void GLibMainLoop::cancel(TimerId id) {
  auto it = sources_.find(id);
  if (it == sources_.end()) return;
  g_source_remove(it->second);
  sources_.erase(it);
}

double GLibMainLoop::now() const { return (g_get_monotonic_time() - startUs_) / 1000.0; }

}  // namespace runtime::core

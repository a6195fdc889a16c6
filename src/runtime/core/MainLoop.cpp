/*
 * Holds the run's loop as a plain pointer that it does not own; setting null makes current() throw
 * again.
 */
#include "runtime/core/MainLoop.h"

#include <stdexcept>

namespace runtime::core {

namespace {
MainLoop* g_current = nullptr;
}

MainLoop& MainLoop::current() {
  if (!g_current) throw std::logic_error("MainLoop::current: no main loop has been set");
  return *g_current;
}

bool MainLoop::hasCurrent() { return g_current != nullptr; }

void MainLoop::setCurrent(MainLoop* loop) { g_current = loop; }

}  // namespace runtime::core

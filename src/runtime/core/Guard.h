#pragma once

#include <exception>
#include <string>
#include <utility>

#include "runtime/core/Log.h"

namespace runtime::core {

// Runs one entry into the app (tick, input, timer, callback) so that an exception that
// reaches it is logged and swallowed: one fault never ends the run. Returns false on a fault.
template <typename F>
bool guard(const char* where, F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (const std::exception& e) {
    Log::error(std::string("uncaught error in ") + where + ": " + e.what());
  } catch (...) {
    Log::error(std::string("uncaught error in ") + where);
  }
  return false;
}

}  // namespace runtime::core

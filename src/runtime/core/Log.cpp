/*
 * Filters log lines by level and hands them to the installed sink, or to stderr without one. The
 * sink and the level are function-local statics, built on first use, and one mutex guards both.
 */
#include "runtime/core/Log.h"

#include <cstdio>
#include <mutex>

namespace runtime::core {

namespace {
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}
Log::Sink& currentSink() {
  static Log::Sink sink;
  return sink;
}
Log::Level& minimumLevel() {
  static Log::Level level = Log::Level::Info;
  return level;
}
const char* levelName(Log::Level level) {
  switch (level) {
    case Log::Level::Debug: return "debug";
    case Log::Level::Info: return "info";
    case Log::Level::Warn: return "warn";
    case Log::Level::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::write(Level level, std::string_view line) {
  std::lock_guard lock(logMutex());
  if (level < minimumLevel()) return;
  if (currentSink()) {
    // Runs with the mutex held, so sink calls never overlap, and a sink must not call Log itself.
    currentSink()(level, line);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard lock(logMutex());
  Sink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

void Log::setMinimumLevel(Level level) {
  std::lock_guard lock(logMutex());
  minimumLevel() = level;
}

}  // namespace runtime::core

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace runtime::core {

// The one logger of the run. Lines go to stderr unless a sink is installed (tests capture them).
// Callers never pass secrets or personal data.
class Log {
 public:
  enum class Level { Debug, Info, Warn, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void debug(std::string_view line) { write(Level::Debug, line); }
  static void info(std::string_view line) { write(Level::Info, line); }
  static void warn(std::string_view line) { write(Level::Warn, line); }
  static void error(std::string_view line) { write(Level::Error, line); }
  static void write(Level level, std::string_view line);

  // Replaces the sink; an empty one restores stderr. Returns the previous sink.
  static Sink setSink(Sink sink);
  static void setMinimumLevel(Level level);
};

}  // namespace runtime::core

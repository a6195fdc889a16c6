#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace runtime::core {

// ISO 8601 date-times: written as UTC "2026-01-31T09:00:00Z", read with a "Z"
// or a numeric offset, with or without fractional seconds.
class IsoTime {
 public:
  // Milliseconds: the system clock's nanoseconds end in 2262, and far-off window ends are common.
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;
  static TimePoint fromClock(std::chrono::system_clock::time_point time) {
    return std::chrono::floor<std::chrono::milliseconds>(time);
  }
  static std::optional<TimePoint> parse(const std::string& text);
  static std::string format(TimePoint time);
};

}  // namespace runtime::core

/*
 * Converts between ISO 8601 text and millisecond time points through the date library.
 */
#include "runtime/core/IsoTime.h"

// date.h reads fractional seconds through a variable GCC 12 cannot prove is set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <date/date.h>

#include <sstream>

namespace runtime::core {

std::optional<IsoTime::TimePoint> IsoTime::parse(const std::string& text) {
  using namespace std::chrono;
  // Each format gets a fresh stream; text without a zone matches only the last and is read as UTC.
  for (const char* fmt : {"%FT%T%Ez", "%FT%TZ", "%FT%T"}) {
    std::istringstream in(text);
    sys_time<milliseconds> tp{};
    in >> date::parse(fmt, tp);
    if (!in.fail()) {
      // Sets eof when nothing is left, so trailing characters reject the match.
      in.peek();
      if (in.eof()) return tp;
    }
  }
  return std::nullopt;
}

#pragma GCC diagnostic pop

std::string IsoTime::format(TimePoint time) {
  return date::format("%FT%TZ", std::chrono::floor<std::chrono::seconds>(time));
}

}  // namespace runtime::core

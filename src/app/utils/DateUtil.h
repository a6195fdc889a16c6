#pragma once

#include <chrono>
#include <string>

namespace vesk::utils {

using Date = std::chrono::system_clock::time_point;

// Dates as the design table writes them: local time, "2024-03-05 07:08:09".
class DateUtil {
 public:
  DateUtil() = delete;

  static std::string dateToSqliteFormat(const Date& date);
  // The reverse; text without a blank is refused with an ArgumentError.
  static Date sqliteFormatToDate(const std::string& text);
  static Date getToDate();
  static Date dateClone(const Date& date) { return date; }
};

}  // namespace vesk::utils

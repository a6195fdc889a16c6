/*
 * Converts between time points and local date text in whole seconds, so fractions are lost on the
 * way. Reading cuts the text at its first blank, splits both halves and lets mktime build the
 * time.
 */
#include "app/utils/DateUtil.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/framework/utils/ArgumentError.h"

namespace vesk::utils {

namespace {
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    auto at = text.find(sep, start);
    // Empty pieces are kept: "7::9" gives "7", "" and "9".
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

int number(const std::vector<std::string>& parts, std::size_t i) {
  // A part left out counts as 0, so "07:08" reads as 07:08:00; one that is there but does not
  // start with a number is refused.
  if (i >= parts.size()) return 0;
  try {
    return std::stoi(parts[i]);
  } catch (...) {
    throw framework::utils::ArgumentError("パラメータ text が無効です。");
  }
}
}  // namespace

std::string DateUtil::dateToSqliteFormat(const Date& date) {
  const std::time_t t = std::chrono::system_clock::to_time_t(date);
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

Date DateUtil::sqliteFormatToDate(const std::string& text) {
  const auto blank = text.find(' ');
  if (blank == std::string::npos) throw framework::utils::ArgumentError("パラメータ text が無効です。");
  const auto day = split(text.substr(0, blank), '-');
  const auto time = split(text.substr(blank + 1), ':');
  std::tm local{};
  // tm counts years from 1900 and months from 0: 2024-03 is stored as 124 and 2.
  local.tm_year = number(day, 0) - 1900;
  local.tm_mon = number(day, 1) - 1;
  local.tm_mday = number(day, 2);
  local.tm_hour = number(time, 0);
  local.tm_min = number(time, 1);
  local.tm_sec = number(time, 2);
  // Lets mktime find out whether summer time applies on that date; a fixed 0 would shift summer
  // times by an hour where clocks change.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

Date DateUtil::getToDate() { return std::chrono::system_clock::now(); }

}  // namespace vesk::utils

/*
 * Looks up columns of a result row by name and converts their values leniently: a missing column
 * or an unfit value gives an empty result instead of an exception.
 */
#include <string>

#include "runtime/sql/SqlRow.h"

namespace runtime::sql {

const SqlValue& SqlRow::operator[](const std::string& name) const {
  // Static, so the returned reference stays valid after the call.
  static const SqlValue none = nullptr;
  // With duplicate column names the first one is found.
  for (const auto& [n, v] : columns) {
    if (n == name) return v;
  }
  return none;
}

std::string SqlRow::text(const std::string& name) const {
  const SqlValue& v = (*this)[name];
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  // Six decimals are written: 1.5 becomes "1.500000".
  if (auto d = std::get_if<double>(&v)) return std::to_string(*d);
  return {};
}

std::int64_t SqlRow::integer(const std::string& name) const {
  const SqlValue& v = (*this)[name];
  if (auto i = std::get_if<std::int64_t>(&v)) return *i;
  if (auto d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
  if (auto s = std::get_if<std::string>(&v)) {
    try {
      // Leading digits are enough: "12abc" gives 12, while "abc" or a number out of range throws
      // and gives 0.
      return std::stoll(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

}  // namespace runtime::sql

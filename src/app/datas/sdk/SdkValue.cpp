/*
 * Converts between the texts, numbers and JSON values that the records exchange. The number
 * conversions give 0 for input they cannot read, so callers cannot tell that case from a real 0.
 */
#include "app/datas/sdk/SdkValue.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vesk::datas::sdk {

// Stops at the first character that is no digit: " -12abc" gives -12.
long long SdkValue::integerOf(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    any = true;
    // Below a tenth of the maximum, value * 10 + 9 still fits; beyond that further digits are
    // passed over, so the sum cannot overflow.
    if (value < std::numeric_limits<long long>::max() / 10) value = value * 10 + (text[i] - '0');
  }
  if (!any) return 0;
  return negative ? -value : value;
}

SdkValue::Json SdkValue::numberOf(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(v)) return 0;
  while (*end == ' ' || *end == '\t') ++end;
  // The whole text must be a number: "1.5 " gives 1.5, but "1.5mm" gives 0.
  if (*end != '\0') return 0;
  if (std::floor(v) == v && std::fabs(v) < 9e15) return static_cast<long long>(v);
  return v;
}

SdkValue::Json SdkValue::textOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

std::optional<std::string> SdkValue::textOf(const Json& value) {
  if (value.is_null() || value.is_discarded()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

std::uint32_t SdkValue::amountOf(double value) {
  // NaN, infinities and negatives give 0, while a finite 5e9 is capped at 4294967295; the cast is
  // undefined outside the range.
  if (!std::isfinite(value) || value <= 0) return 0;
  if (value >= 4294967295.0) return 4294967295u;
  return static_cast<std::uint32_t>(value);
}

std::uint32_t SdkValue::amountOf(const Json& value) { return amountOf(realOf(value)); }

double SdkValue::realOf(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    const std::string s = value.get<std::string>();
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Stricter than numberOf, as a trailing blank already makes the text unreadable.
    if (end != s.c_str() && *end == '\0' && std::isfinite(v)) return v;
  }
  return 0;
}

}  // namespace vesk::datas::sdk

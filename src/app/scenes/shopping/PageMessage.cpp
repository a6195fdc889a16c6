/*
 * Reads typed values from page messages, checking the type before each conversion, and prepares
 * text lengths and money values.
 */
#include "app/scenes/shopping/PageMessage.h"

#include <cmath>

namespace vesk::scenes::shopping {

std::optional<std::string> PageMessage::text(const Json& message, const char* key) {
  if (!message.is_object()) return std::nullopt;
  auto it = message.find(key);
  if (it == message.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

const PageMessage::Json* PageMessage::object(const Json& message, const char* key) {
  if (!message.is_object()) return nullptr;
  auto it = message.find(key);
  if (it == message.end() || !it->is_object()) return nullptr;
  // The pointer leads into the message itself, so it is valid only while that message exists
  // unchanged.
  return &*it;
}

std::optional<std::uint32_t> PageMessage::count(const Json& message, const char* key) {
  if (!message.is_object()) return std::nullopt;
  auto it = message.find(key);
  if (it == message.end()) return std::nullopt;
  double value = -1;
  if (it->is_number_integer() || it->is_number_unsigned()) {
    value = it->get<double>();
  } else if (it->is_number_float()) {
    value = it->get<double>();
    if (std::floor(value) != value) return std::nullopt;
  } else if (it->is_string()) {
    const std::string s = it->get<std::string>();
    // The length limit keeps std::stoi within range. "007" gives 7, "100" gets past here but fails
    // the range test below, and "1000" stops here.
    if (s.empty() || s.size() > 3) return std::nullopt;
    for (char c : s)
      if (c < '0' || c > '9') return std::nullopt;
    value = std::stoi(s);
  } else {
    return std::nullopt;
  }
  if (!(value >= 1 && value <= 99)) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "あ" with its three bytes
// counts as 1.
std::size_t PageMessage::length(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

PageMessage::Json PageMessage::amount(double value) {
  // Below 9e15 a double still holds whole numbers exactly. 1200.0 becomes the integer 1200, while
  // 12.5 stays as it is.
  if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9e15)
    return static_cast<std::int64_t>(value);
  return value;
}

}  // namespace vesk::scenes::shopping

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::scenes::shopping {

// Reads the keys of a page message by their type: a key that is missing or holds another
// type reads as absent, so no message a page sends can break a screen's handler.
class PageMessage {
 public:
  using Json = nlohmann::ordered_json;

  PageMessage() = delete;

  // The text at key, or absent.
  static std::optional<std::string> text(const Json& message, const char* key);
  // The object at key, or null.
  static const Json* object(const Json& message, const char* key);
  // A count of 1 to 99, given as a whole number or as digits; anything else is absent.
  static std::optional<std::uint32_t> count(const Json& message, const char* key);
  // The number of characters (UTF-8 code points) of a text.
  static std::size_t length(const std::string& text);
  // A money value of a quote as the pages read it: whole values as integers.
  static Json amount(double value);
};

}  // namespace vesk::scenes::shopping

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/Json.h"

namespace service {

// Reads fields of a request object; a missing or mistyped field refuses the operation with
// result code 2 and a message naming the field, before anything is changed.
class Request {
 public:
  static const Json& object(const Json& parent, const std::string& key);
  static std::string text(const Json& parent, const std::string& key);
  // A text or a number given as its decimal text; missing gives fallback.
  static std::string textOr(const Json& parent, const std::string& key, const std::string& fallback);
  static std::int64_t integer(const Json& parent, const std::string& key);
  static std::int64_t integerOr(const Json& parent, const std::string& key, std::int64_t fallback);
  static const Json& array(const Json& parent, const std::string& key);
  // An array of texts (numbers are taken as their decimal text).
  static std::vector<std::string> texts(const Json& parent, const std::string& key);
  static bool has(const Json& parent, const std::string& key);
  [[noreturn]] static void refuse(const std::string& message);
};

}  // namespace service

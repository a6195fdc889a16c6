#pragma once

#include <string>
#include <string_view>

namespace runtime::services {

// Text made safe to stand inside a script as one string literal.
class ScriptLiteral {
 public:
  ScriptLiteral() = delete;

  // A double-quoted JavaScript string literal holding utf8 exactly: quotes, backslashes,
  // control characters, U+2028/U+2029 and "<" (so "</script" and "<!--" never appear) are
  // escaped; bytes that are not UTF-8 become U+FFFD.
  static std::string quote(std::string_view utf8);
  // The script text of a call of function with one text argument: function("...");
  static std::string call(std::string_view function, std::string_view argument);
};

}  // namespace runtime::services

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime::text {

// The characters an input field admits, in range notation: "A-Za-z0-9 !-/" lists characters
// and ranges; a backslash takes the next character literally ("\\-", "\\^", "\\\\"); a "^"
// switches to excluding what follows (and back). A range whose ends fall (such as "+-*")
// admits nothing. An empty pattern admits everything.
class TextRestrict {
 public:
  TextRestrict() = default;
  explicit TextRestrict(std::string_view pattern);

  bool empty() const { return !restricted_; }
  bool admits(char32_t c) const;
  // The admitted characters of a UTF-8 text, in order.
  std::string filter(std::string_view utf8) const;

 private:
  struct Rule {
    char32_t from;
    char32_t to;
    bool exclude;
  };
  bool restricted_ = false;
  bool startsWithExclude_ = false;
  std::vector<Rule> rules_;
};

}  // namespace runtime::text

#pragma once

#include <string>
#include <string_view>

namespace runtime::text {

// UTF-8 to code points and back; broken bytes are skipped.
class Utf8 {
 public:
  static std::u32string decode(std::string_view utf8);
  static std::string encode(std::u32string_view text);
};

}  // namespace runtime::text

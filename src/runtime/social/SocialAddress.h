#pragma once

#include <string>

namespace runtime::social {

// Helpers on the addresses of the social logins.
struct SocialAddress {
  // The address without its query and fragment, for a log line.
  static std::string withoutQuery(const std::string& url);
  // The value of one parameter of a form text ("a=1&b=2"), decoded; "" when absent.
  static std::string param(const std::string& form, const std::string& name);
  // "" and "/" joined without a doubled slash.
  static std::string join(const std::string& base, const std::string& path);
};

}  // namespace runtime::social

#pragma once

#include <stdexcept>
#include <string>

namespace vesk::framework::utils {

// A programming error of the app, thrown with the app's own message.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message = "") : std::runtime_error(message) {}
};

}  // namespace vesk::framework::utils

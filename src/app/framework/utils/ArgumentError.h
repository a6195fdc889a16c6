#pragma once

#include <string>

#include "app/framework/utils/Error.h"

namespace vesk::framework::utils {

// A bad argument; the message names it.
class ArgumentError : public Error {
 public:
  explicit ArgumentError(const std::string& message = "") : Error(message) {}
};

}  // namespace vesk::framework::utils

#pragma once

#include <string>

#include "service/Json.h"

namespace service {

// Builds the reply objects: every reply carries resultCode, a failure also error.message.
class Reply {
 public:
  static Json success();
  static Json failure(int code, const std::string& message);
  static int codeOf(const Json& reply);
};

}  // namespace service

#pragma once

#include <stdexcept>
#include <string>

namespace service {

// A refused operation: its result code and the message of the error reply.
class ServiceError : public std::runtime_error {
 public:
  ServiceError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace service

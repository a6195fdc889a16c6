#pragma once

#include <stdexcept>
#include <string>

namespace vesk::customorder::ane {

// Any failure of the bridge while serialising, registering or calling an operation, with the
// message and error id of what was caught.
class VESKCustomOrderError : public std::runtime_error {
 public:
  explicit VESKCustomOrderError(const std::string& message = "", int id = 0)
      : std::runtime_error(message), errorID_(id) {}

  int errorID() const { return errorID_; }

 private:
  int errorID_;
};

}  // namespace vesk::customorder::ane

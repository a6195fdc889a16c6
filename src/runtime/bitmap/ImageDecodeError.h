#pragma once

#include <stdexcept>

namespace runtime::bitmap {

// An image file that cannot be read (bad signature, truncated, corrupt, unknown format).
class ImageDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace runtime::bitmap

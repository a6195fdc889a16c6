#pragma once

#include <stdexcept>

namespace runtime::gl::loaders {

// A model file that cannot be used: not a glTF binary, truncated, inconsistent, or too big.
class ModelLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace runtime::gl::loaders

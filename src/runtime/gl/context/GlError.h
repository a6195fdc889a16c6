#pragma once

#include <stdexcept>

namespace runtime::gl::context {

// The GL or EGL layer could not do what was asked (no display, no context, a failed call).
class GlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace runtime::gl::context

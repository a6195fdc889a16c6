#pragma once

#include <string>

namespace service {

// An asynchronous reply of the extension: `code` is the callback id the call was given,
// `level` the reply as JSON text.
struct StatusEvent {
  std::string code;
  std::string level;
};

}  // namespace service

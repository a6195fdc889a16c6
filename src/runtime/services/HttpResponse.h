#pragma once

#include <string>
#include <utility>
#include <vector>

namespace runtime::services {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// What came back. `ok` means a response arrived (any status); else `error` says why not, and
// `timedOut` tells a time-out apart.
struct HttpResponse {
  bool ok = false;
  int status = 0;
  HttpHeaders headers;
  std::string body;
  std::string error;
  bool timedOut = false;

  bool succeeded() const { return ok && status >= 200 && status < 300; }
  // The first header of that name (case-insensitive), or "".
  std::string header(const std::string& name) const;
};

}  // namespace runtime::services

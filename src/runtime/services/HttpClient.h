#pragma once

#include <cstdint>
#include <functional>

#include "runtime/services/HttpRequest.h"

namespace runtime::services {

// Asynchronous HTTP. The callback runs later on the main loop (never inside send), once per
// request, unless the request is cancelled first or the client is gone.
class HttpClient {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;
  // Returns an id for cancel(); never 0. A request that is not http(s) fails through the callback.
  virtual RequestId send(HttpRequest request, Callback callback) = 0;
  virtual void cancel(RequestId id) = 0;

  RequestId get(std::string url, Callback callback) { return send(HttpRequest::get(std::move(url)), std::move(callback)); }
};

}  // namespace runtime::services

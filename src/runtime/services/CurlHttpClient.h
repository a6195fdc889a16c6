#pragma once

#include <memory>
#include <thread>

#include "runtime/core/MainLoop.h"
#include "runtime/services/HttpClient.h"

namespace runtime::services {

// HTTP on libcurl: one worker thread drives every transfer with a curl multi handle and posts
// each completion to the main loop, so it works on the GLib loop and on the virtual one alike.
// Only http and https are spoken, redirects included; certificates are verified.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(core::MainLoop& loop);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId send(HttpRequest request, Callback callback) override;
  void cancel(RequestId id) override;

 private:
  struct Shared;
  struct Transfer;
  static void run(std::shared_ptr<Shared> shared);

  core::MainLoop& loop_;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace runtime::services

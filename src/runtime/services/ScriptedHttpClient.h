#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/MainLoop.h"
#include "runtime/services/HttpClient.h"

namespace runtime::services {

// A test's HTTP: records every request and answers what the test tells it to, from the loop.
// A responder, when set, answers each request as it is sent (nullopt leaves it pending).
class ScriptedHttpClient : public HttpClient {
 public:
  using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
  struct Sent {
    RequestId id;
    HttpRequest request;
    bool cancelled = false;
    bool answered = false;
  };

  explicit ScriptedHttpClient(core::MainLoop& loop) : loop_(loop) {}

  RequestId send(HttpRequest request, Callback callback) override;
  void cancel(RequestId id) override;

  void setResponder(Responder responder) { responder_ = std::move(responder); }
  // Answers a pending request (delivered from the loop). Throws for an unknown or answered id.
  void respond(RequestId id, HttpResponse response);
  // A response with status 200 and that body.
  static HttpResponse okResponse(std::string body, int status = 200);
  static HttpResponse errorResponse(std::string message, bool timedOut = false);

  const std::vector<Sent>& sent() const { return sent_; }
  // Ids of requests that are neither answered nor cancelled, oldest first.
  std::vector<RequestId> pending() const;

 private:
  Sent* find(RequestId id);

  core::MainLoop& loop_;
  Responder responder_;
  std::vector<Sent> sent_;
  std::map<RequestId, Callback> callbacks_;
  RequestId nextId_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace runtime::services

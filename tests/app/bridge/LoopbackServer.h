#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vesk::testing {

// A small HTTP/1.0 server on 127.0.0.1 that answers each request with the next scripted
// response (the last one repeats) and records the paths asked for.
class LoopbackServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  void script(std::vector<Response> responses);
  std::string url(const std::string& path) const;
  std::vector<std::string> paths() const;
  int port() const { return port_; }

 private:
  void serve();

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::deque<Response> responses_;
  std::vector<std::string> paths_;
  std::thread thread_;
};

}  // namespace vesk::testing

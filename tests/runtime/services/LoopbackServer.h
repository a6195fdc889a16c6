#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 (a free port) for the HTTP client's tests: it reads each
// request whole and answers with what the handler returns (raw response bytes). An empty
// answer keeps the connection open without replying until the server stops.
class LoopbackServer {
 public:
  using Handler = std::function<std::string(const std::string& request)>;
  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  int port() const { return port_; }
  std::string url(const std::string& path = "/") const;
  std::vector<std::string> requests() const;

  static std::string response(int status, const std::string& body, const std::string& extraHeaders = "");
  // A port on which nothing listens.
  static int closedPort();

 private:
  void serve();

  Handler handler_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::vector<int> held_;
  std::thread thread_;
};

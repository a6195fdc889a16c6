/*
 * Runs a background thread that takes loopback connections one at a time and answers each from a
 * scripted queue. The constructor binds and listens before starting the thread, so url() is usable
 * as soon as construction ends. script() and paths() share the queue and the path log with the
 * thread under mutex_.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vesk::testing {

LoopbackServer::LoopbackServer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) throw std::runtime_error("LoopbackServer: socket");
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below reads back which one.
  addr.sin_port = 0;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0)
    throw std::runtime_error("LoopbackServer: bind");
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  // The flag must be set before the join, and the socket closed after it, because serve() still
  // polls listenFd_ until it returns.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  ::close(listenFd_);
}

void LoopbackServer::script(std::vector<Response> responses) {
  std::lock_guard<std::mutex> lock(mutex_);
  responses_.assign(responses.begin(), responses.end());
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::paths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return paths_;
}

void LoopbackServer::serve() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 50 ms timeout lets the loop recheck stop_ when no client connects.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) break;
      request.append(buf, static_cast<std::size_t>(n));
    }
    const auto sp1 = request.find(' ');
    const auto sp2 = request.find(' ', sp1 + 1);
    Response r;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // For "GET /a HTTP/1.0" the spaces are at 3 and 6, so "/a" is recorded.
      if (sp1 != std::string::npos && sp2 != std::string::npos) paths_.push_back(request.substr(sp1 + 1, sp2 - sp1 - 1));
      // With nothing scripted, r keeps its defaults: status 200 and an empty body.
      if (!responses_.empty()) {
        r = responses_.front();
        if (responses_.size() > 1) responses_.pop_front();
      }
    }
    std::string head = "HTTP/1.0 " + std::to_string(r.status) + (r.status == 200 ? " OK" : " Error") +
                       "\r\nContent-Length: " + std::to_string(r.body.size()) +
                       "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    const std::string out = head + r.body;
    std::size_t sent = 0;
    // write() may take only part of the data, so the loop resumes at sent.
    while (sent < out.size()) {
      const ssize_t n = ::write(fd, out.data() + sent, out.size() - sent);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
}

}  // namespace vesk::testing

#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {
int bindLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so the real number has to be read back with
  // getsockname.
  a.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("bind failed");
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  return fd;
}
}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  listenFd_ = bindLoopback(port_);
  if (::listen(listenFd_, 16) != 0) throw std::runtime_error("listen failed");
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  // The flag comes first, then the join: serve checks it at least every 20 ms while polling. The
  // sockets are closed only once the thread has ended, so it cannot use a closed descriptor and
  // held_ needs no lock.
  stop_ = true;
  thread_.join();
  for (int fd : held_) ::close(fd);
  ::close(listenFd_);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Content-Length counts bytes, not characters: "hello 日本" gives 12. Each extra header must bring
// its own line ending, because the blank line follows directly.
std::string LoopbackServer::response(int status, const std::string& body, const std::string& extraHeaders) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

int LoopbackServer::closedPort() {
  int port = 0;
  int fd = bindLoopback(port);
  ::close(fd);  // bound but never listening: connections are refused
  return port;
}

void LoopbackServer::serve() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::string req;
    char buf[4096];
    // Stays npos until the headers are complete, then holds the size of the whole request: 100
    // bytes of headers with their blank line and a Content-Length of 5 give 105.
    size_t need = std::string::npos;
    while (!stop_) {
      pollfd q{fd, POLLIN, 0};
      if (::poll(&q, 1, 20) <= 0) continue;
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
      auto end = req.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      if (need == std::string::npos) {
        need = end + 4;
        auto cl = req.find("Content-Length: ");
        if (cl == std::string::npos) cl = req.find("content-length: ");
        // The check against end keeps body text from being taken for the header. Both spellings
        // are 16 characters long, so one offset serves for both.
        if (cl != std::string::npos && cl < end) need += std::stoul(req.substr(cl + 16));
      }
      if (req.size() >= need) break;
    }
    {
      // Recorded before the answer is sent, so a client that has its response will find its
      // request in the list. The lock is released before the handler runs.
      std::lock_guard lock(mutex_);
      requests_.push_back(req);
    }
    std::string answer = handler_(req);
    if (answer.empty()) {
      // Left open and unanswered until the destructor, which is how a test provokes a client
      // timeout.
      held_.push_back(fd);
      continue;
    }
    size_t off = 0;
    // A write may take only part of the data, so it continues from the offset reached.
    while (off < answer.size()) {
      ssize_t n = ::write(fd, answer.data() + off, answer.size() - off);
      if (n <= 0) break;
      off += static_cast<size_t>(n);
    }
    ::close(fd);
  }
}

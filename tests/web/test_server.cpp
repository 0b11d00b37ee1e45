/*
 * Runs a small HTTP server on the loopback address, for tests of a client's normal, slow and
 * broken exchanges. One thread accepts connections and gives each its own thread, which reads a
 * single request head, answers by path and closes the socket. Replies set through Route are looked
 * up before the built-in paths. The waiting loops poll in short slices and recheck the stop flag,
 * so destruction needn't sit out a stalled client.
 */
#include "test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

namespace web_test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kMaxStall = std::chrono::seconds(10);

// Binds a TCP socket to 127.0.0.1 on a port the system picks; returns the fd and sets *port.
int BindLoopback(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  // Port 0 lets the system choose, so the real number is known only from getsockname after the
  // bind.
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    return -1;
  }
  *port = ntohs(addr.sin_port);
  return fd;
}

// Content-Length counts bytes, not characters: "hello, 世界" is 7 + 6 = 13 in UTF-8. Each extra
// header must bring its own "\r\n", because the blank line that ends the head follows directly.
std::string Response(std::string_view status, std::string_view body,
                     std::string_view extra_headers = {}) {
  std::string out = "HTTP/1.1 ";
  out += status;
  out += "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n";
  out += extra_headers;
  out += "\r\n";
  out += body;
  return out;
}

}  // namespace

TestServer::TestServer() {
  listen_fd_ = BindLoopback(&port_);
  if (listen_fd_ < 0) return;
  if (listen(listen_fd_, 16) != 0) {
    close(listen_fd_);
    listen_fd_ = -1;
    return;
  }
  // The socket already listens here, so a client may connect as soon as the constructor returns.
  // After a failure there is no thread and the fd is -1, which the destructor checks for.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

TestServer::~TestServer() {
  stop_ = true;
  // The acceptor goes first: once it has ended, nothing adds to connections_ while they are
  // joined. Holding mutex_ meanwhile can't deadlock, as Serve takes only routes_mutex_.
  if (acceptor_.joinable()) acceptor_.join();
  std::lock_guard lock(mutex_);
  for (auto& t : connections_) t.join();
  if (listen_fd_ >= 0) close(listen_fd_);
}

void TestServer::Route(std::string path, Reply reply) {
  std::lock_guard lock(routes_mutex_);
  routes_[std::move(path)] = std::move(reply);
}

int TestServer::Hits(const std::string& path) const {
  std::lock_guard lock(routes_mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

std::string TestServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void TestServer::AcceptLoop() {
  while (!stop_) {
    pollfd p{listen_fd_, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // A client that stops reading without hanging up must not block a send for ever.
    timeval limit{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] {
      Serve(fd);
      close(fd);
    });
  }
}

bool TestServer::SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process. A send may take only part of the bytes; the loop goes on with
    // the rest.
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void TestServer::WaitForHangUp(int fd) {
  const auto end = Clock::now() + kMaxStall;
  char scratch[256];
  while (!stop_ && Clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = recv(fd, scratch, sizeof scratch, 0);
    if (n == 0 || (n < 0 && errno != EINTR)) return;
  }
}

void TestServer::Serve(int fd) {
  // Read the request head.
  std::string head;
  const auto end = Clock::now() + kMaxStall;
  // The head may arrive in pieces. Past 16384 bytes reading stops even without a blank line, and
  // the request line is parsed from what came.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
    if (stop_ || Clock::now() > end) return;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    char buffer[1024];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  // "GET /path HTTP/1.1"
  const auto first = head.find(' ');
  // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, giving substr(4, 6), "/hello". Without
  // any space, first + 1 wraps to 0 and this search fails too.
  const auto second = head.find(' ', first + 1);
  if (first == std::string::npos || second == std::string::npos) return;
  const std::string path = head.substr(first + 1, second - first - 1);
  const std::string port = std::to_string(port_);

  std::optional<Reply> routed;
  {
    // The reply is copied out under the lock, so a delay or slow send doesn't hold up Route and
    // Hits. Unknown paths are counted as well.
    std::lock_guard lock(routes_mutex_);
    ++hits_[path];
    if (auto it = routes_.find(path); it != routes_.end()) routed = it->second;
  }
  if (routed) {
    if (routed->delayMs > 0) {
      const auto until = Clock::now() + std::chrono::milliseconds(routed->delayMs);
      char scratch[256];
      while (!stop_ && Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10) <= 0) continue;
        if (recv(fd, scratch, sizeof scratch, 0) <= 0) return;  // the client gave up
      }
    }
    std::string headers = routed->headers;
    // Searching from the start each time still ends, since the digits put in can't form another
    // "{port}".
    for (auto at = headers.find("{port}"); at != std::string::npos; at = headers.find("{port}"))
      headers.replace(at, 6, port);
    SendAll(fd, Response(routed->status, routed->body, headers));
  } else if (path == "/hello") {
    SendAll(fd, Response("200 OK", "hello, 世界"));
  } else if (path == "/created") {
    SendAll(fd, Response("201 Created", "made"));
  } else if (path == "/missing") {
    SendAll(fd, Response("404 Not Found", "no such page"));
  } else if (path == "/broken") {
    SendAll(fd, Response("500 Internal Server Error", "boom"));
  } else if (path == "/exact") {
    SendAll(fd, Response("200 OK", std::string(std::size_t{1} << 20, 'e')));
  } else if (path == "/big-announced") {
    const std::size_t total = std::size_t{2} << 20;
    if (!SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(total) +
                         "\r\nConnection: close\r\n\r\n")) {
      return;
    }
    const std::string chunk(65536, 'a');
    for (std::size_t sent = 0; sent < total && !stop_; sent += chunk.size()) {
      if (!SendAll(fd, chunk)) break;
    }
  } else if (path == "/big-streamed") {
    // No length is announced, so only the close marks the body's end. Just chunks sent whole are
    // counted.
    const std::string chunk(65536, 's');
    std::size_t sent = 0;
    if (SendAll(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) {
      while (sent < kStreamedTotal && !stop_ && SendAll(fd, chunk)) sent += chunk.size();
    }
    streamed_bytes_ = sent;
    streamed_finished_ = true;
  } else if (path == "/stall-headers") {
    WaitForHangUp(fd);
  } else if (path == "/stall-body") {
    // Announces 100 bytes but sends 10, leaving the client waiting for the other 90.
    if (SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789")) {
      WaitForHangUp(fd);
    }
  } else if (path == "/to-hello") {
    SendAll(fd, Response("302 Found", "", "Location: /hello\r\n"));
  } else if (path == "/to-localhost") {
    SendAll(fd, Response("302 Found", "", "Location: http://localhost:" + port + "/hello\r\n"));
  } else if (path == "/to-https") {
    SendAll(fd, Response("302 Found", "", "Location: https://127.0.0.1:" + port + "/hello\r\n"));
  } else if (path == "/garbage-status") {
    SendAll(fd, "GARBAGE 200 no status line\r\n\r\nbody");
  } else if (path == "/to-file") {
    SendAll(fd, Response("302 Found", "", "Location: file:///etc/passwd\r\n"));
  } else {
    SendAll(fd, Response("404 Not Found", "unknown test path"));
  }
}

ClosedPort::ClosedPort() {
  // Bound but never listening: connections are refused, while the held fd keeps the port from
  // being given to another socket.
  fd_ = BindLoopback(&port_);
}

ClosedPort::~ClosedPort() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace web_test

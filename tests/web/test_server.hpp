#pragma once
// A small HTTP/1.1 server on 127.0.0.1 and an ephemeral port, one thread per connection, for
// the web request tests. Paths:
//   /hello              200 "hello, 世界"
//   /created            201 "made"
//   /missing            404 "no such page"
//   /broken             500 "boom"
//   /exact              200 with a body of exactly 1 MiB
//   /big-announced      200 announcing 2 MiB, then streaming it
//   /big-streamed       200 without a length, streaming up to 64 MiB (counts what it sent)
//   /stall-headers      sends nothing until the client hangs up
//   /stall-body         headers and 10 of 100 bytes, then nothing until the client hangs up
//   /garbage-status     a first line that is no HTTP status line
//   /to-hello           302 to /hello
//   /to-file            302 to file:///etc/passwd
//   /to-localhost       302 to http://localhost:<port>/hello (same server, another host name)
//   /to-https           302 to https://127.0.0.1:<port>/hello (same server, another scheme)
// and any path added with Route(), which is looked up first.
// Stalls end after at most 10 s, so a test that fails cannot hang the suite.
#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace web_test {

class TestServer {
 public:
  static constexpr std::size_t kStreamedTotal = std::size_t{64} << 20;

  // A fixed answer for one path. "{port}" in `headers` becomes the server's port.
  struct Reply {
    std::string status = "200 OK";
    std::string body;
    std::string headers;  // extra header lines, each ending in "\r\n"
    int delayMs = 0;      // waits this long (or until the client hangs up) before answering
  };

  TestServer();
  ~TestServer();
  // Serves `reply` for `path` from now on; may be called while the server runs.
  void Route(std::string path, Reply reply);
  // How many requests for `path` arrived so far.
  int Hits(const std::string& path) const;
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  bool ok() const { return listen_fd_ >= 0; }
  int port() const { return port_; }
  std::string Url(std::string_view path) const;

  // Bytes /big-streamed handed to the socket before the client hung up, once it has finished.
  bool streamed_finished() const { return streamed_finished_.load(); }
  std::size_t streamed_bytes() const { return streamed_bytes_.load(); }

 private:
  void AcceptLoop();
  void Serve(int fd);
  // Waits until the client closes its end (or the server stops, or 10 s pass).
  void WaitForHangUp(int fd);
  bool SendAll(int fd, std::string_view bytes);

  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> streamed_finished_{false};
  std::atomic<std::size_t> streamed_bytes_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
  mutable std::mutex routes_mutex_;
  std::map<std::string, Reply> routes_;
  std::map<std::string, int> hits_;
};

// A loopback port where nothing listens: bound but never listening, so it stays ours and every
// connection attempt is refused.
class ClosedPort {
 public:
  ClosedPort();
  ~ClosedPort();
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace web_test

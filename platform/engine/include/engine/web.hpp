#pragma once
// One web GET request, run on its own worker thread; the main thread polls IsDone() and then
// reads the outcome.
//
// Outcome once done:
//   success (2xx):        error() empty, status() the code, body() the response body.
//   other HTTP status:    error() "HTTP <code>" (for example "HTTP 404"), status() and body()
//                         as received. Redirects are followed (http and https only, at most 8;
//                         with WebOptions::sameOriginRedirectsOnly only those that keep the
//                         scheme, host and port, any other ends the request as kInvalidUrl).
//   transfer failure:     error() says why (refused connection, timeout, body over 1 MiB,
//                         bad URL, cancelled); body() is empty; status() is the code of a
//                         response that had begun (an oversize 200 keeps its 200), else 0.
// failure() tells these cases apart without parsing the text.
//
// Only http:// and https:// URLs are accepted; https certificates and host names are always
// verified. A body over the limit (kMaxBodyBytes, or WebOptions::maxBodyBytes) aborts the transfer
// as soon as it is known (announced length or bytes received), not after the download.
//
// Lifetime: the object may be destroyed at any moment; a running transfer is aborted and its
// thread joined before the destructor returns (promptly: the worker waits on a wake-up event,
// never on a fixed sleep).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

enum class WebFailure {
  kNone,        // 2xx response
  kInvalidUrl,  // malformed, a scheme other than http and https, or a refused redirect
  kNetwork,     // connection refused, name not found, TLS failure, broken transfer...
  kTimeout,     // the whole request took longer than its timeout
  kTooLarge,    // body over the request's limit
  kHttpStatus,  // a complete response with a status outside 200..299
  kCancelled,   // Cancel() was called
};

inline constexpr std::size_t kWebMaxBodyBytes = std::size_t{1} << 20;  // 1 MiB

// Stricter limits for a caller that fetches from a server it doesn't fully trust.
struct WebOptions {
  std::size_t maxBodyBytes = kWebMaxBodyBytes;  // at most kWebMaxBodyBytes
  bool sameOriginRedirectsOnly = false;
};

// The scheme and host of a URL as the request itself reads them, both in lower case; empty
// when the URL can't be read. For callers that decide by host before they fetch.
struct UrlParts {
  std::string scheme, host;
};
UrlParts ParseUrl(std::string_view url);

class WebRequest {
 public:
  static constexpr std::size_t kMaxBodyBytes = kWebMaxBodyBytes;

  // Receives one line per call (no trailing newline). An empty sink writes to stderr.
  using LogSink = std::function<void(std::string_view)>;

  explicit WebRequest(LogSink log = {});
  // Aborts a running transfer and joins its thread.
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts a GET of `url`. `timeout_seconds` bounds the whole request (connect and download);
  // zero, negative or not a number means no limit. One request per object: a second Start()
  // returns false and changes nothing. A refused URL returns false and makes the request done
  // at once with failure kInvalidUrl.
  bool Start(std::string_view url, double timeout_seconds);
  bool Start(std::string_view url, double timeout_seconds, const WebOptions& options);
  // Asks a running transfer to stop; it ends soon after with failure kCancelled.
  void Cancel();

  bool started() const { return started_; }
  // True once the outcome is final. The accessors below are valid only after that.
  bool IsDone() const;
  // Empty on success.
  const std::string& error() const;
  WebFailure failure() const;
  // HTTP status code; 0 when no response arrived.
  long status() const;
  // Response body bytes (text as the server sent it).
  const std::string& body() const;
  // Download progress 0..1: received / announced length, 0 while unknown, 1 once done.
  float progress() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::thread worker_;
  bool started_ = false;
};

}  // namespace engine

/*
 * Runs one HTTP or HTTPS request per object on a worker thread, through curl's multi interface.
 * Start checks the URL, sets up the handles and launches the thread; Run then drives transfers and
 * redirects, and ends in Finish. Both threads share State: the worker fills in the outcome and
 * sets `done` last, and the accessors give out defaults until they see it. Cancel only raises a
 * flag and wakes the worker, which winds down by itself; the destructor cancels and waits for it.
 */
#include "engine/web.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/log.hpp"

namespace engine {
namespace {

// Once per process, from whichever thread starts the first request.
bool GlobalInit() {
  // A local static is initialised once even when several threads get here together; the others
  // wait and then share the result.
  static const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
  return rc == CURLE_OK;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters: tolower is undefined for negative values, which plain char
  // can give for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Returns why the URL is refused, or empty when it may be fetched.
std::string CheckUrl(std::string_view url) {
  // c_str() would end at an embedded NUL, so curl would see a shorter URL than the caller passed.
  if (url.find('\0') != std::string_view::npos) return "malformed URL";
  CURLU* parsed = curl_url();
  if (!parsed) return "out of memory";
  std::string result;
  const std::string text(url);
  char* scheme = nullptr;
  // No default scheme is allowed for, so an address without one, such as "example.com/a", counts
  // as malformed.
  if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || !scheme) {
    result = "malformed URL";
  } else if (const std::string s = Lower(scheme); s != "http" && s != "https") {
    result = "only http and https URLs are allowed, not " + s;
  }
  curl_free(scheme);
  curl_url_cleanup(parsed);
  return result;
}

long TimeoutMs(double seconds) {
  if (!(seconds > 0.0)) return 0;  // no limit; also catches NaN
  const double ms = std::ceil(seconds * 1000.0);
  // Rounded up to at least 1 ms, because curl takes 0 as no limit: 0.0004 s becomes 1. A time too
  // long for a long becomes 0, that is, no limit.
  return ms >= static_cast<double>(LONG_MAX) ? 0 : std::max(1L, static_cast<long>(ms));
}

// "scheme://host:port" of a URL in lower case, the port filled in; empty when it can't be read.
std::string Origin(const char* url) {
  CURLU* parsed = curl_url();
  if (!parsed) return {};
  std::string out;
  char *scheme = nullptr, *host = nullptr, *port = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
    out = Lower(scheme) + "://" + Lower(host) + ":" + port;
  }
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  curl_url_cleanup(parsed);
  return out;
}

constexpr long kMaxRedirects = 8;

std::string FormatSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

}  // namespace

// Everything both threads touch. The plain fields are set before the thread starts or belong to
// the worker until `done`; only the atomics may be used from both sides in between. curl holds
// pointers to this object and to curl_error, so it must stay in place while a transfer runs.
struct WebRequest::State {
  LogSink log;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  char curl_error[CURL_ERROR_SIZE] = {};
  double timeout_seconds = 0.0;
  WebOptions options;
  std::string origin;  // of the first URL, for sameOriginRedirectsOnly
  std::chrono::steady_clock::time_point started;

  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  std::atomic<float> progress{0.0f};
  bool too_large = false;  // worker thread only

  // The outcome: written by the worker (or by Start() on refusal) before `done` is set.
  std::string error;
  WebFailure failure = WebFailure::kNone;
  long status = 0;
  std::string body;

  // The worker must have ended by now, which ~WebRequest sees to by joining. Transfer has taken
  // the easy handle out of the multi handle, so each can be cleaned up.
  ~State() {
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }

  void Log(std::string_view text) const { LogThrough(log, text); }

  // Must be the last thing done to the outcome: the release store of `done` makes the writes
  // before it visible to whoever reads `done` as true. A partial body is dropped, but the body of
  // an HTTP error status is kept for the caller.
  void Finish(WebFailure kind, std::string text) {
    failure = kind;
    error = std::move(text);
    if (kind != WebFailure::kNone && kind != WebFailure::kHttpStatus) body.clear();
    progress.store(1.0f, std::memory_order_relaxed);
    done.store(true, std::memory_order_release);
  }

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<State*>(user);
    const size_t bytes = size * count;
    // Compares with the room left instead of adding, so the sum can't overflow; the body stays
    // within the limit, so the difference can't wrap. With a limit of 100 and 90 stored, 11 more
    // bytes are refused.
    if (bytes > self->options.maxBodyBytes - self->body.size()) {
      self->too_large = true;
      return 0;  // anything but `bytes` aborts the transfer
    }
    self->body.append(data, bytes);
    return bytes;
  }

  static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* self = static_cast<State*>(user);
    // A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Run reports as
    // cancelled.
    if (self->cancel.load(std::memory_order_relaxed)) return 1;
    // The total is 0 while the length is unknown, and progress then stays where it is.
    if (total > 0) {
      const double part = static_cast<double>(now) / static_cast<double>(total);
      self->progress.store(static_cast<float>(std::clamp(part, 0.0, 1.0)),
                           std::memory_order_relaxed);
    }
    return 0;
  }

  // One transfer of the URL set on `easy`; returns the multi interface's code.
  CURLMcode Transfer(bool& finished, CURLcode& result) {
    CURLMcode mc = curl_multi_add_handle(multi, easy);
    int running = 1;
    while (mc == CURLM_OK && !cancel.load()) {
      mc = curl_multi_perform(multi, &running);
      if (mc != CURLM_OK || running == 0) break;
      // Returns on socket activity, curl's own timers, or curl_multi_wakeup() from Cancel().
      mc = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Stays false when the loop was left before curl reported an end, which is how Run tells a
    // cancelled transfer from a completed one.
    finished = false;
    result = CURLE_OK;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg == CURLMSG_DONE) {
        finished = true;
        result = msg->data.result;
      }
    }
    // Each hop overwrites the status, so the last response is the one that counts.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The handle has to be out before the next hop can add it again.
    curl_multi_remove_handle(multi, easy);
    return mc;
  }

  // With same-origin redirects, curl doesn't follow: a redirect to the same scheme, host and
  // port is taken here. Returns false when the transfer's outcome is final.
  bool FollowSameOrigin(bool finished, CURLcode result, std::string& refused, long& hops) {
    if (!options.sameOriginRedirectsOnly || !finished || result != CURLE_OK) return false;
    if (status < 300 || status > 399) return false;
    char* target = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
    // A 3xx answer without a target is final and ends up as an HTTP status failure.
    if (!target) return false;
    // A step from http to https on the same host is refused too, since scheme and port differ.
    if (Origin(target) != origin) {
      refused = "redirect to another scheme, host or port refused";
      return false;
    }
    // Eight redirects are followed and the ninth is refused.
    if (++hops > kMaxRedirects) {
      refused = "too many redirects";
      return false;
    }
    const std::string next(target);  // `target` belongs to the handle
    curl_easy_setopt(easy, CURLOPT_URL, next.c_str());
    // The timeout bounds the whole request, every hop together.
    if (const long limit = TimeoutMs(timeout_seconds); limit > 0) {
      const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - started)
                             .count();
      // At least 1, since 0 would lift the limit: with 5000 ms allowed and 5200 spent, the next
      // hop gets 1 ms and times out.
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, limit - static_cast<long>(spent)));
    }
    // The redirect's own body must not precede the real one or use up its size limit.
    body.clear();
    return true;
  }

  // Whether the transfer that ended was an http or https one.
  bool HttpScheme() const {
    char* scheme = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme) != CURLE_OK || !scheme) return false;
    // Compared without regard to case, as curl may report the scheme in capitals.
    return curl_strequal(scheme, "http") || curl_strequal(scheme, "https");
  }

  // The worker thread: drives the transfer until it ends or is cancelled.
  void Run() {
    bool finished = false;
    CURLcode result = CURLE_OK;
    std::string refused;
    long hops = 0;
    CURLMcode mc = Transfer(finished, result);
    while (mc == CURLM_OK && !cancel.load() && FollowSameOrigin(finished, result, refused, hops))
      mc = Transfer(finished, result);

    // curl's detailed message when it left one, otherwise the general text for the code.
    const auto curl_text = [&] {
      return curl_error[0] ? std::string(curl_error) : std::string(curl_easy_strerror(result));
    };
    // The order of these tests matters, as several can hold at once. A cancel that comes after the
    // transfer has ended doesn't replace its outcome.
    if (cancel.load() && (!finished || result == CURLE_ABORTED_BY_CALLBACK)) {
      Finish(WebFailure::kCancelled, "cancelled");
    } else if (mc != CURLM_OK) {
      Finish(WebFailure::kNetwork, curl_multi_strerror(mc));
    } else if (too_large || result == CURLE_FILESIZE_EXCEEDED) {
      // OnData's refusal reaches curl as a write error, so this has to come before the general
      // curl failure.
      Finish(WebFailure::kTooLarge,
             "response body over " + std::to_string(options.maxBodyBytes) + " bytes");
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      Finish(WebFailure::kTimeout, "timed out after " + FormatSeconds(timeout_seconds) + " s");
    } else if (result == CURLE_UNSUPPORTED_PROTOCOL && status == 0 && HttpScheme()) {
      // The address was fine: the server's first line was no HTTP status line.
      Finish(WebFailure::kNetwork, "the server's answer is not HTTP: " + curl_text());
    } else if (result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_URL_MALFORMAT) {
      // For instance a redirect to file://.
      Finish(WebFailure::kInvalidUrl, "only http and https URLs are allowed: " + curl_text());
    } else if (result != CURLE_OK) {
      Finish(WebFailure::kNetwork, curl_text());
    } else if (!refused.empty()) {
      // The transfer itself succeeded here, so without this test a refused redirect would be
      // reported as a plain 3xx status.
      Finish(WebFailure::kInvalidUrl, refused);
    } else if (status < 200 || status > 299) {
      Finish(WebFailure::kHttpStatus, "HTTP " + std::to_string(status));
    } else {
      Finish(WebFailure::kNone, {});
    }
  }
};

UrlParts ParseUrl(std::string_view url) {
  UrlParts out;
  if (url.find('\0') != std::string_view::npos) return out;
  CURLU* parsed = curl_url();
  if (!parsed) return out;
  const std::string text(url);
  char *scheme = nullptr, *host = nullptr;
  // Scheme and host are filled in together or both left empty. Unlike CheckUrl, this doesn't limit
  // the scheme to http and https.
  if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && scheme && host) {
    out.scheme = Lower(scheme);
    out.host = Lower(host);
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(parsed);
  return out;
}

WebRequest::WebRequest(LogSink log) : state_(std::make_unique<State>()) {
  state_->log = std::move(log);
}

WebRequest::~WebRequest() {
  if (worker_.joinable()) {
    // Cancelling first keeps the join from waiting for the whole transfer. The join must come
    // before state_ goes, because the worker uses it to the end.
    Cancel();
    worker_.join();
  }
}

bool WebRequest::Start(std::string_view url, double timeout_seconds) {
  return Start(url, timeout_seconds, WebOptions{});
}

bool WebRequest::Start(std::string_view url, double timeout_seconds, const WebOptions& options) {
  State& s = *state_;
  if (started_) {
    s.Log("web: a request object runs one request; start another object instead");
    return false;
  }
  // Set before the checks, so a refused URL uses the object up as well.
  started_ = true;
  s.timeout_seconds = timeout_seconds;
  s.options = options;
  // A caller can lower the limit but not raise it above kWebMaxBodyBytes.
  s.options.maxBodyBytes = std::min(options.maxBodyBytes, kWebMaxBodyBytes);

  if (std::string why = CheckUrl(url); !why.empty()) {
    s.Log("web: refused URL (" + why + ")");
    // Refusals finish the request on the calling thread, so IsDone() is true and error() tells why
    // even though no worker ran.
    s.Finish(WebFailure::kInvalidUrl, std::move(why));
    return false;
  }
  if (!GlobalInit()) {
    s.Finish(WebFailure::kNetwork, "network library failed to initialise");
    return false;
  }
  // The multi interface is used even for a single transfer because its poll can be woken from
  // another thread.
  s.multi = curl_multi_init();
  s.easy = curl_easy_init();
  if (!s.multi || !s.easy) {
    s.Finish(WebFailure::kNetwork, "network library out of memory");
    return false;
  }
  const std::string text(url);
  s.origin = Origin(text.c_str());
  s.started = std::chrono::steady_clock::now();
  CURL* e = s.easy;
  curl_easy_setopt(e, CURLOPT_URL, text.c_str());  // copied by curl
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Either curl follows redirects by itself, or FollowSameOrigin does it hop by hop.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.sameOriginRedirectsOnly ? 0L : 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM games on a worker thread
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, TimeoutMs(timeout_seconds));
  // Refuses an announced length over the limit before any body byte; OnData covers the rest.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.options.maxBodyBytes));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "princess");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s.curl_error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &State::OnData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &s);
  // Progress reporting is off by default; without this OnProgress wouldn't be called.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &State::OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &s);

  try {
    // Has to come after all the setup, since from here on the worker uses State and its handles.
    // It captures the State pointer and not the WebRequest.
    worker_ = std::thread([state = state_.get()] { state->Run(); });
  } catch (const std::system_error& e_thread) {
    s.Finish(WebFailure::kNetwork, std::string("cannot start a thread: ") + e_thread.what());
    return false;
  }
  return true;
}

void WebRequest::Cancel() {
  if (!worker_.joinable() || IsDone()) return;
  // The flag goes up before the wakeup, so the worker finds it set when its poll returns. This
  // doesn't wait: IsDone() turns true a little later.
  state_->cancel.store(true);
  curl_multi_wakeup(state_->multi);
}

bool WebRequest::IsDone() const {
  // Pairs with the release store in Finish, so once this is true the plain outcome fields can be
  // read.
  return state_->done.load(std::memory_order_acquire);
}

const std::string& WebRequest::error() const {
  static const std::string kNone;
  // The worker may still be writing the real string before `done`, so callers get a reference to a
  // constant empty one.
  return IsDone() ? state_->error : kNone;
}

WebFailure WebRequest::failure() const {
  return IsDone() ? state_->failure : WebFailure::kNone;
}

long WebRequest::status() const {
  return IsDone() ? state_->status : 0;
}

const std::string& WebRequest::body() const {
  static const std::string kNone;
  return IsDone() ? state_->body : kNone;
}

float WebRequest::progress() const {
  // Can be read while the transfer runs. Relaxed order is enough because no other data depends on
  // this value.
  return state_->progress.load(std::memory_order_relaxed);
}

}  // namespace engine

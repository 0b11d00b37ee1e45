// Web GET requests against a loopback server started by the test itself.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/web.hpp"
#include "test_server.hpp"

namespace web_test {
namespace {

using engine::WebFailure;
using engine::WebRequest;
using Clock = std::chrono::steady_clock;

// Every wait in these tests is bounded by this.
constexpr auto kLimit = std::chrono::seconds(15);

// Polls every 2 ms and gives up after kLimit, so a request that never ends fails its test instead
// of hanging the suite. The last IsDone() call decides the result, so a request that finishes just
// at the deadline still counts. The tests assert the result before they read status, body or
// failure.
bool WaitDone(const WebRequest& request) {
  const auto end = Clock::now() + kLimit;
  while (!request.IsDone() && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return request.IsDone();
}

// Turns a failure into words, so a failed EXPECT_STREQ prints "timeout" against "network" and not
// two bare enum values. The switch has no default, which lets the compiler warn when an enumerator
// gets no case.
const char* Name(WebFailure f) {
  switch (f) {
    case WebFailure::kNone:
      return "none";
    case WebFailure::kInvalidUrl:
      return "invalid url";
    case WebFailure::kNetwork:
      return "network";
    case WebFailure::kTimeout:
      return "timeout";
    case WebFailure::kTooLarge:
      return "too large";
    case WebFailure::kHttpStatus:
      return "http status";
    case WebFailure::kCancelled:
      return "cancelled";
  }
  return "?";
}

// gtest builds a new fixture for each test, so routes, hit counts and log lines never carry over
// from one test to the next.
class WebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A proxy from the environment must not get between us and the loopback server.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // Both spellings are set because programs differ in which one they read. The final 1
    // overwrites a value that is already there; the change holds for the whole process.
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a
    // listening server.
    ASSERT_TRUE(server_.ok());
  }
  WebRequest::LogSink Sink() {
    // Stores a copy of the line, since a string_view does not own its text. The lambda keeps a
    // pointer to the fixture, so a request must not outlive it; the tests hold their requests as
    // locals, which are gone before the fixture is.
    return [this](std::string_view line) { log_.emplace_back(line); };
  }

  TestServer server_;
  std::vector<std::string> log_;
};

// One row of an outcome table: the path to fetch, then everything the finished request must
// report. A status of 0 means no HTTP status was received, and an empty `error` that the request
// must end without an error text.
struct Case {
  const char* path;
  double timeout_seconds;
  WebFailure failure;
  long status;
  std::string body;
  const char* error;  // exact text, or a fragment when `error_is_fragment`
  bool error_is_fragment = false;
};

// Rows worth knowing: 404 and 500 count as failures but keep their body, while the other failures
// leave the body empty. /stall-body reports 200 because its headers arrived before the timeout,
// yet the 10 bytes received are dropped. /to-file keeps the 302 of the redirect that was refused.
TEST_F(WebTest, OutcomesOfServerAnswers) {
  const Case cases[] = {
      {"/hello", 5, WebFailure::kNone, 200, "hello, 世界", ""},
      {"/created", 5, WebFailure::kNone, 201, "made", ""},
      {"/to-hello", 5, WebFailure::kNone, 200, "hello, 世界", ""},
      {"/missing", 5, WebFailure::kHttpStatus, 404, "no such page", "HTTP 404"},
      {"/broken", 5, WebFailure::kHttpStatus, 500, "boom", "HTTP 500"},
      {"/stall-headers", 0.3, WebFailure::kTimeout, 0, "", "timed out after 0.3 s"},
      {"/stall-body", 0.3, WebFailure::kTimeout, 200, "", "timed out after 0.3 s"},
      {"/big-announced", 5, WebFailure::kTooLarge, 200, "", "response body over 1048576 bytes"},
      {"/big-streamed", 5, WebFailure::kTooLarge, 200, "", "response body over 1048576 bytes"},
      {"/to-file", 5, WebFailure::kInvalidUrl, 302, "", "file", true},
      // Not an address problem: said as what it is.
      {"/garbage-status", 5, WebFailure::kNetwork, 0, "",
       "the server's answer is not HTTP: ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WebRequest request(Sink());
    ASSERT_TRUE(request.Start(server_.Url(c.path), c.timeout_seconds));
    ASSERT_TRUE(WaitDone(request));
    EXPECT_STREQ(Name(request.failure()), Name(c.failure));
    EXPECT_EQ(request.status(), c.status);
    // EXPECT_TRUE on the comparison, so a mismatch prints only the size and not a body of up to a
    // megabyte.
    EXPECT_TRUE(request.body() == c.body) << "body of " << request.body().size() << " bytes";
    if (c.error_is_fragment) {
      EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
    } else {
      EXPECT_EQ(request.error(), c.error);
    }
    // Progress ends at 1 for failed requests too, so it says "finished" and not "succeeded".
    EXPECT_EQ(request.progress(), 1.0f);
  }
  // None of these failures is logged, as Start() accepted each URL. Only a refused Start() is
  // expected to log, as later tests check.
  EXPECT_TRUE(log_.empty());
}

TEST_F(WebTest, StrictOptionsKeepRedirectsOnTheSameOriginAndCapTheBody) {
  // 1000 and 1001 bytes sit on either side of the limit set below: the first must pass whole, the
  // second must fail with no body.
  server_.Route("/small", {"200 OK", std::string(1000, 'x'), "", 0});
  server_.Route("/just-over", {"200 OK", std::string(1001, 'x'), "", 0});
  server_.Route("/to-small", {"301 Moved Permanently", "", "Location: /small\r\n", 0});
  // Redirects to itself, so each hop adds a hit. The 9 hits expected below are the first request
  // plus 8 followed redirects.
  server_.Route("/loop", {"302 Found", "", "Location: /loop\r\n", 0});
  // Scheme and host match the server's, so only the port can cause the refusal. Nothing has to
  // listen on port 1: an attempt to connect would show up as another failure than the one
  // expected.
  server_.Route("/to-other-port", {"302 Found", "", "Location: http://127.0.0.1:1/hello\r\n", 0});
  engine::WebOptions strict;
  strict.maxBodyBytes = 1000;
  strict.sameOriginRedirectsOnly = true;
  const Case cases[] = {
      {"/small", 5, WebFailure::kNone, 200, std::string(1000, 'x'), ""},
      {"/just-over", 5, WebFailure::kTooLarge, 200, "", "response body over 1000 bytes"},
      {"/to-small", 5, WebFailure::kNone, 200, std::string(1000, 'x'), ""},
      {"/to-localhost", 5, WebFailure::kInvalidUrl, 302, "",
       "redirect to another scheme, host or port refused"},
      {"/to-https", 5, WebFailure::kInvalidUrl, 302, "",
       "redirect to another scheme, host or port refused"},
      {"/to-other-port", 5, WebFailure::kInvalidUrl, 302, "",
       "redirect to another scheme, host or port refused"},
      {"/to-file", 5, WebFailure::kInvalidUrl, 302, "",
       "redirect to another scheme, host or port refused"},
      {"/loop", 5, WebFailure::kInvalidUrl, 302, "", "too many redirects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WebRequest request(Sink());
    ASSERT_TRUE(request.Start(server_.Url(c.path), c.timeout_seconds, strict));
    ASSERT_TRUE(WaitDone(request));
    EXPECT_STREQ(Name(request.failure()), Name(c.failure));
    EXPECT_EQ(request.status(), c.status);
    EXPECT_TRUE(request.body() == c.body) << "body of " << request.body().size() << " bytes";
    EXPECT_EQ(request.error(), c.error);
  }
  // The redirect loop stops after the allowed hops.
  EXPECT_EQ(server_.Hits("/loop"), 9);
  // A limit above the engine's own is held to the engine's.
  engine::WebOptions huge;
  // Four times the engine's limit is 4 MiB, more than the 2 MiB that /big-announced sends. If this
  // value were used as given, the body would be accepted and the check below would fail.
  huge.maxBodyBytes = WebRequest::kMaxBodyBytes * 4;
  WebRequest request(Sink());
  ASSERT_TRUE(request.Start(server_.Url("/big-announced"), 5, huge));
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request.failure(), WebFailure::kTooLarge);
}

// Each hop waits 300 ms, less than the 0.5 s timeout, but the three together need 900 ms. A timer
// restarted at each hop would let the request succeed; one shared budget runs out during the
// second hop.
TEST_F(WebTest, ATimeoutBoundsEveryRedirectHopTogether) {
  server_.Route("/slow-a", {"302 Found", "", "Location: /slow-b\r\n", 300});
  server_.Route("/slow-b", {"302 Found", "", "Location: /slow-c\r\n", 300});
  server_.Route("/slow-c", {"200 OK", "late", "", 300});
  engine::WebOptions strict;
  strict.sameOriginRedirectsOnly = true;
  WebRequest request(Sink());
  ASSERT_TRUE(request.Start(server_.Url("/slow-a"), 0.5, strict));
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request.failure(), WebFailure::kTimeout);
}

TEST_F(WebTest, ABodyOfExactlyTheLimitIsAccepted) {
  WebRequest request(Sink());
  ASSERT_TRUE(request.Start(server_.Url("/exact"), 5));
  // Progress never goes back and stays within 0..1 while the body arrives.
  float last = 0.0f;
  const auto end = Clock::now() + kLimit;
  // Waits by hand instead of with WaitDone(), to sample the progress while the body arrives.
  while (!request.IsDone() && Clock::now() < end) {
    const float p = request.progress();
    EXPECT_GE(p, last);
    EXPECT_LE(p, 1.0f);
    last = p;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.progress(), 1.0f);
  EXPECT_EQ(request.error(), "");
  // The limit is inclusive: a body of exactly kMaxBodyBytes arrives whole.
  EXPECT_EQ(request.body().size(), WebRequest::kMaxBodyBytes);
}

TEST_F(WebTest, AnOversizeBodyIsAbortedEarlyNotDownloaded) {
  WebRequest request(Sink());
  ASSERT_TRUE(request.Start(server_.Url("/big-streamed"), 10));
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request.failure(), WebFailure::kTooLarge);

  const auto end = Clock::now() + kLimit;
  // The client is done before the server's thread notices the hang-up, so this needs a second
  // wait. The byte count is final only once streamed_finished() is true.
  while (!server_.streamed_finished() && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(server_.streamed_finished());
  // The server could hand over only what the socket buffers hold past the first MiB.
  EXPECT_LT(server_.streamed_bytes(), TestServer::kStreamedTotal / 2);
}

TEST_F(WebTest, ARefusedConnectionIsANetworkError) {
  // Must live until the request is done: it keeps the port bound, so nothing else can start to
  // listen there.
  ClosedPort closed;
  ASSERT_GT(closed.port(), 0);
  WebRequest request(Sink());
  ASSERT_TRUE(request.Start("http://127.0.0.1:" + std::to_string(closed.port()) + "/", 5));
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request.failure(), WebFailure::kNetwork);
  EXPECT_FALSE(request.error().empty());
  EXPECT_EQ(request.status(), 0);
  EXPECT_EQ(request.body(), "");
}

TEST_F(WebTest, OnlyHttpAndHttpsUrlsAreAccepted) {
  // The entry with an embedded null gives its length, 17 + 1 + 18 = 36 bytes; without it the
  // string would end at the null and become a valid URL.
  const std::string refused[] = {
      "file:///etc/passwd",
      "FILE:///etc/passwd",
      "ftp://127.0.0.1/",
      "gopher://127.0.0.1/",
      "dict://127.0.0.1:11211/stat",
      "javascript:alert(1)",
      "",
      "not a url",
      "127.0.0.1/hello",
      "http://",
      std::string("http://127.0.0.1/\0file:///etc/passwd", 36),
      "http://127.0.0.1/a b",
  };
  for (const auto& url : refused) {
    SCOPED_TRACE(url);
    // Cleared for each URL, so the size check below counts the lines of this refusal alone.
    log_.clear();
    WebRequest request(Sink());
    EXPECT_FALSE(request.Start(url, 5));
    ASSERT_TRUE(request.IsDone()) << "a refused URL is done at once";
    EXPECT_EQ(request.failure(), WebFailure::kInvalidUrl);
    EXPECT_FALSE(request.error().empty());
    EXPECT_EQ(request.status(), 0);
    EXPECT_EQ(log_.size(), 1u);
  }
  // The scheme is not case-sensitive.
  WebRequest request(Sink());
  ASSERT_TRUE(request.Start("HTTP://127.0.0.1:" + std::to_string(server_.port()) + "/hello", 5));
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request.status(), 200);
}

TEST_F(WebTest, DestroyingARunningRequestReturnsPromptly) {
  // Each of these would run for seconds (stalls last up to 10 s; no timeout is set).
  const char* paths[] = {"/stall-headers", "/stall-body", "/big-streamed"};
  for (const char* path : paths) {
    // The different delays let the destructor meet the request at different stages, from just
    // started to well into the stall or stream.
    for (int delay_ms : {0, 1, 30}) {
      SCOPED_TRACE(std::string(path) + " after " + std::to_string(delay_ms) + " ms");
      auto request = std::make_unique<WebRequest>(Sink());
      ASSERT_TRUE(request->Start(server_.Url(path), 0));
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
      const auto before = Clock::now();
      // Runs the destructor here, between the two clock readings; this is why the request is held
      // by a unique_ptr.
      request.reset();
      // Bounds a hang, not a speed: a destructor that waited for the transfer takes >= 10 s.
      EXPECT_LT(Clock::now() - before, std::chrono::seconds(5));
    }
  }
  // These two have no check of their own: their destructors run at the end of the test and must
  // cope with a request that never ran and one already finished.
  WebRequest never_started(Sink());
  WebRequest finished(Sink());
  ASSERT_TRUE(finished.Start(server_.Url("/hello"), 5));
  ASSERT_TRUE(WaitDone(finished));
}

TEST_F(WebTest, CancelEndsARunningRequest) {
  WebRequest request(Sink());
  ASSERT_TRUE(request.Start(server_.Url("/stall-body"), 0));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // 20 ms is far below the 10 s the server stalls, so the request must still be running here.
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(request.error(), "") << "no outcome before done";
  request.Cancel();
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request.failure(), WebFailure::kCancelled);
  EXPECT_EQ(request.error(), "cancelled");
  EXPECT_EQ(request.body(), "");
}

TEST_F(WebTest, ARequestObjectRunsOneRequest) {
  WebRequest request(Sink());
  ASSERT_TRUE(request.Start(server_.Url("/hello"), 5));
  // The second Start() is refused and logs one line. The first request goes on undisturbed, which
  // the 200 of /hello shows, since /missing would give 404.
  EXPECT_FALSE(request.Start(server_.Url("/missing"), 5));
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request.status(), 200);
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(WebTest, ManyRequestsAtOnce) {
  // Held by pointer, so the requests stay at their address when the vector grows.
  std::vector<std::unique_ptr<WebRequest>> requests;
  for (int i = 0; i < 12; ++i) {
    requests.push_back(std::make_unique<WebRequest>(Sink()));
    ASSERT_TRUE(requests.back()->Start(server_.Url(i % 2 ? "/hello" : "/missing"), 10));
  }
  // Waiting starts only after all twelve have been started, so that they can overlap. Odd ones
  // fetched /hello and even ones /missing, so an answer handed to a neighbouring request would
  // show as a wrong status.
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(WaitDone(*requests[i]));
    EXPECT_EQ(requests[i]->status(), i % 2 ? 200 : 404);
  }
}

}  // namespace
}  // namespace web_test

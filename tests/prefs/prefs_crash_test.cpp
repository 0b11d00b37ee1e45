// A writer process killed at a random moment loses nothing it had committed, and never leaves
// half a commit behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

#include "prefs_fixture.hpp"

namespace prefs_test {
namespace {

using engine::PreferenceStore;

constexpr int kSlots = 16;

// Runs in the child: each commit writes the counter and one slot together, then reports the
// counter through the pipe once the commit has returned.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int report_fd) {
  PreferenceStore store([](std::string_view) {});
  if (!store.Open(file)) _exit(2);
  std::int32_t i = store.GetInt("counter");
  for (;;) {
    ++i;
    store.SetInt("counter", i);
    store.SetInt("slot" + std::to_string(i % kSlots), i);
    store.SetString("text" + std::to_string(i % kSlots), "value " + std::to_string(i));
    store.SetFloat("half", static_cast<float>(i) * 0.5f);
    if (!store.CommitIfDirty()) _exit(3);
    ssize_t n;
    do {
      n = write(report_fd, &i, sizeof i);
    } while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(sizeof i)) _exit(4);
  }
}

// The highest counter the child reported, or 0.
std::int32_t ReadReports(int fd) {
  std::int32_t last = 0, value = 0;
  for (;;) {
    const ssize_t n = read(fd, &value, sizeof value);
    if (n == static_cast<ssize_t>(sizeof value)) {
      last = value;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return last;
    }
  }
}

void ExpectConsistent(const PreferenceStore& store, std::int32_t counter) {
  for (int s = 0; s < kSlots; ++s) {
    // The newest write to this slot that belongs to a committed counter value.
    std::int32_t want = counter - ((counter - s) % kSlots + kSlots) % kSlots;
    const std::string slot = "slot" + std::to_string(s), text = "text" + std::to_string(s);
    if (want < 1) {
      EXPECT_FALSE(store.HasKey(slot)) << slot;
      EXPECT_FALSE(store.HasKey(text)) << text;
    } else {
      EXPECT_EQ(store.GetInt(slot), want) << slot;
      EXPECT_EQ(store.GetString(text), "value " + std::to_string(want)) << text;
    }
  }
  if (counter > 0) {
    EXPECT_EQ(store.GetFloat("half"), static_cast<float>(counter) * 0.5f);
  }
}

TEST_F(PrefsTest, KilledWriterKeepsEveryReturnedCommit) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  // From before the first commit (mid-open) to well into the write loop.
  std::uniform_int_distribution<int> delay_us(0, 40000);

  std::int32_t previous = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      RunWriter(file_, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself with status " << status;
    const std::int32_t reported = ReadReports(fds[0]);
    close(fds[0]);

    PreferenceStore store(Sink());
    ASSERT_TRUE(store.Open(file_));
    const std::int32_t counter = store.GetInt("counter");
    EXPECT_GE(counter, reported);
    EXPECT_GE(counter, previous);
    // At most the one commit whose report the kill cut off.
    EXPECT_LE(counter, std::max(reported, previous) + 1);
    ExpectConsistent(store, counter);
    previous = counter;
    EXPECT_TRUE(log_.empty()) << log_.front();
  }
  RawDb raw(file_);
  EXPECT_EQ(raw.IntegrityCheck(), "ok");
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
  }
  EXPECT_GT(previous, 0) << "no round got as far as a commit";
}

}  // namespace
}  // namespace prefs_test

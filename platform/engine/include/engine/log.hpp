#pragma once
// The one log call. Text is UTF-8 and passes through unchanged; each call is one line on
// stderr and in the log file (when one is open).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void Log(std::string_view text);

// For parts that log through a sink of their own (tests hand one in): the sink, or stderr
// when none is set.
void LogThrough(const std::function<void(std::string_view)>& sink, std::string_view line);

// A log file that reaches this size is moved to "<name>.1" (replacing the one before) and
// a fresh one begins, so the log never takes more than about twice this.
inline constexpr std::uintmax_t kMaxLogFileBytes = 1u << 20;

// Opens (appends to) the log file; closes the previous one. Returns false if it can't, and
// for anything but a regular file (a link, a pipe, a device).
bool OpenLogFile(const std::filesystem::path& path);
void CloseLogFile();
// Silences stderr (tests that expect errors keep their output clean).
void SetLogToStderr(bool on);

// Collects every line logged while it lives; for tests.
// Remembers which of the given fragments have been logged while it lives, keeping no lines
// (a long run's promises about its log).
class LogWatch {
 public:
  explicit LogWatch(std::vector<std::string> fragments);
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  // Whether a line holding `fragment` (one of those given) has been logged.
  bool Seen(std::string_view fragment) const;

 private:
  std::vector<std::string> fragments_;
  std::vector<bool> seen_;
  LogWatch* previous_;
  friend void Log(std::string_view);
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  LogCapture* previous_;
  friend void Log(std::string_view);
};

}  // namespace engine

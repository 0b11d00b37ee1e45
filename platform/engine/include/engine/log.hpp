#pragma once
// The one log call. Text is UTF-8 and passes through unchanged; each call is one line on
// stderr and in the log file (when one is open).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void Log(std::string_view text);

// Opens (appends to) the log file; closes the previous one. Returns false if it can't.
bool OpenLogFile(const std::filesystem::path& path);
void CloseLogFile();
// Silences stderr (tests that expect errors keep their output clean).
void SetLogToStderr(bool on);

// Collects every line logged while it lives; for tests.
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

#include "engine/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace engine {
namespace {
std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_stderr = true;
LogCapture* g_capture = nullptr;
LogWatch* g_watch = nullptr;
std::filesystem::path g_path;
std::uintmax_t g_bytes = 0;  // the open log file's size
void RotateLocked();

// A line keeps at most this many bytes of its text: a huge stored value that a message
// quotes must not put megabytes into the log on every scene visit.
constexpr size_t kMaxLine = 2000;

// Control bytes (NUL, escapes, new lines that would forge log lines) are written as \xNN;
// UTF-8 text passes as it is, and a long line is cut on a character boundary.
std::string Printable(std::string_view text) {
  std::string out;
  const size_t keep = std::min(text.size(), kMaxLine);
  size_t cut = keep;
  if (keep < text.size())
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  out.reserve(cut + 32);
  for (size_t i = 0; i < cut; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\t') {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else if (c == 0x7F) {
      out += "\\x7f";
    } else {
      out += static_cast<char>(c);
    }
  }
  if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes in all)";
  return out;
}
}  // namespace

void LogThrough(const std::function<void(std::string_view)>& sink, std::string_view line) {
  if (sink) {
    sink(line);
  } else {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

void Log(std::string_view raw) {
  const std::string line = Printable(raw);
  const std::string_view text = line;
  std::lock_guard lock(g_mutex);
  if (g_capture) g_capture->lines_.emplace_back(text);
  if (g_stderr) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
  for (LogWatch* w = g_watch; w; w = w->previous_)
    for (size_t i = 0; i < w->fragments_.size(); ++i)
      if (!w->seen_[i] && text.find(w->fragments_[i]) != std::string_view::npos) w->seen_[i] = true;
  if (g_file) {
    std::fwrite(text.data(), 1, text.size(), g_file);
    std::fputc('\n', g_file);
    std::fflush(g_file);
    g_bytes += text.size() + 1;
    if (g_bytes >= kMaxLogFileBytes) RotateLocked();
  }
}

namespace {
// Opens the log for appending; null (and says why on stderr) for anything but a regular file.
std::FILE* OpenRegular(const std::filesystem::path& path, std::uintmax_t& size) {
  // A link in place of the log is not followed: it could point at any file of the player's.
  // Opening a pipe would wait for a reader for good, so it is opened without waiting and
  // then refused with everything else that is not a plain file.
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  std::string why;
  struct stat st {};
  if (fd < 0)
    why = errno == ELOOP   ? "it is a symbolic link"
          : errno == ENXIO ? "not a regular file"  // a pipe without a reader
                           : std::strerror(errno);
  else if (::fstat(fd, &st) != 0)
    why = std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    why = "not a regular file";
  if (!why.empty()) {
    if (fd >= 0) ::close(fd);
    std::fprintf(stderr, "Log file %s not opened: %s\n", path.c_str(), why.c_str());
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "a");
  if (!f) ::close(fd);
  size = static_cast<std::uintmax_t>(st.st_size);
  return f;
}

// The full log becomes "<name>.1" and a fresh one goes on; called with the lock held.
void RotateLocked() {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  std::filesystem::path old = g_path;
  old += ".1";
  std::error_code ec;
  std::filesystem::rename(g_path, old, ec);  // replaces a link there, never follows it
  if (ec) {
    std::fprintf(stderr, "Log file %s not moved aside: %s\n", g_path.c_str(), ec.message().c_str());
    return;  // stop writing rather than grow for ever
  }
  g_file = OpenRegular(g_path, g_bytes);
}
}  // namespace

bool OpenLogFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_path = path;
  g_file = OpenRegular(path, g_bytes);
  if (g_file && g_bytes >= kMaxLogFileBytes) RotateLocked();
  return g_file != nullptr;
}

void CloseLogFile() {
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

LogWatch::LogWatch(std::vector<std::string> fragments)
    : fragments_(std::move(fragments)), seen_(fragments_.size(), false) {
  std::lock_guard lock(g_mutex);
  previous_ = g_watch;
  g_watch = this;
}

LogWatch::~LogWatch() {
  std::lock_guard lock(g_mutex);
  // Watches end in the reverse order they began (they live on the stack).
  g_watch = previous_;
}

bool LogWatch::Seen(std::string_view fragment) const {
  std::lock_guard lock(g_mutex);
  for (size_t i = 0; i < fragments_.size(); ++i)
    if (fragments_[i] == fragment) return seen_[i];
  return false;
}

void SetLogToStderr(bool on) {
  std::lock_guard lock(g_mutex);
  g_stderr = on;
}

LogCapture::LogCapture() {
  std::lock_guard lock(g_mutex);
  previous_ = g_capture;
  g_capture = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(g_mutex);
  g_capture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine

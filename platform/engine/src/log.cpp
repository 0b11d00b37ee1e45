#include "engine/log.hpp"

#include <fcntl.h>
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

void Log(std::string_view raw) {
  const std::string line = Printable(raw);
  const std::string_view text = line;
  std::lock_guard lock(g_mutex);
  if (g_capture) g_capture->lines_.emplace_back(text);
  if (g_stderr) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (g_file) {
    std::fwrite(text.data(), 1, text.size(), g_file);
    std::fputc('\n', g_file);
    std::fflush(g_file);
  }
}

bool OpenLogFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  // A link in place of the log is not followed: it could point at any file of the player's.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    const std::string why = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
    std::fprintf(stderr, "Log file %s not opened: %s\n", path.c_str(), why.c_str());
    return false;
  }
  g_file = ::fdopen(fd, "a");
  if (!g_file) ::close(fd);
  return g_file != nullptr;
}

void CloseLogFile() {
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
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

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine

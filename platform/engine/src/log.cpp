#include "engine/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_stderr = true;
LogCapture* g_capture = nullptr;
}  // namespace

void Log(std::string_view text) {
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
  g_file = std::fopen(path.c_str(), "a");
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

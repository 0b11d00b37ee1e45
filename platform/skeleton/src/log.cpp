/*
 * Sends messages to one process-wide handler, or to stderr while none is set; one mutex guards
 * both replacing the handler and calling it.
 */
#include "skeleton/log.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace skeleton {

namespace {

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

LogHandler& Handler() {
  static LogHandler handler;
  return handler;
}

}  // namespace

void SetLogHandler(LogHandler handler) {
  std::lock_guard<std::mutex> lock(HandlerMutex());
  Handler() = std::move(handler);
}

void Log(LogLevel level, std::string_view message) {
  // Held while the handler runs, so a handler must not call Log or SetLogHandler.
  std::lock_guard<std::mutex> lock(HandlerMutex());
  if (Handler()) {
    Handler()(level, message);
    return;
  }
  std::fprintf(stderr, "[skeleton] %s: %.*s\n", level == LogLevel::kError ? "error" : "warning",
               static_cast<int>(message.size()), message.data());
}

}  // namespace skeleton

#pragma once
// Where the runtime's log lines go. The engine points this at its own log call.
#include <functional>
#include <string_view>

namespace skeleton {

enum class LogLevel { kWarning, kError };

// Receives every log line of the runtime (loader refusals, unknown names). Called from the
// thread that hit the problem: loaders may run on a worker thread, so the handler must be
// safe to call from any thread.
using LogHandler = std::function<void(LogLevel level, std::string_view message)>;

// Replaces the handler; an empty handler restores the default, which writes to stderr.
// Thread-safe; set it once at start-up.
void SetLogHandler(LogHandler handler);

// Sends one line to the current handler.
void Log(LogLevel level, std::string_view message);

}  // namespace skeleton

#pragma once
// The native host: the app's own platform side (on a phone, its activity), reached only by
// method name. The game calls it through one bridge; the host answers calls with a value
// and calls back by object and method name through the message channel.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

// An argument or a result: nothing, a boolean, a 32-bit integer or a text.
using Value = std::variant<std::monostate, bool, int, std::string>;

class NativeHost {
 public:
  virtual ~NativeHost() = default;
  // Runs the named method. An unknown name or wrong arguments are logged and give
  // nothing (std::monostate); the caller treats that as false.
  virtual Value Call(std::string_view method, const std::vector<Value>& args) = 0;
};

// The methods a host offers, with their argument types ('i' integer, 'b' boolean,
// 's' text) and whether they answer with a boolean.
struct MethodSignature {
  const char* name;
  const char* args;
  bool returnsBool;
};
const std::vector<MethodSignature>& Methods();
// Whether the arguments fit one of the method's signatures ("uEvent" has two).
bool ArgumentsFit(std::string_view method, const std::vector<Value>& args);

// The process's host, set once at start-up by the program (as a phone's player exposes
// its activity). Null until then; the bridge then logs and skips its calls.
NativeHost* Activity();
void SetActivity(NativeHost* host);

}  // namespace host

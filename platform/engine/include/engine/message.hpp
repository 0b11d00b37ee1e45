#pragma once
// Named messages: a method name and at most one argument.
#include <string>
#include <variant>

namespace engine {

using MessageArg = std::variant<std::monostate, int, float, std::string>;

}  // namespace engine

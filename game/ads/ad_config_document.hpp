#pragma once
// The pieces of the remote ad configuration that read outside text: the JSON documents, the
// numbers inside them and the scrambled second document. Pure functions, no engine.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::adconfig {

// A configuration document: a JSON object whose values are read as texts by key.
class ConfigDocument {
 public:
  enum class Lookup { kFound, kMissing, kNotText };

  // A JSON object, or nothing (with the reason in `why`) for any other text.
  static std::optional<ConfigDocument> Parse(std::string_view text, std::string* why);
  // The text under `key` in `out` when found.
  Lookup Get(std::string_view key, std::string& out) const;

 private:
  nlohmann::json json_;
};

// A decimal integer that is the whole text: an optional '-', then digits, in 32-bit range.
// "3abc", " 3", "+3", "3.0" and "" are not numbers.
std::optional<std::int32_t> ParseWholeInt(std::string_view text);
// A finite decimal number that is the whole text ("0.25", "-1", "1e-3"); no blanks, no
// "inf" or "nan".
std::optional<float> ParseWholeFloat(std::string_view text);
// Fields between separators, empty ones kept: "" is one field, "a,,b" three.
std::vector<std::string> SplitFields(std::string_view text, char separator);
// a + b, held at the ends of the 32-bit range instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

// The scrambled document is code units written as decimal numbers, each followed by '%'
// ("130%41%..."); each number plus `offset` is one UTF-16 code unit. Returns the text as
// UTF-8, or nothing with the reason in `why` when a piece is not a number, a value falls
// outside the character range (or is half of a surrogate pair), or there are more pieces
// than `maxPieces`. The text after the last '%' is not a piece.
std::optional<std::string> Unscramble(std::string_view scrambled, int offset, std::size_t maxPieces,
                                      std::string* why);

// Loopback hosts as the web request names them: "localhost", 127.x.x.x and "[::1]".
bool IsLoopbackHost(std::string_view host);

}  // namespace game::adconfig

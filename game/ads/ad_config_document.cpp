#include "game/ads/ad_config_document.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace game::adconfig {

std::optional<ConfigDocument> ConfigDocument::Parse(std::string_view text, std::string* why) {
  // The last argument turns parse exceptions off, so bad text yields a discarded value, which the
  // next test catches.
  nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded()) {
    if (why) *why = "not JSON";
    return std::nullopt;
  }
  if (!json.is_object()) {
    if (why) *why = "not a JSON object";
    return std::nullopt;
  }
  ConfigDocument doc;
  doc.json_ = std::move(json);
  return doc;
}

// Numbers, booleans, null and nested values all count as kNotText. The out text is written only
// for kFound.
ConfigDocument::Lookup ConfigDocument::Get(std::string_view key, std::string& out) const {
  auto it = json_.find(key);
  if (it == json_.end()) return Lookup::kMissing;
  if (!it->is_string()) return Lookup::kNotText;
  out = it->get<std::string>();
  return Lookup::kFound;
}

std::optional<std::int32_t> ParseWholeInt(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  // Three separate failures: empty text, no digits or a value out of range such as "2147483648",
  // and characters left over as in "3abc".
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return value;
}

// "+1" passes the character filter but is still refused, because from_chars takes no leading plus.
// "1e50" fails as too large for a float.
std::optional<float> ParseWholeFloat(std::string_view text) {
  // Only what a decimal number may hold: from_chars alone would take "inf" and "nan".
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  float value = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || p != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string> SplitFields(std::string_view text, char separator) {
  std::vector<std::string> fields;
  for (;;) {
    const auto at = text.find(separator);
    // When no separator is left, at is npos and substr takes the rest. "1,3," therefore gives "1",
    // "3" and an empty last field.
    fields.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return fields;
    text.remove_prefix(at + 1);
  }
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

namespace {
// Picks one to four bytes by the size of the code point: 0xE9 becomes C3 A9, and 0x20AC becomes E2
// 82 AC. It doesn't check for surrogates, so the caller must pair them first.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}
}  // namespace

std::optional<std::string> Unscramble(std::string_view scrambled, int offset, std::size_t maxPieces,
                                      std::string* why) {
  std::string out;
  std::uint32_t high = 0;  // a leading surrogate waiting for its pair
  std::size_t pieces = 0;
  for (auto at = scrambled.find('%'); at != std::string_view::npos; at = scrambled.find('%')) {
    const std::string_view piece = scrambled.substr(0, at);
    scrambled.remove_prefix(at + 1);
    if (++pieces > maxPieces) {
      Fail(why, "more than " + std::to_string(maxPieces) + " pieces");
      return std::nullopt;
    }
    const std::optional<std::int32_t> number = ParseWholeInt(piece);
    if (!number) {
      Fail(why, "piece " + std::to_string(pieces) + " is not a number");
      return std::nullopt;
    }
    const std::int64_t unit = std::int64_t{*number} + offset;
    if (unit < 0 || unit > 0xFFFF) {
      Fail(why, "piece " + std::to_string(pieces) + " is outside the character range");
      return std::nullopt;
    }
    const auto u = static_cast<std::uint32_t>(unit);
    const bool leading = u >= 0xD800 && u <= 0xDBFF, trailing = u >= 0xDC00 && u <= 0xDFFF;
    if (high ? !trailing : trailing) {
      Fail(why, "piece " + std::to_string(pieces) + " breaks a surrogate pair");
      return std::nullopt;
    }
    if (leading) {
      high = u;
    } else if (trailing) {
      AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (u - 0xDC00));
      high = 0;
    } else {
      AppendUtf8(out, u);
    }
  }
  if (high) {
    Fail(why, "the last piece is half of a surrogate pair");
    return std::nullopt;
  }
  return out;
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 written as four decimal parts.
  const std::vector<std::string> parts = SplitFields(host, '.');
  // A name such as "127.0.0.1.example" has five parts and is refused.
  if (parts.size() != 4 || parts[0] != "127") return false;
  for (const std::string& part : parts) {
    const std::optional<std::int32_t> n = ParseWholeInt(part);
    if (!n || *n < 0 || *n > 255) return false;
  }
  return true;
}

}  // namespace game::adconfig

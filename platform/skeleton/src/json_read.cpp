/*
 * Checked reading of JSON for the loaders. Parse limits size and nesting before building the tree,
 * and the other methods verify type and range before writing to their output. On a problem they
 * return false or null, and Fail records the message with the path of the value, which nested
 * Scope objects build up.
 */
#include "json_read.hpp"

#include <cmath>

namespace skeleton::detail {

namespace {

// Counts bracket nesting outside strings, so a hostile file cannot make the parser build a
// tree of absurd depth.
bool DepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char ch : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets in text are not counted.
      if (escaped) {
        escaped = false;
      } else if (ch == '\\') {
        escaped = true;
      } else if (ch == '"') {
        inString = false;
      }
      continue;
    }
    if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      if (++depth > maxDepth) return false;
    } else if (ch == ']' || ch == '}') {
      // A stray closing bracket can take this below zero; Json::parse rejects such text
      // afterwards.
      --depth;
    }
  }
  return true;
}

const char* TypeName(const Json& j) {
  return j.type_name();
}

}  // namespace

bool Reader::Fail(std::string message) {
  // The first message wins, as it is nearest the cause. The constant false lets callers write
  // `return Fail(...)`.
  if (error_.empty()) {
    error_ = path_.empty() ? std::move(message) : path_ + ": " + message;
  }
  return false;
}

// size_ remembers the path's length before the key is added. Nested scopes give paths such as
// regions[3].shape.vertices.
Reader::Scope::Scope(Reader& r, std::string_view key) : r_(r), size_(r.path_.size()) {
  if (!r_.path_.empty()) r_.path_ += '.';
  r_.path_ += key;
}

Reader::Scope::Scope(Reader& r, std::size_t index) : r_(r), size_(r.path_.size()) {
  r_.path_ += '[';
  r_.path_ += std::to_string(index);
  r_.path_ += ']';
}

std::optional<Json> Reader::Parse(std::string_view text) {
  if (text.size() > kMaxFileBytes) {
    Fail("file too large (" + std::to_string(text.size()) + " bytes, limit " +
         std::to_string(kMaxFileBytes) + ")");
    return std::nullopt;
  }
  // Must precede parsing, which is when the tree would be built.
  if (!DepthWithin(text, kMaxDepth)) {
    Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    Fail(std::string("not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

bool Reader::ExpectObject(const Json& j) {
  if (!j.is_object()) return Fail(std::string("expected an object, found ") + TypeName(j));
  return true;
}

bool Reader::ExpectArray(const Json& j, std::size_t maxSize) {
  if (!j.is_array()) return Fail(std::string("expected an array, found ") + TypeName(j));
  if (j.size() > maxSize) {
    return Fail("too many entries (" + std::to_string(j.size()) + ", limit " +
                std::to_string(maxSize) + ")");
  }
  return true;
}

// Refusing unknown keys brings a misspelt optional key to light instead of silently using its
// default.
bool Reader::CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view key : allowed) {
      if (it.key() == key) {
        known = true;
        break;
      }
    }
    if (!known) return Fail("unknown key \"" + it.key() + "\"");
  }
  return true;
}

// The pointer leads into `object`, so it lasts no longer than the document. Null for an optional
// key records no error.
const Json* Reader::Member(const Json& object, std::string_view key, bool required) {
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Fail("missing key \"" + std::string(key) + "\"");
    return nullptr;
  }
  return &*it;
}

bool Reader::Text(const Json& object, std::string_view key, std::string& out, bool required) {
  const Json* j = Member(object, key, required);
  // A missing optional key counts as success and leaves `out` untouched, so the caller's preset
  // value acts as the default. Number and Int do the same.
  if (!j) return !required;
  Scope s(*this, key);
  if (!j->is_string()) return Fail(std::string("expected text, found ") + TypeName(*j));
  out = j->get_ref<const std::string&>();
  return true;
}

bool Reader::Name(const Json& object, std::string_view key, std::string& out) {
  if (!Text(object, key, out, true)) return false;
  if (out.empty()) {
    // Text's own scope has ended by now, so the key is added to the path again.
    Scope s(*this, key);
    return Fail("empty name");
  }
  return true;
}

bool Reader::NumberValue(const Json& j, float& out) {
  if (!j.is_number()) return Fail(std::string("expected a number, found ") + TypeName(j));
  double v = j.get<double>();
  // Checked as a double, before narrowing to float could lose the excess.
  if (!std::isfinite(v) || std::fabs(v) > kMaxMagnitude) return Fail("number out of range");
  out = static_cast<float>(v);
  return true;
}

// Both limits are inclusive. Going through double accepts 2.0 and 1e3 as integers and refuses 2.5.
bool Reader::IntValue(const Json& j, int& out, int min, int max) {
  if (!j.is_number()) return Fail(std::string("expected an integer, found ") + TypeName(j));
  double v = j.get<double>();
  if (!std::isfinite(v) || v != std::floor(v)) return Fail("expected an integer");
  // Must come before the cast, because converting an out-of-range double to int is undefined.
  if (v < min || v > max) {
    return Fail("integer out of range " + std::to_string(min) + ".." + std::to_string(max));
  }
  out = static_cast<int>(v);
  return true;
}

bool Reader::Number(const Json& object, std::string_view key, float& out, bool required) {
  const Json* j = Member(object, key, required);
  if (!j) return !required;
  Scope s(*this, key);
  return NumberValue(*j, out);
}

bool Reader::Int(const Json& object, std::string_view key, int& out, bool required, int min,
                 int max) {
  const Json* j = Member(object, key, required);
  if (!j) return !required;
  Scope s(*this, key);
  return IntValue(*j, out, min, max);
}

// There is no required form: a missing key leaves `out` as the caller set it.
bool Reader::Bool(const Json& object, std::string_view key, bool& out) {
  const Json* j = Member(object, key, false);
  if (!j) return true;
  Scope s(*this, key);
  if (!j->is_boolean()) return Fail(std::string("expected true or false, found ") + TypeName(*j));
  out = j->get<bool>();
  return true;
}

}  // namespace skeleton::detail

#pragma once
// Checked reading of JSON trees for the loaders: every access names the path of the value in
// the message of the first failure, so a refused file says where it went wrong.
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace skeleton::detail {

using Json = nlohmann::json;

inline constexpr std::size_t kMaxFileBytes = 16u << 20;
inline constexpr int kMaxDepth = 64;
inline constexpr double kMaxMagnitude = 1e7;

class Reader {
 public:
  // First failure wins; later calls keep it.
  bool Fail(std::string message);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // Appends to the path while alive.
  class Scope {
   public:
    Scope(Reader& r, std::string_view key);
    Scope(Reader& r, std::size_t index);
    ~Scope() { r_.path_.resize(size_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Reader& r_;
    std::size_t size_;
  };

  // Parses text (size and nesting checked first).
  std::optional<Json> Parse(std::string_view text);

  bool ExpectObject(const Json& j);
  bool ExpectArray(const Json& j, std::size_t maxSize);
  // Refuses keys not in `allowed`.
  bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed);

  // Member readers: absent members take the default (or fail when required).
  const Json* Member(const Json& object, std::string_view key, bool required);
  bool Text(const Json& object, std::string_view key, std::string& out, bool required);
  bool Name(const Json& object, std::string_view key, std::string& out);  // required, non-empty
  bool Number(const Json& object, std::string_view key, float& out, bool required);
  bool Int(const Json& object, std::string_view key, int& out, bool required, int min, int max);
  bool Bool(const Json& object, std::string_view key, bool& out);

  // Value readers.
  bool NumberValue(const Json& j, float& out);
  bool IntValue(const Json& j, int& out, int min, int max);

 private:
  std::string path_;
  std::string error_;
};

}  // namespace skeleton::detail

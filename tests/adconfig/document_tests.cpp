// The readers of outside text: whole numbers, fields, the unscrambler and the JSON documents.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "game/ads/ad_config_document.hpp"

namespace {

using namespace game::adconfig;

TEST(WholeNumbers, IntegersAreTheWholeText) {
  // An empty optional stands for a refusal. Numbers one past either end of the 32-bit range are
  // refused and not clamped. Leading zeros and a minus are accepted, but a plus, spaces and an
  // exponent are not.
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"3", 3},
      {"0", 0},
      {"-12", -12},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"99999999999999999999", {}},
      {"3abc", {}},
      {"abc", {}},
      {"", {}},
      {" 3", {}},
      {"3 ", {}},
      {"+3", {}},
      {"3.0", {}},
      {"0x10", {}},
      {"-", {}},
      {"1e3", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseWholeInt(c.text), c.value);
  }
}

TEST(WholeNumbers, FloatsAreFiniteDecimalsAndTheWholeText) {
  // An exponent and a bare trailing point are accepted here, unlike for whole numbers. 1e999 is
  // refused because it would overflow to infinity.
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"0.25", 0.25f}, {"1", 1.0f},   {"-1.5", -1.5f}, {"1e-3", 0.001f}, {"3.", 3.0f},
      {"3abc", {}},    {"", {}},      {" 1", {}},      {"inf", {}},      {"nan", {}},
      {"1e999", {}},   {"0x1p3", {}}, {"1,5", {}},     {"--1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<float> got = ParseWholeFloat(c.text);
    // Stops the test on a mismatch, so both optionals hold a value when they are read below.
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (got) {
      EXPECT_FLOAT_EQ(*got, *c.value);
    }
  }
}

TEST(WholeNumbers, CountersHoldAtTheEndsOfTheirRange) {
  EXPECT_EQ(SaturatingAdd(1, 1), 2);
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(SaturatingAdd(INT32_MAX - 1, 1), INT32_MAX);
  EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
}

TEST(Fields, EmptyFieldsAreKept) {
  using V = std::vector<std::string>;
  // The number of fields is the number of separators plus one, so an empty text gives one empty
  // field and "1,0,0,0," gives five.
  EXPECT_EQ(SplitFields("", ','), V{""});
  EXPECT_EQ(SplitFields("1,3,0", ','), (V{"1", "3", "0"}));
  EXPECT_EQ(SplitFields("a,,b", ','), (V{"a", "", "b"}));
  EXPECT_EQ(SplitFields(",", ','), (V{"", ""}));
  EXPECT_EQ(SplitFields("1,0,0,0,", ','), (V{"1", "0", "0", "0", ""}));
}

// "%"-terminated numbers, each the code unit plus 7 (the offset is -7).
std::string Scramble(const std::u16string& text, int plus = 7) {
  std::string out;
  // Works on UTF-16 code units, so a character beyond 0xFFFF becomes two pieces: U+1F451 is
  // written as 55364%56408%.
  for (char16_t c : text) out += std::to_string(static_cast<int>(c) + plus) + "%";
  return out;
}

TEST(Unscramble, GoodTexts) {
  // Text without a complete piece is a success with an empty result, not an error. A piece of 7
  // becomes code 0, which has to stay in the result as a character and not end it.
  const struct {
    std::string scrambled;
    std::string text;
  } cases[] = {
      {Scramble(u"{\"param7\":\"x\"}"), "{\"param7\":\"x\"}"},
      {"", ""},
      {"no percent sign at all", ""},
      {Scramble(u"ok") + "trailing", "ok"},  // the text after the last % is not a piece
      {Scramble(u"é世"), "é世"},
      {Scramble(u"\U0001F451"), "\U0001F451"},  // a surrogate pair: one crown
      {Scramble(u"a", 7) + "7%", std::string("a") + '\0'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scrambled);
    std::string why;
    std::optional<std::string> got = Unscramble(c.scrambled, -7, 100, &why);
    ASSERT_TRUE(got) << why;
    EXPECT_EQ(*got, c.text);
  }
}

TEST(Unscramble, HostileTextsAreRefusedWithAReason) {
  // Pieces are counted from 1. A number that doesn't fit 32 bits is "not a number", while one that
  // fits but leaves 0 to 0xFFFF after the offset is out of range. The lowest int is in the table
  // because adding -7 to it would overflow 32 bits. The surrogate rows cover a low half without a
  // high one, a high half before an ordinary character, and a high half at the end.
  const struct {
    std::string scrambled;
    const char* why;
  } cases[] = {
      {"130%abc%", "piece 2 is not a number"},
      {"130%3abc%", "piece 2 is not a number"},
      {"130% 130%", "piece 2 is not a number"},
      {"130%+130%", "piece 2 is not a number"},
      {"%", "piece 1 is not a number"},
      {"%%", "piece 1 is not a number"},
      {"130%99999999999%", "piece 2 is not a number"},
      {"6%", "piece 1 is outside the character range"},      // -1 after the offset
      {"65543%", "piece 1 is outside the character range"},  // 0x10000
      {"-2147483648%", "piece 1 is outside the character range"},
      {"2147483647%", "piece 1 is outside the character range"},
      {Scramble(u"abcdef"), "more than 5 pieces"},
      {std::to_string(0xDC00 + 7) + "%", "piece 1 breaks a surrogate pair"},
      {std::to_string(0xD800 + 7) + "%80%", "piece 2 breaks a surrogate pair"},
      {std::to_string(0xD800 + 7) + "%", "the last piece is half of a surrogate pair"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scrambled);
    std::string why;
    // The limit of 5 is one less than the six pieces of "abcdef"; the other rows stay below it.
    EXPECT_FALSE(Unscramble(c.scrambled, -7, 5, &why));
    EXPECT_EQ(why, c.why);
  }
}

TEST(ConfigDocuments, OnlyObjectsAreDocuments) {
  const struct {
    const char* text;
    const char* why;  // empty: a document
  } cases[] = {
      {"{}", ""},
      {R"({"a":"1","b":2})", ""},
      {"", "not JSON"},
      {"{", "not JSON"},
      {"{\"a\":}", "not JSON"},
      {"{} trailing", "not JSON"},
      {"[]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {"12", "not a JSON object"},
      {"null", "not a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    std::optional<ConfigDocument> doc = ConfigDocument::Parse(c.text, &why);
    // `why` has to stay empty on success, so the same column tells both the outcome and the
    // reason.
    EXPECT_EQ(doc.has_value(), std::string(c.why).empty());
    EXPECT_EQ(why, c.why);
  }
}

TEST(ConfigDocuments, ValuesAreReadAsTextsOnly) {
  // The reason pointer may be null. Of the two "dup" entries the later one, "b", is the value that
  // is kept.
  std::optional<ConfigDocument> doc = ConfigDocument::Parse(
      R"({"s":"1","empty":"","n":1,"b":true,"o":{},"a":[],"z":null,"dup":"a","dup":"b"})", nullptr);
  ASSERT_TRUE(doc);
  using L = ConfigDocument::Lookup;
  // A null value counts as present but not a text, which differs from a missing key. An empty text
  // is found, and keys are case-sensitive.
  const struct {
    const char* key;
    L lookup;
    const char* value;
  } cases[] = {
      {"s", L::kFound, "1"},   {"empty", L::kFound, ""},     {"n", L::kNotText, ""},
      {"b", L::kNotText, ""},  {"o", L::kNotText, ""},       {"a", L::kNotText, ""},
      {"z", L::kNotText, ""},  {"missing", L::kMissing, ""}, {"S", L::kMissing, ""},
      {"dup", L::kFound, "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    std::string value;
    EXPECT_EQ(doc->Get(c.key, value), c.lookup);
    // For a missing key or a value that is no text, the caller's string is still empty after the
    // call.
    EXPECT_EQ(value, c.value);
  }
}

TEST(LoopbackHosts, OnlyTheLocalMachine) {
  for (const char* host : {"localhost", "127.0.0.1", "127.1.2.3", "[::1]"}) {
    SCOPED_TRACE(host);
    EXPECT_TRUE(IsLoopbackHost(host));
  }
  for (const char* host : {"", "example.com", "127.0.0.1.example.com", "128.0.0.1", "127.0.0",
                           "127.0.0.256", "localhost.example", "[::2]", "0.0.0.0", "127.0.0.-1"}) {
    SCOPED_TRACE(host);
    EXPECT_FALSE(IsLoopbackHost(host));
  }
}

}  // namespace

/*
 * Parses colours written as exactly eight hex digits, in the order red, green, blue, alpha and in
 * either case; anything else gives nullopt.
 */
#include "skeleton/color.hpp"

namespace skeleton {

namespace {

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  float channels[4];
  for (int i = 0; i < 4; ++i) {
    int hi = HexDigit(text[static_cast<size_t>(2 * i)]);
    int lo = HexDigit(text[static_cast<size_t>(2 * i + 1)]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Dividing by 255 makes "ff" exactly 1, while "80" becomes 128 / 255, about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace skeleton

#pragma once
#include <optional>
#include <string_view>

namespace skeleton {

// Red, green, blue and alpha from 0 to 1. Colours multiply: white leaves pixels as they are.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

// Parses the file form "RRGGBBAA" (exactly eight hex digits, either case).
std::optional<Color> ParseColor(std::string_view text);

}  // namespace skeleton

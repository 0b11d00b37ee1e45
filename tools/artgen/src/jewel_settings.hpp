#pragma once
// The gem settings of the jewellery scenes: for each of the ten shapes of a kind, where the
// scene puts a gem (x, y: local position in the jewel image, units, y up, origin at the image's
// centre) and how big (a placed gem is 35 * s units wide). The shape images draw a mount at
// every setting, so a gem never floats. Jewel images are drawn one pixel per unit: the scene
// shows them at their native size with the pivot in the middle.
#include <array>
#include <vector>

namespace artgen::jewel {

struct Setting {
  double x, y, s;
};

enum class Kind { kCrown, kNecklace, kEarring };

inline constexpr int kShapes = 10;
inline constexpr double kGemWidth = 35;  // a placed gem is kGemWidth * s wide

// Image sizes (pixels = units) of the shapes of each kind.
inline constexpr int kCrownW = 560, kCrownH = 520;
inline constexpr int kNecklaceW = 480, kNecklaceH = 480;
inline constexpr int kEarringW = 220, kEarringH = 380;

// The second earring's image sits this far from the first (the settings of both earrings are
// given relative to the first one).
inline constexpr double kOtherEarringDx = 355, kOtherEarringDy = 2.5;

inline const std::array<std::vector<Setting>, kShapes>& CrownSettings() {
  static const std::array<std::vector<Setting>, kShapes> t = {{
      {{-91.6, -59.6, 0.8}, {83.4, -59.6, 0.8}, {-120.7, -92.1, 1}, {111.5, -92.2, 1}},
      {{1, -17, 2}, {-125, 64, 1}, {-73, 135, 1}, {11.7, 167.6, 1}, {135.3, 58.4, 1}},
      {{12.6, -92.6, 1.3},
       {-173.6, 40.3, 0.8},
       {-120, 123.4, 0.8},
       {11.5, 195.9, 1.2},
       {139.2, 126.4, 0.8},
       {192, 45.5, 0.8}},
      {{-1.4, -86, 1.2},
       {-130.6, -86, 1},
       {-86, -87.5, 1},
       {-1.4, -33.9, 1},
       {-98.4, -81.5, 1},
       {140.7, -72.4, 1}},
      {{-53.2, 13.3, 0.8}, {4.7, 69.2, 1}, {81.4, 44.4, 0.8}},
      {{3.9, 21, 1.2},
       {-133.6, -51.4, 0.8},
       {-110.9, -11.9, 0.8},
       {-63.4, -15.6, 0.8},
       {77, 3.4, 0.8},
       {123.6, 3.4, 0.8},
       {160.3, -11, 0.8},
       {176.6, -48.5, 0.8}},
      {{4.3, -46.2, 1},
       {-117.8, -81.3, 1},
       {-88.6, 3.4, 1},
       {4.5, 50.1, 1},
       {90.4, 19.5, 1},
       {121.8, -74.6, 1}},
      {{-103.2, 41.1, 2}, {7, 42, 10.0 / 7}, {95.4, 32, 10.0 / 7}},
      {{-1.5, -71, 12.0 / 7},
       {-129, -15.9, 8.0 / 7},
       {-56.9, 12.1, 8.0 / 7},
       {-2.2, 95.6, 8.0 / 7},
       {56.5, 8.2, 8.0 / 7},
       {130, -15.8, 8.0 / 7}},
      {{12.6, -20.6, 0.8},
       {-66.4, -23.8, 0.8},
       {-38.3, -5.1, 0.8},
       {12.9, 30.8, 0.8},
       {61.8, -5.2, 0.8},
       {94.9, -24.7, 0.8}},
  }};
  return t;
}

inline const std::array<std::vector<Setting>, kShapes>& NecklaceSettings() {
  static const std::array<std::vector<Setting>, kShapes> t = {{
      {{0, -24.5, 1.5}},
      {{1.9, -87.2, 1.5}},
      {{-14.9, -16.2, 1.5}},
      {{-117.4, -78.8, 1.2}, {-42.2, -57.4, 1.2}, {44.8, -54.5, 1.2}, {108.2, -101.7, 1.2}},
      {{5, -30.2, 1.2}},
      {{3.5, -84, 1.2}},
      {{12.3, 88.5, 1.2}, {-26, 92.2, 0.8}, {47, 96.6, 0.8}},
      {{3.5, 24.4, 1}},
      {{-56.2, -34.6, 1}, {6.5, -37.6, 0.8}, {48.4, -0.7, 0.8}},
      {{3.1, 88.8, 0.8}, {3.1, 44.1, 0.8}},
  }};
  return t;
}

// Both earrings: the second setting of each pair lies on the other earring's image.
inline const std::array<std::vector<Setting>, kShapes>& EarringSettings() {
  static const std::array<std::vector<Setting>, kShapes> t = [] {
    std::array<std::vector<Setting>, kShapes> e = {{
        {{0, 52.2, 1}, {357, 54.7, 1}},
        {{-5, 26.5, 1}, {352, 29, 1}},
        {{-2, 26.5, 1.2}, {355, 29, 1.2}},
        {{2.38, -32.5, 1.4}, {357, -30, 1.4}, {2.38, -98.5, 1.4}, {357, -96, 1.4}},
        {{-3, -32.5, 1.4}},
        {{2.38, -76.7, 1.4}},
        {{2.1, 93.1, 1.4}},
        {{0, 0, 1.4}},
        {{6, -37.4, 1.4}},
        {{-1.5, 71.3, 1.4}},
    }};
    for (int n = 4; n < kShapes; ++n) {
      const Setting first = e[static_cast<std::size_t>(n)][0];
      e[static_cast<std::size_t>(n)].push_back({first.x + 354.62, first.y + 2.5, first.s});
    }
    return e;
  }();
  return t;
}

inline const std::array<std::vector<Setting>, kShapes>& Settings(Kind kind) {
  switch (kind) {
    case Kind::kCrown:
      return CrownSettings();
    case Kind::kNecklace:
      return NecklaceSettings();
    case Kind::kEarring:
      break;
  }
  return EarringSettings();
}

// Settings that land on this image: for the earrings, those of the second earring are moved
// back onto the first by the offset between the two images.
inline std::vector<Setting> SettingsOnImage(Kind kind, int shape) {
  std::vector<Setting> out;
  for (const Setting& s : Settings(kind)[static_cast<std::size_t>(shape)]) {
    if (kind == Kind::kEarring && s.x > kEarringW / 2.0) {
      out.push_back({s.x - kOtherEarringDx, s.y - kOtherEarringDy, s.s});
    } else {
      out.push_back(s);
    }
  }
  return out;
}

}  // namespace artgen::jewel

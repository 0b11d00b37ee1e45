#pragma once
// The colours of the art direction, in one place so every family draws from one box of paints.
#include <array>
#include <cstdint>
#include <string_view>

#include "skin_tones.hpp"

namespace artgen {

// A colour with channels 0..1 (straight alpha).
struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB to a colour.
constexpr Rgb Hex(std::uint32_t rgb, double alpha = 1.0) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}
// Darker by `amount` (0..1), keeping alpha: the shadow tone is Shade(base, 0.15).
constexpr Rgb Shade(Rgb c, double amount) {
  return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}
// Towards white by `amount` (0..1).
constexpr Rgb Tint(Rgb c, double amount) {
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}
constexpr Rgb Mix(Rgb x, Rgb y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}
constexpr Rgb WithAlpha(Rgb c, double alpha) {
  return {c.r, c.g, c.b, alpha};
}

namespace pal {
// Outlines: 3 px on art, 4 px on UI icons; inner lines use a darker shade of their fill.
inline constexpr Rgb kOutline = Hex(0x4A2C3A);
inline constexpr double kLine = 3.0;
inline constexpr double kIconLine = 4.0;
inline constexpr double kShadow = 0.15;  // shadow tone: 15 % darker than the base

// Skin is drawn near white: the skin-tone tints multiply it at run time.
inline constexpr Rgb kSkin = Hex(0xFFF6F0);
inline constexpr Rgb kSkinShadow = Hex(0xF3DAD0);
inline constexpr Rgb kCheek = Hex(0xF7B7C0, 0.6);
inline constexpr Rgb kToneTint[4] = {Hex(kToneTintHex[0]), Hex(kToneTintHex[1]),
                                     Hex(kToneTintHex[2]), Hex(kToneTintHex[3])};

inline constexpr Rgb kWhite = Hex(0xFFFFFF);
inline constexpr Rgb kPanel = Hex(0xFFF4FA);
inline constexpr Rgb kPanelBorder = Hex(0xF29AC2);
inline constexpr Rgb kPanelHighlight = Hex(0xFFFFFF);

inline constexpr Rgb kPink = Hex(0xF06FA8);
inline constexpr Rgb kLilac = Hex(0xB58CF0);
inline constexpr Rgb kMint = Hex(0x7FD8BE);
inline constexpr Rgb kGold = Hex(0xF7C948);
inline constexpr Rgb kSky = Hex(0x7CC3F5);

inline constexpr Rgb kText = Hex(0x5A3350);
inline constexpr Rgb kTextOnImage = Hex(0xFFFFFF);
inline constexpr Rgb kTextOnImageOutline = Hex(0xB0487A);

// Hair colours by colour id; "0" is the soft chestnut every freshly loaded style shows.
struct HairColour {
  std::string_view id;
  Rgb colour;
};
inline constexpr std::array<HairColour, 10> kHair = {{
    {"0", Hex(0xA86B4C)},
    {"BL", Hex(0x3B2A2A)},
    {"B", Hex(0x8A5A3C)},
    {"G", Hex(0x6CC58A)},
    {"O", Hex(0xF39B4B)},
    {"P", Hex(0xF48FB8)},
    {"R", Hex(0xD9463F)},
    {"V", Hex(0x9B6BD8)},
    {"Y", Hex(0xF5D76E)},
    {"BR", Hex(0xC68E5B)},
}};
}  // namespace pal

}  // namespace artgen

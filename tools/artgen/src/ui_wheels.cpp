// The three choice wheels (skin tone, make-up category, hair colour) and their pointer.
//
// Angle convention. The scenes turn a wheel by its z angle u in degrees, counter-clockwise
// positive as seen on screen (canvas y up), and the sector under the fixed pointer at the top
// is the chosen one. Turning the disc counter-clockwise by u carries the sector that is drawn
// u degrees CLOCKWISE from the top of the unrotated image up under the pointer. So the sector
// for rest angle u is drawn centred u degrees clockwise from twelve o'clock:
//   race wheel, 45 degree steps:  0 tone 0, 45 tone 1, 90 tone 3, 135 tone 2, 180 tone 0,
//                                 225 tone 1, 270 tone 3, 315 tone 2;
//   make-up wheel, 45 degree steps: 0 blush, 45 lenses, 90 eyebrows, 135 eyelashes,
//                                 180 blush, 225 lips, 270 eyebrows, 315 eye blush;
//   hair wheel, 40 degree steps:  0 BL, 40 B, 80 G, 120 O, 160 P, 200 R, 240 V, 280 Y, 320 BR.
// Icons are drawn upright for the moment their sector sits under the pointer.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ui_draw.hpp"
#include "ui_wheels.hpp"

namespace artgen::ui {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr int kSize = 480;
constexpr double kC = kSize / 2.0;
constexpr double kRim = 226;   // outer edge of the rim ring
constexpr double kDisc = 206;  // outer edge of the coloured sectors
constexpr double kHub = 46;

// Screen angle (cairo: 0 = +x, clockwise) of a direction `deg` clockwise from the top.
double FromTop(double deg) {
  return (deg - 90.0) * kPi / 180.0;
}

struct SectorArt {
  Rgb base, shadow;
};

using IconFn = void (*)(cairo_t*, int sector, double size);

void DrawWheel(cairo_t* cr, int count, const std::vector<SectorArt>& art, IconFn icon,
               double iconRadius, double iconSize) {
  const double step = 360.0 / count;
  // Drop shadow and rim ring.
  cairo_new_path(cr);
  Circle(cr, kC, kC + 6, kRim);
  SetColor(cr, pal::kOutline, 0.18);
  cairo_fill(cr);
  DrawShape(cr, [](cairo_t* p) { Circle(p, kC, kC, kRim); },
            {.base = pal::kWhite, .lift = 8, .ownShadow = true, .shadow = Hex(0xF6D5E4)});
  cairo_new_path(cr);
  Circle(cr, kC, kC, kRim - 7);
  SetColor(cr, pal::kPanelBorder);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Little lights around the rim, one between every pair of sectors and one in each middle.
  for (int i = 0; i < count * 2; ++i) {
    const double a = FromTop(i * step / 2);
    const double r = (kRim + kDisc) / 2 + 1;
    DrawShape(cr, [&](cairo_t* p) { Circle(p, kC + r * std::cos(a), kC + r * std::sin(a), 4.5); },
              {.base = i % 2 ? pal::kGold : pal::kPink, .lift = 2, .outline = 2});
  }
  // Sectors: base colour, a shadow band along the outer edge.
  for (int k = 0; k < count; ++k) {
    const double a0 = FromTop(k * step - step / 2), a1 = FromTop(k * step + step / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, kC, kC);
    cairo_arc(cr, kC, kC, kDisc, a0, a1);
    cairo_close_path(cr);
    SetColor(cr, art[k].shadow);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, kC, kC);
    cairo_arc(cr, kC, kC, kDisc - 22, a0, a1);
    cairo_close_path(cr);
    SetColor(cr, art[k].base);
    cairo_fill(cr);
  }
  // Icons, upright for the sector's turn under the pointer.
  for (int k = 0; k < count && icon; ++k) {
    const double a = FromTop(k * step);
    cairo_save(cr);
    cairo_translate(cr, kC + iconRadius * std::cos(a), kC + iconRadius * std::sin(a));
    cairo_rotate(cr, k * step * kPi / 180.0);
    icon(cr, k, iconSize);
    cairo_restore(cr);
  }
  // Sector borders and the disc outline.
  cairo_new_path(cr);
  for (int k = 0; k < count; ++k) {
    const double a = FromTop(k * step - step / 2);
    cairo_move_to(cr, kC, kC);
    cairo_line_to(cr, kC + kDisc * std::cos(a), kC + kDisc * std::sin(a));
  }
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  Circle(cr, kC, kC, kDisc);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  Circle(cr, kC, kC, kRim);
  cairo_stroke(cr);
  // A light arc on the upper left of the disc.
  cairo_new_path(cr);
  cairo_arc(cr, kC, kC, kDisc - 12, kPi * 1.1, kPi * 1.4);
  SetColor(cr, pal::kWhite, 0.55);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // Hub with a flower of eight petals and a round centre: it looks the same at every rest
  // angle, so turning with the disc it never lies on its side or reads as a letter.
  RoundButton(cr, kC, kC, kHub * 2, pal::kWhite, Hex(0xF6D5E4));
  DrawShape(cr,
            [](cairo_t* p) {
              for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                cairo_new_sub_path(p);
                cairo_arc(p, kC + 17 * std::cos(a), kC + 17 * std::sin(a), 10, 0, 2 * kPi);
              }
            },
            {.base = pal::kPink, .lift = 0, .outline = 3});
  DrawShape(cr, [](cairo_t* p) { Circle(p, kC, kC, 13); },
            {.base = pal::kGold, .lift = 0, .outline = 3});
  cairo_new_path(cr);
  Circle(cr, kC, kC, 6);
  SetColor(cr, pal::kWhite, 0.75);
  cairo_fill(cr);
}

// --- Race wheel: the four skin tones, each with a little smiling face. ---

constexpr std::array<int, 8> kRaceSectorTone = {0, 1, 3, 2, 0, 1, 3, 2};

void FaceIcon(cairo_t* cr, int sector, double s) {
  const bool deep = kRaceSectorTone[sector] == 1;
  const Rgb ink = deep ? Hex(0x2A1820) : pal::kOutline;
  for (double side : {-1.0, 1.0}) {
    // Eyes: dark ovals with two highlights.
    cairo_save(cr);
    cairo_translate(cr, side * 0.2 * s, -0.08 * s);
    cairo_scale(cr, 0.8, 1.0);
    cairo_new_path(cr);
    Circle(cr, 0, 0, 0.11 * s);
    cairo_restore(cr);
    SetColor(cr, ink);
    cairo_fill(cr);
    cairo_new_path(cr);
    Circle(cr, side * 0.2 * s - 0.03 * s, -0.12 * s, 0.035 * s);
    Circle(cr, side * 0.2 * s + 0.03 * s, -0.04 * s, 0.018 * s);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
    // Cheeks.
    cairo_save(cr);
    cairo_translate(cr, side * 0.34 * s, 0.1 * s);
    cairo_scale(cr, 1.3, 0.8);
    cairo_new_path(cr);
    Circle(cr, 0, 0, 0.07 * s);
    cairo_restore(cr);
    SetColor(cr, Hex(0xF48FA8), deep ? 0.75 : 0.6);
    cairo_fill(cr);
  }
  // Smile.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0.06 * s, 0.1 * s, 0.15 * kPi, 0.85 * kPi);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 0.04 * s);
  cairo_stroke(cr);
}

// --- Make-up wheel: one icon per category. ---

void EyeShape(cairo_t* cr, double s) {
  cairo_move_to(cr, -0.42 * s, 0);
  cairo_curve_to(cr, -0.2 * s, -0.3 * s, 0.2 * s, -0.3 * s, 0.42 * s, 0);
  cairo_curve_to(cr, 0.2 * s, 0.28 * s, -0.2 * s, 0.28 * s, -0.42 * s, 0);
  cairo_close_path(cr);
}

void BlushIcon(cairo_t* cr, double s) {
  // A round compact: gold rim, pink powder with a heart pressed in, a shine.
  DrawShape(cr, [s](cairo_t* p) { Circle(p, 0, 0, 0.42 * s); },
            {.base = pal::kGold, .lift = 0.06 * s, .outline = 3});
  DrawShape(cr, [s](cairo_t* p) { Circle(p, 0, 0, 0.31 * s); },
            {.base = Hex(0xF79BB8), .lift = 0.05 * s, .outline = 2.5});
  cairo_new_path(cr);
  Heart(cr, 0, 0.01 * s, 0.3 * s);
  SetColor(cr, Shade(Hex(0xF79BB8), 0.12));
  cairo_fill(cr);
  Highlight(cr, -0.14 * s, -0.16 * s, 0.1 * s, 0.06 * s, -0.8, 0.85);
}

void LensIcon(cairo_t* cr, double s) {
  DrawShape(cr, [s](cairo_t* p) { EyeShape(p, s); },
            {.base = pal::kWhite,
             .lift = 0.04 * s,
             .outline = 3,
             .ownShadow = true,
             .shadow = Hex(0xE9E1F2)});
  cairo_save(cr);
  cairo_new_path(cr);
  EyeShape(cr, s);
  cairo_clip(cr);
  DrawShape(cr, [s](cairo_t* p) { Circle(p, 0, 0, 0.2 * s); },
            {.base = Hex(0x5AA9E8), .lift = 0.05 * s, .outline = 2.5});
  cairo_new_path(cr);
  Circle(cr, 0, 0, 0.09 * s);
  SetColor(cr, pal::kOutline);
  cairo_fill(cr);
  cairo_new_path(cr);
  Circle(cr, -0.07 * s, -0.07 * s, 0.05 * s);
  Circle(cr, 0.07 * s, 0.06 * s, 0.025 * s);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  EyeShape(cr, s);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void BrowIcon(cairo_t* cr, double s) {
  // A soft arched brow over a smaller closed-eye line, brown like hair.
  DrawShape(cr,
            [s](cairo_t* p) {
              cairo_move_to(p, -0.42 * s, 0.08 * s);
              cairo_curve_to(p, -0.3 * s, -0.22 * s, 0.1 * s, -0.3 * s, 0.42 * s, -0.08 * s);
              cairo_curve_to(p, 0.42 * s, 0.0, 0.36 * s, 0.0, 0.3 * s, -0.04 * s);
              cairo_curve_to(p, 0.05 * s, -0.16 * s, -0.24 * s, -0.1 * s, -0.34 * s, 0.12 * s);
              cairo_curve_to(p, -0.38 * s, 0.16 * s, -0.44 * s, 0.13 * s, -0.42 * s, 0.08 * s);
              cairo_close_path(p);
            },
            {.base = Hex(0x8A5A3C), .lift = 0.04 * s, .outline = 2.5});
  cairo_new_path(cr);
  cairo_move_to(cr, -0.22 * s, 0.24 * s);
  cairo_curve_to(cr, -0.1 * s, 0.32 * s, 0.1 * s, 0.32 * s, 0.22 * s, 0.24 * s);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

void LashIcon(cairo_t* cr, double s) {
  // A closed eye with long curled lashes.
  cairo_new_path(cr);
  cairo_move_to(cr, -0.36 * s, -0.02 * s);
  cairo_curve_to(cr, -0.16 * s, 0.2 * s, 0.16 * s, 0.2 * s, 0.36 * s, -0.02 * s);
  for (int i = 0; i < 5; ++i) {
    const double t = (i + 0.5) / 5.0;
    const double x = -0.3 * s + t * 0.6 * s;
    const double y = 0.13 * s - 0.12 * s * (2 * t - 1) * (2 * t - 1);
    const double lean = (t - 0.5) * 0.5 * s;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + lean * 0.3, y + 0.12 * s, x + lean * 0.8, y + 0.2 * s,
                   x + lean + (t - 0.5) * 0.1 * s, y + 0.24 * s);
  }
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  DrawShape(cr, [s](cairo_t* p) { Twinkle(p, 0.3 * s, -0.26 * s, 0.12 * s); },
            {.base = pal::kWhite, .lift = 0, .outline = 2});
}

void LipsIcon(cairo_t* cr, double s) {
  const Rgb lip = Hex(0xE8578F);
  DrawShape(cr,
            [s](cairo_t* p) {
              cairo_move_to(p, -0.42 * s, 0);
              cairo_curve_to(p, -0.3 * s, -0.14 * s, -0.16 * s, -0.26 * s, -0.08 * s, -0.2 * s);
              cairo_curve_to(p, -0.04 * s, -0.17 * s, 0.04 * s, -0.17 * s, 0.08 * s, -0.2 * s);
              cairo_curve_to(p, 0.16 * s, -0.26 * s, 0.3 * s, -0.14 * s, 0.42 * s, 0);
              cairo_curve_to(p, 0.28 * s, 0.26 * s, -0.28 * s, 0.26 * s, -0.42 * s, 0);
              cairo_close_path(p);
            },
            {.base = lip, .lift = 0.1 * s, .outline = 3});
  cairo_new_path(cr);
  cairo_move_to(cr, -0.36 * s, 0.0);
  cairo_curve_to(cr, -0.12 * s, 0.05 * s, 0.12 * s, 0.05 * s, 0.36 * s, 0.0);
  SetColor(cr, Shade(lip, 0.35));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Highlight(cr, -0.16 * s, -0.11 * s, 0.1 * s, 0.05 * s, -0.3, 0.8);
  Highlight(cr, 0.06 * s, 0.11 * s, 0.12 * s, 0.05 * s, 0, 0.6);
}

void EyeShadowIcon(cairo_t* cr, double s) {
  // A palette of four pans.
  DrawShape(cr,
            [s](cairo_t* p) { RoundedRect(p, -0.42 * s, -0.32 * s, 0.84 * s, 0.64 * s, 0.14 * s); },
            {.base = pal::kWhite,
             .lift = 0.06 * s,
             .outline = 3,
             .ownShadow = true,
             .shadow = Hex(0xEBDDF2)});
  const std::array<Rgb, 4> pans = {pal::kLilac, Hex(0xF48FB8), pal::kSky, pal::kGold};
  for (int i = 0; i < 4; ++i) {
    const double x = (i % 2 ? 0.18 : -0.18) * s, y = (i / 2 ? 0.135 : -0.135) * s;
    DrawShape(cr, [=](cairo_t* p) { Circle(p, x, y, 0.12 * s); },
              {.base = pans[i], .lift = 0.03 * s, .outline = 2.5});
    Highlight(cr, x - 0.05 * s, y - 0.05 * s, 0.03 * s, 0.035 * s, -0.8, 0.8);
  }
}

void MaskIcon(cairo_t* cr, double s) {
  // Face paint: a glittery masquerade mask.
  DrawShape(cr,
            [s](cairo_t* p) {
              cairo_move_to(p, -0.44 * s, -0.12 * s);
              cairo_curve_to(p, -0.2 * s, -0.26 * s, -0.08 * s, -0.12 * s, 0, -0.1 * s);
              cairo_curve_to(p, 0.08 * s, -0.12 * s, 0.2 * s, -0.26 * s, 0.44 * s, -0.12 * s);
              cairo_curve_to(p, 0.44 * s, 0.14 * s, 0.24 * s, 0.22 * s, 0.08 * s, 0.1 * s);
              cairo_curve_to(p, 0.04 * s, 0.06 * s, -0.04 * s, 0.06 * s, -0.08 * s, 0.1 * s);
              cairo_curve_to(p, -0.24 * s, 0.22 * s, -0.44 * s, 0.14 * s, -0.44 * s, -0.12 * s);
              cairo_close_path(p);
            },
            {.base = pal::kLilac, .lift = 0.06 * s, .outline = 3});
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, side * 0.22 * s, -0.02 * s);
    cairo_scale(cr, 1.4, 1.0);
    cairo_new_path(cr);
    Circle(cr, 0, 0, 0.07 * s);
    cairo_restore(cr);
    SetColor(cr, pal::kOutline);
    cairo_fill(cr);
  }
}

// Category number of each make-up sector (0 blush, 1 lenses, 2 eyebrows, 3 eyelashes,
// 5 lips, 6 eye blush).
constexpr std::array<int, 8> kMakeupSectorCategory = {0, 1, 2, 3, 0, 5, 2, 6};

Rgb CategoryColour(int category) {
  switch (category) {
    case 0:
      return Hex(0xFBCBB8);
    case 1:
      return Tint(pal::kSky, 0.45);
    case 2:
      return Tint(pal::kGold, 0.4);
    case 3:
      return Tint(pal::kLilac, 0.45);
    case 4:
      return Tint(pal::kLilac, 0.6);
    case 5:
      return Tint(pal::kPink, 0.5);
    default:
      return Tint(pal::kMint, 0.4);
  }
}

void MakeupSectorIcon(cairo_t* cr, int sector, double s) {
  DrawMakeupIcon(cr, kMakeupSectorCategory[sector], s);
}

// --- Hair wheel: the nine colours, each with a curl of hair. ---

struct HairSector {
  const char* id;
  unsigned colour;
};
constexpr std::array<HairSector, 9> kHairSectors = {{{"BL", 0x3B2A2A},
                                                     {"B", 0x8A5A3C},
                                                     {"G", 0x6CC58A},
                                                     {"O", 0xF39B4B},
                                                     {"P", 0xF48FB8},
                                                     {"R", 0xD9463F},
                                                     {"V", 0x9B6BD8},
                                                     {"Y", 0xF5D76E},
                                                     {"BR", 0xC68E5B}}};

void CurlIcon(cairo_t* cr, int sector, double s) {
  const Rgb base = Hex(kHairSectors[sector].colour);
  // A lock of hair: a teardrop curling at the tip, with a shine.
  DrawShape(cr,
            [s](cairo_t* p) {
              cairo_move_to(p, 0, -0.46 * s);
              cairo_curve_to(p, 0.34 * s, -0.2 * s, 0.36 * s, 0.2 * s, 0.1 * s, 0.4 * s);
              cairo_curve_to(p, -0.06 * s, 0.5 * s, -0.3 * s, 0.4 * s, -0.22 * s, 0.24 * s);
              cairo_curve_to(p, -0.14 * s, 0.34 * s, 0.04 * s, 0.32 * s, 0.08 * s, 0.18 * s);
              cairo_curve_to(p, 0.12 * s, 0.0, -0.2 * s, -0.2 * s, 0, -0.46 * s);
              cairo_close_path(p);
            },
            {.base = Tint(base, 0.15), .lift = 0.1 * s, .outline = 3});
  cairo_new_path(cr);
  cairo_move_to(cr, 0.05 * s, -0.26 * s);
  cairo_curve_to(cr, 0.16 * s, -0.12 * s, 0.2 * s, 0.02 * s, 0.18 * s, 0.12 * s);
  SetColor(cr, pal::kWhite, 0.8);
  cairo_set_line_width(cr, 0.06 * s);
  cairo_stroke(cr);
}

}  // namespace

void DrawMakeupIcon(cairo_t* cr, int category, double size) {
  switch (category) {
    case 0:
      BlushIcon(cr, size);
      break;
    case 1:
      LensIcon(cr, size);
      break;
    case 2:
      BrowIcon(cr, size);
      break;
    case 3:
      LashIcon(cr, size);
      break;
    case 4:
      MaskIcon(cr, size);
      break;
    case 5:
      LipsIcon(cr, size);
      break;
    default:
      EyeShadowIcon(cr, size);
      break;
  }
}

void DrawRaceWheel(cairo_t* cr) {
  std::vector<SectorArt> art;
  for (int tone : kRaceSectorTone) {
    const Rgb tint = pal::kToneTint[tone];
    art.push_back({Multiply(pal::kSkin, tint), Multiply(pal::kSkinShadow, tint)});
  }
  DrawWheel(cr, 8, art, FaceIcon, 136, 104);
}

void DrawMakeupWheel(cairo_t* cr, bool icons) {
  std::vector<SectorArt> art;
  for (int cat : kMakeupSectorCategory) {
    const Rgb c = CategoryColour(cat);
    art.push_back({c, Shade(c, pal::kShade)});
  }
  DrawWheel(cr, 8, art, icons ? MakeupSectorIcon : nullptr, 132, 92);
}

void DrawHairWheel(cairo_t* cr) {
  std::vector<SectorArt> art;
  for (const auto& h : kHairSectors) {
    const Rgb c = Hex(h.colour);
    art.push_back({c, Shade(c, pal::kShade)});
  }
  DrawWheel(cr, 9, art, CurlIcon, 140, 74);
}

void DrawPointer(cairo_t* cr, double cx, double top) {
  // A pin pointing down onto the wheel: round head with a heart, tip at the bottom.
  auto pin = [=](cairo_t* p) {
    cairo_move_to(p, cx, top + 100);
    cairo_curve_to(p, cx - 14, top + 78, cx - 38, top + 64, cx - 38, top + 40);
    cairo_arc(p, cx, top + 40, 38, kPi, 2 * kPi);
    cairo_curve_to(p, cx + 38, top + 64, cx + 14, top + 78, cx, top + 100);
    cairo_close_path(p);
  };
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 4);
  pin(cr);
  cairo_restore(cr);
  SetColor(cr, pal::kOutline, 0.2);
  cairo_fill(cr);
  DrawShape(cr, pin, {.base = pal::kPink, .lift = 10});
  DrawShape(
      cr, [=](cairo_t* p) { Heart(p, cx, top + 41, 40); },
      {.base = pal::kWhite, .lift = 4, .outline = 3, .ownShadow = true, .shadow = Hex(0xFBE0EC)});
  Highlight(cr, cx - 20, top + 24, 10, 6, -0.8, 0.8);
}

}  // namespace artgen::ui

namespace artgen {
namespace {

std::vector<Job> WheelJobs() {
  using namespace ui;
  std::vector<Job> jobs;
  const std::string f = "Wheel";
  jobs.push_back(ImageJob(f, "race wheel", "UI/Wheel/raceWheel", kSize, kSize,
                          [](Canvas& c) { DrawRaceWheel(c.cr()); }));
  jobs.push_back(ImageJob(f, "make-up wheel", "UI/Wheel/makeupWheel", kSize, kSize,
                          [](Canvas& c) { DrawMakeupWheel(c.cr(), true); }));
  jobs.push_back(ImageJob(f, "make-up disc", "UI/Wheel/makeupDisc", kSize, kSize,
                          [](Canvas& c) { DrawMakeupWheel(c.cr(), false); }));
  jobs.push_back(ImageJob(f, "hair wheel", "UI/Wheel/hairWheel", kSize, kSize,
                          [](Canvas& c) { DrawHairWheel(c.cr()); }));
  jobs.push_back(ImageJob(f, "pointer", "UI/Wheel/pointer", 90, 112,
                          [](Canvas& c) { DrawPointer(c.cr(), 45, 4); }));
  for (int cat = 0; cat <= 6; ++cat) {
    const std::string res = "UI/Wheel/makeupIcon" + std::to_string(cat);
    static const char* const kNames[] = {"blush icon",    "lenses icon", "eyebrow icon",
                                         "eyelash icon",  "mask icon",   "lips icon",
                                         "eye blush icon"};
    jobs.push_back(ImageJob(f, kNames[cat], res, 100, 100, [cat](Canvas& c) {
      cairo_translate(c.cr(), 50, 50);
      DrawMakeupIcon(c.cr(), cat, 92);
    }));
  }
  return jobs;
}

static const bool registered = RegisterFamily("Wheel", &WheelJobs);

}  // namespace
}  // namespace artgen

// The pony's manes (Hair_0 .. Hair_21) and tails (Tail_0 .. Tail_23). Each is built from locks
// that flow along a direction with a wave and sometimes a curl at the tip. Mane n has shape
// n % 11 and tail n shape n % 12; the palettes of the two options of one shape differ,
// and the second of them gets a little extra (a bow, hearts, other flowers).
#include <cmath>
#include <numbers>

#include "pony_parts.hpp"

namespace artgen::pony {

namespace {

constexpr double kPi = std::numbers::pi;

struct Palette {
  Rgb main, second;
  bool rainbow = false;
};

const std::array<Palette, 12>& Palettes() {
  static const std::array<Palette, 12> p = {{
      {Hex(0xF59AC4), Hex(0xFFD3E6)},
      {Hex(0xB892F0), Hex(0x9CCEF5)},
      {Hex(0x7FD5B4), Hex(0xF7E08A)},
      {Hex(0xF5C452), Hex(0xF6A86A)},
      {Hex(0x86C3F2), Hex(0xC9A8F4)},
      {Hex(0xF58E8E), Hex(0xFAC39A)},
      {Hex(0x9C72E0), Hex(0xF59AC4)},
      {Hex(0x6FD0D0), Hex(0xEAF8FF)},
      {Hex(0xE96F9E), Hex(0xF7D06A)},
      {Hex(0xF3EEFA), Hex(0xCDB6F2)},
      {Hex(0xF48FB8), Hex(0xF7D06A), true},
      {Hex(0xF8B58A), Hex(0x8FDCC0)},
  }};
  return p;
}

const std::array<Rgb, 6> kRainbow = {Hex(0xF48FA8), Hex(0xF8B46A), Hex(0xF5DC6A),
                                     Hex(0x86D6A0), Hex(0x86BFF0), Hex(0xB28EEA)};

// Colour of lock i: mostly the main colour with streaks of the second (or the rainbow).
Rgb LockColour(const Palette& p, int i) {
  if (p.rainbow) return kRainbow[static_cast<std::size_t>(i) % kRainbow.size()];
  return i % 3 == 1 ? p.second : p.main;
}

// Points of a lock from `start`, heading from angle a0 to a1 (radians, canvas: 0 = right,
// pi/2 = down) over `length`, waving `wave` units `waves` times, curling at the tip by `curl`.
std::vector<Pt> Flow(Pt start, double a0, double a1, double length, double wave = 0,
                     double waves = 1, double curl = 0) {
  const int n = 10;
  std::vector<Pt> pts = {start};
  Pt p = start;
  const double step = length / n;
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, a = a0 + (a1 - a0) * t;
    p.x += std::cos(a) * step;
    p.y += std::sin(a) * step;
    const double off = wave * std::sin(t * waves * 2 * kPi) * std::min(1.0, t / 0.25);
    pts.push_back({p.x - std::sin(a) * off, p.y + std::cos(a) * off});
  }
  if (curl > 0) {
    const double turn = a1 >= a0 ? 1 : -1;
    const Pt e = pts.back();
    const Pt k = {e.x - std::sin(a1) * curl * turn, e.y + std::cos(a1) * curl * turn};
    double ang = std::atan2(e.y - k.y, e.x - k.x);
    for (int i = 1; i <= 7; ++i) {
      ang += turn * kPi / 3.2;
      const double r = curl * (1 - i * 0.07);
      pts.push_back({k.x + std::cos(ang) * r, k.y + std::sin(ang) * r});
    }
  }
  return pts;
}

// A braid: overlapping ovals down a smooth line.
void Braid(cairo_t* cr, const std::vector<Pt>& line, double w, const Palette& p) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    for (int k = 0; k < 2; ++k) {
      const double t = k / 2.0;
      const Pt a = {line[i].x + (line[i + 1].x - line[i].x) * t,
                    line[i].y + (line[i + 1].y - line[i].y) * t};
      const double ang = std::atan2(line[i + 1].y - line[i].y, line[i + 1].x - line[i].x);
      const double side = (i * 2 + k) % 2 ? 1 : -1;
      Shape(
          cr,
          [&](cairo_t* q) {
            Ellipse(q, a.x - std::sin(ang) * side * w * 0.12, a.y + std::cos(ang) * side * w * 0.12,
                    w * 0.42, w * 0.3, ang + side * 0.5);
          },
          Flat(LockColour(p, static_cast<int>(i * 2 + k))));
    }
  }
}

// ---- manes ----

struct ManeSpec {
  int shape, variant;
  Palette pal;
};

ManeSpec Mane(int n) {
  // The first eleven take palettes 0..10, the second eleven start half way round the box, so
  // the two manes of one shape never share their colours.
  const int palette = n < 11 ? n : (n - 11 + 6) % 12;
  return {n % 11, n / 11, Palettes()[static_cast<std::size_t>(palette)]};
}

void ManeBack(cairo_t* cr, const ManeSpec& m) {
  const Palette& p = m.pal;
  switch (m.shape) {
    case 1:  // short bob
      Lock(cr, Flow({486, 426}, kPi, kPi * 0.55, 170, 6, 1, 18), 96, 44, p.main);
      Lock(cr, Flow({540, 446}, kPi * 0.15, kPi * 0.45, 100, 4, 1, 14), 58, 28, p.main);
      Lock(cr, Flow({470, 440}, kPi * 0.9, kPi * 0.5, 190, 6, 1, 16), 60, 28, p.second);
      break;
    case 2:  // ringlets
      for (int i = 0; i < 5; ++i) {
        Lock(cr,
             Flow({486.0 - i * 10, 428.0 + i * 8}, kPi * (0.98 - i * 0.02), kPi * 0.5, 200 + i * 30,
                  8, 2, 16),
             58, 24, LockColour(p, i));
      }
      Lock(cr, Flow({540, 446}, kPi * 0.15, kPi * 0.45, 130, 6, 2, 14), 50, 22, p.main);
      break;
    case 4:  // spiky
      for (int i = 0; i < 4; ++i) {
        Lock(cr,
             Flow({480.0 - i * 14, 430.0 + i * 22}, kPi * (1.02 + i * 0.02),
                  kPi * (0.82 + i * 0.05), 130 + i * 14),
             70, 0, LockColour(p, i));
      }
      break;
    case 5:  // top bun: short at the back
      Lock(cr, Flow({480, 436}, kPi, kPi * 0.55, 160, 5, 1), 84, 36, p.main);
      Lock(cr, Flow({540, 446}, kPi * 0.15, kPi * 0.45, 100, 4, 1), 54, 26, p.main);
      break;
    case 6:  // pigtails: the back is short
      Lock(cr, Flow({484, 430}, kPi, kPi * 0.6, 130, 4, 1), 86, 40, p.main);
      break;
    case 7:  // long and straight
      Lock(cr, Flow({482, 426}, kPi, kPi * 0.5, 360), 100, 54, p.main);
      Lock(cr, Flow({470, 446}, kPi * 0.9, kPi * 0.5, 330), 70, 40, p.second);
      Lock(cr, Flow({540, 446}, kPi * 0.15, kPi * 0.5, 160), 56, 30, p.main);
      break;
    default: {  // flowing waves (also under ribbons, flowers and stars)
      const double wave = m.shape == 3 ? 4 : 14;
      Lock(cr, Flow({482, 424}, kPi, kPi * 0.5, 330, wave, 1.5, m.shape == 0 ? 0 : 12), 100, 46,
           LockColour(p, 0));
      Lock(cr, Flow({470, 446}, kPi * 0.92, kPi * 0.48, 300, wave, 1.5), 72, 34, LockColour(p, 1));
      Lock(cr, Flow({540, 446}, kPi * 0.15, kPi * 0.5, 140, wave * 0.4, 1), 56, 26,
           LockColour(p, 2));
      break;
    }
  }
}

void Forelock(cairo_t* cr, const ManeSpec& m, double length, double wave, double curl, bool spiky) {
  const Palette& p = m.pal;
  const double tip = spiky ? 0 : 20;
  // Bangs swept to one side over the forehead, a small lock falling the other way.
  Lock(cr, Flow({522, 428}, kPi * 0.86, kPi * 0.6, length * 1.1, wave, 1, curl), 60, tip,
       LockColour(p, 0));
  Lock(cr, Flow({510, 430}, kPi * 0.8, kPi * 0.64, length * 0.9, wave, 1), 30, tip * 0.6,
       LockColour(p, 1));
  Lock(cr, Flow({506, 432}, kPi * 0.3, kPi * 0.46, length * 0.6, wave * 0.5, 1), 40, tip * 0.8,
       LockColour(p, 3));
}

void NearMane(cairo_t* cr, const ManeSpec& m, double length, double wave, double waves, double curl,
              double width = 62) {
  const Palette& p = m.pal;
  Lock(cr, Flow({452, 432}, kPi * 0.98, kPi * 0.5, length, wave, waves, curl), width, width * 0.4,
       LockColour(p, 0));
  Lock(cr, Flow({430, 460}, kPi * 0.75, kPi * 0.5, length * 0.8, wave, waves, curl), width * 0.7,
       width * 0.3, LockColour(p, 1));
}

void ManeFront(cairo_t* cr, const ManeSpec& m) {
  const Palette& p = m.pal;
  switch (m.shape) {
    case 1:
      NearMane(cr, m, 170, 6, 1, 16, 64);
      Forelock(cr, m, 70, 4, 0, false);
      break;
    case 2:
      NearMane(cr, m, 250, 8, 2, 16, 54);
      Lock(cr, Flow({410, 520}, kPi * 0.7, kPi * 0.5, 160, 6, 2, 14), 36, 16, LockColour(p, 2));
      Forelock(cr, m, 64, 6, 12, false);
      break;
    case 3: {
      // A braid down the neck, tied with a bow.
      Lock(cr, Flow({452, 432}, kPi * 0.98, kPi * 0.6, 90), 60, 40, p.main);
      Braid(cr, {{420, 470}, {404, 530}, {398, 590}, {402, 650}, {392, 710}}, 50, p);
      Bow(cr, 392, 722, 40, p.second, 0.2);
      Forelock(cr, m, 78, 4, 0, false);
      break;
    }
    case 4:
      for (int i = 0; i < 3; ++i) {
        Lock(cr, Flow({446.0 - i * 12, 440.0 + i * 60}, kPi * 1.06, kPi * (0.95 - i * 0.06), 86),
             54, 0, LockColour(p, i));
      }
      Lock(cr, Flow({490, 432}, -kPi * 0.6, -kPi * 0.35, 70), 46, 0, LockColour(p, 1));
      Lock(cr, Flow({474, 434}, -kPi * 0.75, -kPi * 0.65, 64), 40, 0, LockColour(p, 0));
      Forelock(cr, m, 60, 0, 0, true);
      break;
    case 5:
      // The bun on top with a scrunchie, bangs below it.
      Shape(
          cr, [](cairo_t* q) { Circle(q, 470, 410, 40); }, Flat(p.main));
      Line(
          cr, [](cairo_t* q) { cairo_arc(q, 470, 410, 26, kPi * 1.1, kPi * 1.6); },
          Shade(p.main, 0.22), 2);
      Shape(
          cr, [](cairo_t* q) { RoundedRect(q, 440, 436, 60, 14, 7); }, Flat(p.second));
      NearMane(cr, m, 140, 4, 1, 0, 56);
      Forelock(cr, m, 66, 3, 0, false);
      break;
    case 6:
      // Two bunches tied at the sides of the head.
      for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 396 : 584, s = side == 0 ? -1 : 1;
        Lock(cr, Flow({x, 470}, kPi * (side == 0 ? 0.62 : 0.38), kPi * 0.5, 190, 8, 1.5, 12), 64,
             30, LockColour(p, side * 2));
        Shape(
            cr, [=](cairo_t* q) { Ellipse(q, x, 468, 16, 13); }, Flat(p.second));
        Bow(cr, x + s * 4, 452, 34, p.second, s * 0.3);
      }
      Forelock(cr, m, 74, 4, 0, false);
      break;
    case 7:
      NearMane(cr, m, 320, 0, 1, 0, 66);
      Forelock(cr, m, 84, 0, 0, false);
      break;
    default:
      NearMane(cr, m, 290, 14, 1.5, m.shape == 0 ? 0 : 12, 62);
      Forelock(cr, m, 80, 6, 0, false);
      break;
  }
  // Built-in trimmings and the second option's extra.
  const Rgb accent = m.variant == 0 ? Hex(0xF06FA8) : Hex(0xB58CF0);
  switch (m.shape) {
    case 8:
      for (auto [x, y] :
           {std::pair{420.0, 470.0}, std::pair{398.0, 560.0}, std::pair{396.0, 650.0}}) {
        if (m.variant == 0) {
          Bow(cr, x, y, 34, Tint(accent, 0.2), 0.3);
        } else {
          LittleHeart(cr, x, y, 30, Hex(0xF06FA8));
        }
      }
      break;
    case 9: {
      const Rgb petal = m.variant == 0 ? pal::kWhite : Hex(0xFFB3CF);
      for (int i = 0; i < 5; ++i) {
        const double a = kPi * (1.15 + i * 0.175);
        LittleFlower(cr, 490 + std::cos(a) * 92, 520 + std::sin(a) * 92, 15,
                     i % 2 ? petal : Hex(0xFFE08A));
      }
      break;
    }
    case 10:
      for (auto [x, y] :
           {std::pair{438.0, 452.0}, std::pair{410.0, 540.0}, std::pair{560.0, 448.0}}) {
        if (m.variant == 0) {
          LittleStar(cr, x, y, 14, pal::kGold);
        } else {
          LittleHeart(cr, x, y, 26, Hex(0xF06FA8));
        }
      }
      Sparkle(cr, 404, 620, 10, pal::kWhite);
      Sparkle(cr, 430, 500, 7, pal::kWhite);
      break;
    default:
      if (m.variant == 1 && m.shape != 6 && m.shape != 3) Bow(cr, 548, 446, 44, accent, 0.35);
      break;
  }
}

// ---- tails ----

struct TailSpec {
  int shape, variant;
  Palette pal;
};

TailSpec TailOf(int n) {
  // The second option of a shape takes a palette seven steps on, so the two never match.
  return {n % 12, n / 12, Palettes()[static_cast<std::size_t>((n * 5 + 2 + (n / 12) * 7) % 12)]};
}

const Pt kTailRoot = {238, 714};

void TailLocks(cairo_t* cr, const TailSpec& t) {
  const Palette& p = t.pal;
  const Pt r = kTailRoot;
  switch (t.shape) {
    case 1:  // a round puff
      Lock(cr, Flow(r, kPi * 0.95, kPi * 0.7, 110, 4, 1, 20), 70, 40, p.main);
      Lock(cr, Flow({r.x - 4, r.y + 10}, kPi * 0.75, kPi * 0.55, 100, 4, 1, 18), 56, 30, p.second);
      break;
    case 2:  // ringlets
      for (int i = 0; i < 4; ++i) {
        Lock(cr,
             Flow({r.x, r.y + i * 4}, kPi * (0.95 - i * 0.08), kPi * (0.62 - i * 0.03),
                  200 + i * 20, 6, 2, 16),
             44, 18, LockColour(p, i));
      }
      break;
    case 3:  // braided
      Lock(cr, Flow(r, kPi * 0.95, kPi * 0.8, 50), 50, 40, p.main);
      Braid(cr, {{190, 730}, {168, 780}, {160, 840}, {166, 900}}, 46, p);
      Lock(cr, Flow({166, 910}, kPi * 0.55, kPi * 0.45, 70, 4, 1), 40, 10, p.main);
      Bow(cr, 166, 906, 40, p.second);
      break;
    case 4:  // spiky
      for (int i = 0; i < 4; ++i) {
        Lock(cr, Flow(r, kPi * (0.9 - i * 0.1), kPi * (0.8 - i * 0.12), 160 + i * 25), 56, 0,
             LockColour(p, i));
      }
      break;
    case 5:  // long and straight
      Lock(cr, Flow(r, kPi * 0.9, kPi * 0.52, 290), 60, 40, p.main);
      Lock(cr, Flow({r.x + 4, r.y + 8}, kPi * 0.8, kPi * 0.5, 270), 40, 28, p.second);
      break;
    case 6:  // tied near the root, then flowing
      Lock(cr, Flow({192, 734}, kPi * 0.7, kPi * 0.45, 230, 12, 1.5), 70, 34, p.main);
      Lock(cr, Flow({196, 738}, kPi * 0.55, kPi * 0.4, 200, 10, 1.5), 44, 22, p.second);
      Lock(cr, Flow(r, kPi * 0.95, kPi * 0.8, 40), 44, 40, p.main);
      Bow(cr, 194, 732, 48, Hex(0xF06FA8), -0.4);
      break;
    case 7:  // locks ending in little hearts
      for (int i = 0; i < 3; ++i) {
        const std::vector<Pt> f =
            Flow(r, kPi * (0.9 - i * 0.12), kPi * (0.6 - i * 0.1), 210 - i * 20, 8, 1);
        Lock(cr, f, 48, 20, LockColour(p, i));
        LittleHeart(cr, f.back().x, f.back().y + 6, 30,
                    i == 1 ? Hex(0xF06FA8) : Tint(Hex(0xF06FA8), 0.35));
      }
      break;
    case 8:  // layered rainbow
      for (int i = 0; i < 6; ++i) {
        Lock(cr,
             Flow({r.x + i * 2, r.y + i * 4}, kPi * (0.95 - i * 0.04), kPi * (0.62 - i * 0.03),
                  260 - i * 18, 10, 1.2),
             40, 18, kRainbow[static_cast<std::size_t>(i + t.variant) % kRainbow.size()]);
      }
      break;
    case 9:  // two big curls
      Lock(cr, Flow(r, kPi * 0.9, kPi * 0.5, 170, 4, 1, 34), 64, 26, p.main);
      Lock(cr, Flow({r.x + 2, r.y + 8}, kPi * 0.7, kPi * 0.35, 150, 4, 1, 26), 48, 20, p.second);
      break;
    case 10:  // starry
      Lock(cr, Flow(r, kPi * 0.9, kPi * 0.5, 270, 14, 1.5), 66, 30, p.main);
      Lock(cr, Flow({r.x + 2, r.y + 8}, kPi * 0.75, kPi * 0.45, 240, 12, 1.5), 44, 20, p.second);
      LittleStar(cr, 178, 800, 14, pal::kGold);
      LittleStar(cr, 150, 900, 11, pal::kWhite);
      Sparkle(cr, 200, 870, 9, pal::kWhite);
      break;
    case 11:  // a fan of thin locks
      for (int i = 0; i < 6; ++i) {
        Lock(cr, Flow(r, kPi * (1.0 - i * 0.07), kPi * (0.75 - i * 0.07), 200 + (i % 2) * 40, 6, 1),
             32, 12, LockColour(p, i));
      }
      break;
    default:  // flowing waves
      Lock(cr, Flow(r, kPi * 0.92, kPi * 0.5, 280, 16, 1.5), 70, 34, p.main);
      Lock(cr, Flow({r.x + 2, r.y + 8}, kPi * 0.78, kPi * 0.42, 250, 14, 1.5), 46, 22, p.second);
      Lock(cr, Flow({r.x - 2, r.y - 4}, kPi * 1.0, kPi * 0.62, 220, 12, 1.5), 40, 16, p.main);
      break;
  }
  if (t.variant == 1 && t.shape != 3 && t.shape != 6 && t.shape != 7) {
    Bow(cr, r.x - 14, r.y + 6, 40, t.shape % 2 ? Hex(0xB58CF0) : Hex(0xF06FA8), -0.5);
  }
}

}  // namespace

void DrawHairBack(cairo_t* cr, int n) {
  cairo_save(cr);
  cairo_translate(cr, 0, kHeadDrop);
  ManeBack(cr, Mane(n));
  cairo_restore(cr);
}

void DrawHairFront(cairo_t* cr, int n) {
  cairo_save(cr);
  cairo_translate(cr, 0, kHeadDrop);
  ManeFront(cr, Mane(n));
  cairo_restore(cr);
}

void DrawTail(cairo_t* cr, int n) {
  TailLocks(cr, TailOf(n));
}

}  // namespace artgen::pony

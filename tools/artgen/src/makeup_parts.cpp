// Make-up by option number: lenses, brows, lashes, lips, eye blush, cheek blush, masks and the
// single skeleton's headbands. Option 0 of each is the natural look the princess starts with.
#include <array>
#include <cmath>
#include <numbers>

#include "princess_parts.hpp"

namespace artgen::princess {

namespace {

// Draws each make-up piece straight onto the caller's cairo context, in face coordinates built
// from shared anchors such as the eye, brow, mouth and cheek positions. An option number either
// picks a row in a constant table (lenses, brows, lashes, lips) or is split by remainder and
// division into a shape, a colour and an extra touch. Paired pieces take a side and mirror their
// offsets, while cheeks and masks loop over both sides themselves. Nothing is kept between calls,
// and random details are seeded from the option number. Layering comes only from call order, so
// within a function later steps cover earlier ones.
constexpr double kPi = std::numbers::pi;

// Turns an offset from the eye centre into a canvas point. Positive dx runs toward the nose and
// negative dx toward the temple on both sides, because Mirror flips the sign; dy grows downward.
// One set of numbers therefore serves both eyes.
Pt E(Side s, double dx, double dy) {
  return {EyeX(s) + Mirror(s) * dx, kEyeY + dy};
}
// The same mirrored offset as E, but measured from the brow line, so brows can be moved up or down
// without touching the eye pieces.
Pt B(Side s, double dx, double dy) {
  return {EyeX(s) + Mirror(s) * dx, kBrowY + dy};
}

// Starts with a new path, which throws away any path the context holds, so it must not be called
// halfway through building another shape. The fill then leaves the path empty again.
void Dot(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_new_path(cr);
  Circle(cr, x, y, r);
  SetColour(cr, c);
  cairo_fill(cr);
}

// Lens patterns.
enum class Iris { kPlain, kStar, kHeart, kSparkle, kGalaxy, kRainbow, kFlower, kDuo, kRing, kCat };
// One row per lens option. The second colour is read only for the kDuo and kRing patterns; the
// other patterns work out their extra tones from the first colour or use fixed ones.
struct LensDef {
  std::uint32_t colour;
  Iris pattern;
  std::uint32_t second = 0;
};
// The array length is kLenses, so too many rows fail to compile, but too few do not: a missing row
// is filled with zeros and shows up as a plain black lens. The other option tables sized this way
// also zero-fill.
constexpr std::array<LensDef, kLenses> kLensDefs = {{
    {0x8A5A3C, Iris::kPlain},          {0x4FA3E0, Iris::kPlain},
    {0x3DAE74, Iris::kPlain},          {0x8B5CD6, Iris::kPlain},
    {0xEE6FA8, Iris::kPlain},          {0xE0A030, Iris::kPlain},
    {0x2FB5B0, Iris::kPlain},          {0x7A8CA8, Iris::kPlain},
    {0xD0404A, Iris::kPlain},          {0x8C8A3C, Iris::kRing, 0x5A7A30},
    {0x34508A, Iris::kRing, 0x7CC3F5}, {0xB58CF0, Iris::kStar},
    {0xF06FA8, Iris::kHeart},          {0xE8B030, Iris::kSparkle},
    {0x5B3C9A, Iris::kGalaxy},         {0x6A8FE0, Iris::kRainbow},
    {0x48C8D8, Iris::kFlower},         {0x5AA0F0, Iris::kDuo, 0xF48FB8},
    {0x5CCFA8, Iris::kSparkle},        {0x9AB83A, Iris::kCat},
    {0xC0303A, Iris::kRing, 0xF7C948}, {0x5A3428, Iris::kPlain},
    {0xB8C4D8, Iris::kRing, 0x4F7FD0},
}};

}  // namespace

// Gives the main colour of the lens that Lens draws for the same number, with the same
// wrap-around. The number must be zero or more, because % keeps a minus sign and the cast would
// turn it into a huge index.
Rgb LensColour(int i) {
  return Hex(kLensDefs[static_cast<std::size_t>(i % kLenses)].colour);
}

// Builds the iris in two stages. The base colour, light, shadow and pattern are painted inside a
// clip of the iris ellipse, so they may overshoot it freely; then the clip is dropped and the
// pupil, rim and highlights go on top. The number wraps at kLenses and must not be negative.
void Lens(cairo_t* cr, Side s, int i) {
  const LensDef& d = kLensDefs[static_cast<std::size_t>(i % kLenses)];
  const Rgb c = Hex(d.colour);
  const double x = EyeX(s), y = kEyeY + 4, rx = 25, ry = 30;
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, x, y, rx, ry);
  if (d.pattern == Iris::kDuo) {
    // The gradient runs over the iris height of 60, so the stops at 0.2 and 0.85 fall at y - 18
    // and y + 21. Above and below them the colours stay pure, and the blend lies between.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - ry, 0, y + ry);
    const Rgb c2 = Hex(d.second);
    cairo_pattern_add_color_stop_rgb(g, 0.2, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 0.85, c2.r, c2.g, c2.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern once it is the source, so this releases
    // only the local one. Without it each two-colour lens would leak a pattern.
    cairo_pattern_destroy(g);
  } else {
    SetColour(cr, c);
    cairo_fill_preserve(cr);
  }
  // Uses the ellipse that both fills above preserved, so the clip matches the painted iris
  // exactly. A plain cairo_fill there would leave an empty path, and an empty clip hides
  // everything drawn after it.
  cairo_clip(cr);
  // Lower light (the bounce of the eye) and upper shadow under the lid: two tones.
  cairo_new_path(cr);
  Ellipse(cr, x, y + 20, 18, 11);
  SetColour(cr, WithAlpha(Tint(c, 0.35), 0.9));
  cairo_fill(cr);
  cairo_new_path(cr);
  // Reaches well outside the iris, from y - 48 down to y - 12 and 34 to each side. The clip cuts
  // it to a curved shadow across the top.
  Ellipse(cr, x, y - 30, 34, 18);
  SetColour(cr, WithAlpha(Shade(c, 0.35), 0.9));
  cairo_fill(cr);
  if (d.pattern == Iris::kRing || d.pattern == Iris::kRainbow) {
    cairo_new_path(cr);
    Ellipse(cr, x, y, rx - 4, ry - 4);
    if (d.pattern == Iris::kRainbow) {
      const std::array<std::uint32_t, 6> hues = {0xF06F6F, 0xF7C948, 0x7FD8BE,
                                                 0x7CC3F5, 0xB58CF0, 0xF06FA8};
      for (std::size_t h = 0; h < hues.size(); ++h) {
        cairo_new_path(cr);
        // Each hue covers a sixth of a turn: h = 0 runs from 0 to 60 degrees, h = 5 from 300 to
        // 360. With a width of 5 the ring lies between radius 16.5 and 21.5, outside the round
        // pupil.
        cairo_arc(cr, x, y, 19, h * kPi / 3, (h + 1) * kPi / 3);
        SetColour(cr, WithAlpha(Hex(hues[h]), 0.8));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
      }
    } else {
      SetColour(cr, WithAlpha(Hex(d.second), 0.85));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
  }
  if (d.pattern == Iris::kGalaxy) {
    // The seed depends on the option but not on the side, so both eyes carry the same speckles at
    // the same offsets, not mirrored. A speckle near a corner of the range, such as (18, 22),
    // falls just outside the ellipse and is trimmed by the clip.
    Rng rng(static_cast<std::uint64_t>(i) * 7 + 3);
    for (int k = 0; k < 9; ++k) {
      Dot(cr, x + rng.Uniform(-18, 18), y + rng.Uniform(-20, 22), rng.Uniform(0.8, 2),
          Hex(0xFFF4C0));
    }
    cairo_new_path(cr);
    Ellipse(cr, x + 6, y + 8, 12, 6, 0.5);
    SetColour(cr, WithAlpha(Hex(0xF48FB8), 0.45));
    cairo_fill(cr);
  }
  if (d.pattern == Iris::kFlower) {
    for (int k = 0; k < 8; ++k) {
      // Eight petals, 45 degrees apart, sit on an oval of 14 by 16 to follow the tall iris. Each
      // is turned by its own angle, so its long axis points away from the pupil.
      const double a = k * kPi / 4;
      cairo_new_path(cr);
      Ellipse(cr, x + std::cos(a) * 14, y + std::sin(a) * 16, 6, 3.5, a);
      SetColour(cr, WithAlpha(Tint(c, 0.5), 0.8));
      cairo_fill(cr);
    }
  }
  // Ends the iris clip. The rim drawn below is centred on the iris edge, so with the clip still on
  // it would lose its outer half.
  cairo_restore(cr);
  // Pupil.
  const Rgb pupil = Shade(c, 0.72);
  cairo_save(cr);
  switch (d.pattern) {
    case Iris::kStar:
      cairo_new_path(cr);
      Star(cr, x, y + 1, 15, 7, 5);
      SetColour(cr, pupil);
      cairo_fill(cr);
      break;
    case Iris::kHeart:
      cairo_new_path(cr);
      Heart(cr, x, y + 2, 28);
      SetColour(cr, pupil);
      cairo_fill(cr);
      break;
    case Iris::kCat:
      cairo_new_path(cr);
      Ellipse(cr, x, y, 4.5, 19);
      SetColour(cr, pupil);
      cairo_fill(cr);
      break;
    // All patterns without a pupil shape of their own share this oval one, so a new Iris value
    // works here without a new case.
    default:
      cairo_new_path(cr);
      Ellipse(cr, x, y + 1, 11.5, 14);
      SetColour(cr, pupil);
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
  if (d.pattern == Iris::kSparkle) {
    Sparkle(cr, x + 6, y + 8, 8, Hex(0xFFF8D0));
  }
  // Iris rim and the two highlights (light from the upper left on both eyes).
  Line(
      cr, [&](cairo_t* k) { Ellipse(k, x, y, rx, ry); }, Shade(c, 0.5), 2.5);
  Gloss(cr, x - 9, y - 12, 8, 10, -0.4, 0.95);
  Gloss(cr, x + 9, y + 12, 4, 4, 0, 0.9);
}

namespace {
// Lengths are in canvas units. arch is how far the brow rises above the brow line and thick is its
// full thickness at the arch; the outline narrows from there to the outer end.
struct BrowDef {
  double len, arch, thick, tilt;  // tilt > 0: outer end lower
  std::uint32_t colour;
  int style;  // 0 tapered arc, 1 straight soft, 2 round dots, 3 feathered, 4 angled
};
constexpr std::array<BrowDef, kBrows> kBrowDefs = {{
    {62, 8, 9, 4, 0x9A6A4C, 0},  {58, 10, 7, 2, 0x6A4030, 0},  {64, 4, 10, 0, 0x7A4A34, 1},
    {48, 6, 8, -4, 0xC08A5A, 0}, {66, 12, 6, 6, 0x4A3030, 4},  {30, 0, 12, 0, 0x8A5A3C, 2},
    {62, 9, 10, 4, 0x4A2E26, 0}, {62, 9, 9, 4, 0x7A4228, 0},   {60, 6, 12, 2, 0x3B2A2A, 3},
    {56, 14, 6, 8, 0xD9A066, 0}, {64, 3, 8, -6, 0x5A3A2E, 1},  {50, 8, 11, 0, 0xE0B070, 3},
    {66, 10, 7, 3, 0x9B6BD8, 0}, {58, 8, 8, 2, 0xF48FB8, 4},   {40, 2, 9, 0, 0x6A4030, 2},
    {62, 11, 9, 5, 0xC05A40, 0}, {60, 4, 11, -2, 0x2E2428, 1}, {54, 12, 7, 9, 0x8A6A5A, 4},
    {64, 7, 10, 3, 0x6CC58A, 3}, {60, 9, 8, 4, 0x7CC3F5, 0},   {46, 5, 10, -3, 0xB07A50, 1},
    {62, 13, 6, 6, 0x5A2E40, 4}, {58, 7, 9, 3, 0xF5D76E, 3},
}};
}  // namespace

// Lays out a top edge from the inner to the outer end and a bottom edge back again, which Band
// joins into one outline. The number wraps at kBrows and must not be negative.
void Brow(cairo_t* cr, Side s, int i) {
  const BrowDef& d = kBrowDefs[static_cast<std::size_t>(i % kBrows)];
  const Rgb c = Hex(d.colour);
  // The inner end is fixed at 24 toward the nose, so a longer brow grows only outward. Row 0 with
  // length 62 runs from 24 to -38.
  const double inner = 24, outer = inner - d.len;
  Look look = Flat(c, 2, 2);
  look.line = Shade(c, 0.35);
  look.lineWidth = 2;
  if (d.style == 2) {  // two soft round dots ("short brows")
    Shape(
        cr,
        [&](cairo_t* k) {
          // One call draws one dot, for its own side. Only length and thickness count here: 30 and
          // 12 give an oval with radii 15 and 8. Arch and tilt are not read for this style, hence
          // the early return.
          Ellipse(k, B(s, 4, 0).x, B(s, 4, 0).y, d.len / 2, d.thick / 2 + 2, Mirror(s) * 0.2);
        },
        look);
    return;
  }
  const double t = d.thick;
  std::vector<Pt> top, bottom;
  if (d.style == 4) {  // angled: rises to a peak two thirds out, then drops
    top = {B(s, inner, 0), B(s, inner - d.len * 0.6, -d.arch - t / 2), B(s, outer, d.tilt)};
    bottom = {B(s, outer + 2, d.tilt + 2), B(s, inner - d.len * 0.6, -d.arch + t / 2),
              B(s, inner, t)};
  } else {
    // The straight style keeps 40 percent of its arch, so an arch of 4 becomes 1.6 and the brow is
    // nearly flat without being a plain bar.
    const double arch = d.style == 1 ? d.arch * 0.4 : d.arch;
    // Row 0 (length 62, arch 8, thickness 9, tilt 4) gives top points (24, -4.5), (2.3, -12.5),
    // (-19.4, -9.1) and (-38, 4). The bottom edge is 9 below at the first two, 5.4 at the third
    // and about 2 at the end, which makes the taper.
    top = {B(s, inner, -t / 2), B(s, inner - d.len * 0.35, -arch - t / 2),
           B(s, inner - d.len * 0.7, -arch * 0.8 - t * 0.3), B(s, outer, d.tilt)};
    // The order is reversed, outer to inner, so that it carries on where the top edge stops.
    // Listing it the other way would make the outline cross itself.
    bottom = {B(s, outer + 1, d.tilt + 2), B(s, inner - d.len * 0.7, -arch * 0.8 + t * 0.3),
              B(s, inner - d.len * 0.35, -arch + t / 2), B(s, inner, t / 2)};
  }
  Shape(
      cr, [&](cairo_t* k) { Band(k, top, bottom); }, look);
  if (d.style == 3) {  // feathered hairs
    for (int h = 0; h < 5; ++h) {
      // Five hairs start 6 in from the inner end and step outward by a sixth of the length. For
      // length 60 they stand at 18, 8, -2, -12 and -22, clear of the outer end at -36. Each leans
      // 7 outward, and its tip pokes a little above the brow.
      const double u = inner - 6 - h * d.len / 6;
      const Pt a = B(s, u, t * 0.2 - d.arch * 0.7);
      const Pt b = B(s, u - 7, -d.arch - t * 0.6);
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {a, b});
          },
          Shade(c, 0.3), 1.6);
    }
  }
}

namespace {
// What a lash design adds beyond its lashes (any mix).
enum LashDeco : unsigned {
  kPlain = 0,
  kWing = 1,        // a dark liner with a flick
  kHeart = 2,       // a soft coloured liner and a heart at the outer corner
  kGlitter = 4,     // a sparkle over the lid
  kGems = 8,        // little white gems along the lid
  kFeather = 16,    // lashes drawn as fat feathers
  kStar = 32,       // a golden star at the outer corner
  kTips = 64,       // a golden bead on every lash tip
  kLowerDots = 128  // three pink dots under the eye
};
// The values are design sizes, not final ones. LashUp scales length by 1.3 and a spread factor and
// width by 1.2, while LashDown takes downLen as it is but thins the width to 0.6 and the curl to
// 0.3. With down at 0, downLen is not read.
struct LashDef {
  int count;      // upper lashes
  double length;  // upper lash length
  double curl;
  double width;
  int down;  // lower lashes
  double downLen;
  std::uint32_t colour;
  unsigned deco;
};
// Every design differs from every other in its colour, its lash count and length or what it
// adds, so the row shows a new look at each card.
constexpr std::array<LashDef, kLashes> kLashDefs = {{
    {7, 15, 0.4, 3, 6, 10, 0x4A2C3A, kPlain},  // many fine doll lashes, top and bottom
    {4, 18, 0.7, 4, 0, 0, 0x4A2C3A, kWing},
    {6, 22, 0.8, 3, 5, 9, 0x3B2A2A, kPlain},
    {3, 18, 0.8, 4, 2, 6, 0x7A3FA0, kHeart},
    {4, 16, 0.6, 4, 2, 6, 0x3F6FC8, kGems},
    {3, 28, 1.2, 5.5, 1, 9, 0x2E2428, kWing},
    {5, 18, 0.6, 4, 0, 0, 0xE0609A, kFeather},
    {4, 20, 0.7, 3.5, 3, 7, 0x6A4A3A, kGlitter},
    {3, 20, 0.8, 4, 2, 7, 0x2F8A5A, kStar},
    {1, 30, 1.2, 6, 0, 0, 0x4A2C3A, kTips},
    {5, 16, 0.5, 3, 4, 6, 0x4A2C3A, kLowerDots},
    {4, 22, 1.0, 4, 3, 8, 0x9B6BD8, kFeather},
    {2, 22, 1.0, 5, 1, 8, 0xC0403A, kStar | kWing},
    {4, 18, 0.7, 4, 3, 6, 0x2E8AA0, kGems | kLowerDots},
    {6, 16, 0.6, 2.8, 5, 6, 0x4A2C3A, kWing | kGlitter},
    {3, 28, 1.2, 4.5, 1, 9, 0x5A3350, kTips | kHeart},
    {4, 16, 0.5, 4, 0, 0, 0xB0487A, kHeart | kGlitter},
    {5, 22, 0.9, 4, 3, 8, 0x3A5AB0, kFeather | kTips},
    {5, 24, 0.9, 3.5, 4, 9, 0x2E2428, kGems | kGlitter},
    {2, 14, 0.6, 4, 2, 6, 0x8A5A3C, kLowerDots | kHeart},
    {4, 18, 0.7, 4, 2, 7, 0x3A6A5A, kStar | kGems},
    {3, 22, 1.0, 4, 3, 8, 0x9B6BD8, kTips | kGlitter | kWing},
    {6, 22, 0.8, 3, 4, 8, 0xC68E5B, kFeather | kStar},
}};

// One lash's tip: a curved stroke from a lid point outward.
Pt LashTip(Side s, Pt base, double angle, double len, double curl) {
  // The lash is two pieces: 0.55 of the length along the angle, then 0.5 along a direction turned
  // by 0.6 of curl, in radians. A curl of 0.4 turns it 0.24, about 14 degrees. Mirror makes the
  // turn go the opposite way on the other eye.
  const double a2 = angle - Mirror(s) * curl * 0.6;
  const Pt mid = {base.x + std::cos(angle) * len * 0.55, base.y + std::sin(angle) * len * 0.55};
  return {mid.x + std::cos(a2) * len * 0.5, mid.y + std::sin(a2) * len * 0.5};
}

// One lash: a curved tapering stroke from a lid point outward.
void OneLash(cairo_t* cr, Side s, Pt base, double angle, double len, double curl, double width,
             Rgb c) {
  // The same midpoint as in LashTip. The two must be changed together, or the curve's control
  // points no longer lead smoothly to the tip.
  const Pt mid = {base.x + std::cos(angle) * len * 0.55, base.y + std::sin(angle) * len * 0.55};
  const Pt tip = LashTip(s, base, angle, len, curl);
  // Half the width, at right angles to the lash. The control points use 0.6 and then 0.3 of it and
  // the tip uses none, so the two sides meet in a point.
  const Pt n = {-std::sin(angle) * width / 2, std::cos(angle) * width / 2};
  cairo_new_path(cr);
  cairo_move_to(cr, base.x + n.x, base.y + n.y);
  cairo_curve_to(cr, mid.x + n.x * 0.6, mid.y + n.y * 0.6, mid.x + n.x * 0.3, mid.y + n.y * 0.3,
                 tip.x, tip.y);
  cairo_curve_to(cr, mid.x - n.x * 0.3, mid.y - n.y * 0.3, mid.x - n.x * 0.6, mid.y - n.y * 0.6,
                 base.x - n.x, base.y - n.y);
  cairo_close_path(cr);
  SetColour(cr, c);
  cairo_fill(cr);
}
}  // namespace

// Draws the coloured or dark liner first, then the lashes over it, then the gems, star, dots and
// glitter on top. Each extra is tested separately, so a design may have several. The number wraps
// at kLashes and must not be negative.
void LashUp(cairo_t* cr, Side s, int i) {
  const LashDef& d = kLashDefs[static_cast<std::size_t>(i % kLashes)];
  const Rgb c = Hex(d.colour);
  const double m = Mirror(s);
  if (d.deco & kWing) {
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {E(s, 14, -40), E(s, -18, -40), E(s, -40, -26)});
        },
        c, 6);
    Line(
        cr,
        [&](cairo_t* k) {
          // Starts at (-38, -27), just inside the end of the liner at (-40, -26), so the thinner
          // flick overlaps it and no gap shows.
          Curve(k, {E(s, -38, -27), E(s, -52, -34), E(s, -62, -44)});
        },
        c, 4);
  }
  if (d.deco & kHeart) {
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {E(s, 16, -38), E(s, -14, -42), E(s, -40, -26)});
        },
        WithAlpha(Tint(c, 0.35), 0.9), 7);
    Shape(
        cr, [&](cairo_t* k) { Heart(k, E(s, -50, -16).x, E(s, -50, -16).y, 14); },
        Flat(Hex(0xF06FA8), 1, 1));
  }
  // Lashes sit on the outer half of the upper lid, fanning outward.
  for (int k = 0; k < d.count; ++k) {
    // u runs from 0 at the middle of the lid to 1 at the outer corner. A single lash gets 1
    // directly, which avoids dividing by zero and puts it at the corner.
    const double u = d.count == 1 ? 1.0 : static_cast<double>(k) / (d.count - 1);
    // Squaring u follows the curve of the lid: the base goes from (-4, -38) through (-21, -31.5)
    // halfway to (-38, -12), so most of the drop comes near the corner.
    const Pt base = E(s, -4 - u * 34, -38 + u * u * 26);
    const double angle = -(kPi / 2 + m * (0.5 + u * 0.9));  // pointing up and outward
    // Lashes grow toward the corner. A design length of 15 gives about 14.6 at u = 0 and 21.5 at u
    // = 1.
    const double len = 1.3 * d.length * (0.75 + 0.35 * u);
    // Found here as well as inside OneLash, because the feather and the golden bead need the very
    // point where the lash ends.
    const Pt tip = LashTip(s, base, angle, len, d.curl);
    if (d.deco & kFeather) {  // round at the tip, narrowing into the lid
      const double back = std::atan2(base.y - tip.y, base.x - tip.x);
      Shape(
          cr,
          [&](cairo_t* q) {
            // The feather is a straight drop, so curl only moves its round end. The extra 4 in
            // length carries the thin end past the base into the lid, so the feather does not seem
            // to float.
            Teardrop(q, tip.x, tip.y, d.width * 1.5, std::hypot(base.x - tip.x, base.y - tip.y) + 4,
                     back);
          },
          Flat(c, 1, 1));
    } else {
      OneLash(cr, s, base, angle, len, d.curl, 1.2 * d.width, c);
    }
    if (d.deco & kTips)
      Shape(
          cr, [&](cairo_t* q) { Circle(q, tip.x, tip.y, 4.5); }, Flat(pal::kGold, 1, 1));
  }
  if (d.deco & kGems) {
    for (int k = 0; k < 3; ++k) {
      const Pt g = E(s, 8 - k * 18, -44 + k * 4);
      Shape(
          cr, [&](cairo_t* q) { Circle(q, g.x, g.y, 5); }, Flat(pal::kWhite, 1, 1));
    }
  }
  if (d.deco & kStar) {
    const Pt g = E(s, -58, -30);
    Shape(
        cr, [&](cairo_t* q) { Star(q, g.x, g.y, 13, 6, 5); }, Flat(pal::kGold, 2, 2));
  }
  if (d.deco & kLowerDots) {
    for (int k = 0; k < 3; ++k) {
      // These dots lie under the eye, from (10, 50) to (-22, 42), yet they belong to LashUp and
      // not to LashDown. A design without lower lashes can have them too.
      const Pt g = E(s, 10 - k * 16, 50 - k * 4);
      Dot(cr, g.x, g.y, 4, Hex(0xF06FA8));
    }
  }
  if (d.deco & kGlitter) {
    Sparkle(cr, E(s, -40, -46).x, E(s, -40, -46).y, 9, Hex(0xFFE680));
    Sparkle(cr, E(s, 4, -52).x, E(s, 4, -52).y, 6, Hex(0xFFF4C0));
  }
}

// Draws the lower lashes in the colour of the upper ones. Bases go from (-6, 36) to (-28, 20), and
// the angle starts near straight down and opens outward. A count of 0 draws nothing, and a count
// of 1 puts the lash at the outer end, as in LashUp.
void LashDown(cairo_t* cr, Side s, int i) {
  const LashDef& d = kLashDefs[static_cast<std::size_t>(i % kLashes)];
  const Rgb c = Hex(d.colour);
  const double m = Mirror(s);
  for (int k = 0; k < d.down; ++k) {
    const double u = d.down == 1 ? 1.0 : static_cast<double>(k) / (d.down - 1);
    const double dx = -6 - u * 22;
    const double dy = 36 - u * 16;
    const double angle = kPi / 2 + m * (0.35 + u * 0.6);
    OneLash(cr, s, E(s, dx, dy), angle, d.downLen, d.curl * 0.3, d.width * 0.6, c);
  }
}

namespace {
enum class Mouth { kSmile, kHeart, kOpen, kWide, kPout };
// gloss adds a highlight to both lips, while glitter is read only by LipDown, which sets the
// sparkles for the whole mouth.
struct LipDef {
  Mouth shape;
  std::uint32_t colour;
  bool gloss;
  bool glitter;
};
constexpr std::array<LipDef, kLips> kLipDefs = {{
    {Mouth::kSmile, 0xF2A7B0, true, false},  {Mouth::kSmile, 0xF06F8E, true, false},
    {Mouth::kHeart, 0xE0405A, true, false},  {Mouth::kOpen, 0xF48FB8, false, false},
    {Mouth::kPout, 0xD9463F, true, false},   {Mouth::kWide, 0xF39B7B, false, false},
    {Mouth::kSmile, 0xB0487A, true, false},  {Mouth::kHeart, 0xF48FB8, true, true},
    {Mouth::kOpen, 0xE85A70, false, false},  {Mouth::kPout, 0x9B4B8A, true, false},
    {Mouth::kSmile, 0xE8907A, false, false}, {Mouth::kWide, 0xF06FA8, true, false},
    {Mouth::kHeart, 0xC0303A, true, false},  {Mouth::kSmile, 0xF7B7C0, true, true},
    {Mouth::kPout, 0xF06F8E, true, true},    {Mouth::kOpen, 0xD0607A, false, false},
    {Mouth::kSmile, 0xB58CF0, true, false},  {Mouth::kHeart, 0xFF8FA0, false, false},
    {Mouth::kWide, 0xD9463F, true, false},   {Mouth::kPout, 0xE8A0A0, false, false},
    {Mouth::kSmile, 0xA03050, true, false},  {Mouth::kOpen, 0xF39B4B, true, false},
    {Mouth::kHeart, 0x9B6BD8, true, true},   {Mouth::kSmile, 0xF48FB8, false, false},
    {Mouth::kPout, 0xC05A7A, true, false},   {Mouth::kWide, 0xE8907A, true, true},
    {Mouth::kSmile, 0xD9463F, true, false},  {Mouth::kHeart, 0xE86F90, true, false},
    {Mouth::kOpen, 0xC0303A, true, false},   {Mouth::kPout, 0xF7C948, true, true},
    {Mouth::kSmile, 0x7A3050, true, false},  {Mouth::kWide, 0xB0487A, false, false},
    {Mouth::kHeart, 0xF39B7B, true, false},  {Mouth::kSmile, 0x7FD8BE, true, true},
    {Mouth::kPout, 0xF2A7B0, true, false},   {Mouth::kOpen, 0xB58CF0, true, false},
    {Mouth::kHeart, 0xD0405A, false, true},  {Mouth::kSmile, 0xE05A7A, true, true},
}};

// Both lip halves look up their row here, so the same number always gives them the same mouth
// shape and colour. The number wraps at kLips and must not be negative.
const LipDef& LipOf(int i) {
  return kLipDefs[static_cast<std::size_t>(i % kLips)];
}
Look LipLook(const LipDef& d) {
  Look l = Flat(Hex(d.colour), 2, 3);
  l.line = Shade(Hex(d.colour), 0.45);
  l.lineWidth = 2.2;
  return l;
}
}  // namespace

// Draws the upper half of the mouth. The second list of each Band is the seam, and LipDown begins
// its shape on the same points: for kSmile, 18 to each side at y + 3. Move a seam in both
// functions or a gap or overlap appears. A new Mouth value needs a case in both, as there is no
// default.
void LipUp(cairo_t* cr, int i) {
  const LipDef& d = LipOf(i);
  const double c = kCX, y = kMouthY;
  const Look look = LipLook(d);
  switch (d.shape) {
    case Mouth::kSmile:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k, {{c - 20, y + 1}, {c - 9, y - 5}, {c, y - 2}, {c + 9, y - 5}, {c + 20, y + 1}},
                 {{c + 18, y + 3}, {c, y + 3}, {c - 18, y + 3}});
          },
          look);
      break;
    case Mouth::kHeart:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k, {{c - 14, y + 1}, {c - 7, y - 7}, {c, y - 3}, {c + 7, y - 7}, {c + 14, y + 1}},
                 {{c + 12, y + 2}, {c, y + 2}, {c - 12, y + 2}});
          },
          look);
      break;
    case Mouth::kOpen:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k, {{c - 19, y - 1}, {c - 9, y - 7}, {c, y - 4}, {c + 9, y - 7}, {c + 19, y - 1}},
                 {{c + 16, y}, {c, y - 1}, {c - 16, y}});
          },
          look);
      break;
    case Mouth::kWide:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k,
                 {{c - 25, y - 2}, {c - 11, y - 6}, {c, y - 4}, {c + 11, y - 6}, {c + 25, y - 2}},
                 {{c + 22, y + 1}, {c, y + 1}, {c - 22, y + 1}});
          },
          look);
      break;
    case Mouth::kPout:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k, {{c - 13, y + 1}, {c - 6, y - 7}, {c, y - 4}, {c + 6, y - 7}, {c + 13, y + 1}},
                 {{c + 11, y + 2}, {c, y + 3}, {c - 11, y + 2}});
          },
          look);
      break;
  }
  if (d.gloss) Gloss(cr, c - 7, y - 2, 4, 1.6, -0.2, 0.8);
}

void LipDown(cairo_t* cr, int i) {
  const LipDef& d = LipOf(i);
  const double c = kCX, y = kMouthY;
  const Look look = LipLook(d);
  switch (d.shape) {
    case Mouth::kSmile:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k, {{c - 18, y + 3}, {c, y + 3}, {c + 18, y + 3}},
                 {{c + 14, y + 8}, {c, y + 13}, {c - 14, y + 8}});
          },
          look);
      break;
    case Mouth::kHeart:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k, {{c - 12, y + 2}, {c, y + 2}, {c + 12, y + 2}},
                 {{c + 8, y + 9}, {c, y + 14}, {c - 8, y + 9}});
          },
          look);
      break;
    case Mouth::kOpen: {
      // The open smile: mouth, tongue, then the lower lip.
      Look inside = Flat(Hex(0xA8344A), 0, 0);
      Shape(
          cr,
          [&](cairo_t* k) {
            // The top of the dark mouth repeats the lower edge of the open upper lip, (16, 0) and
            // (0, -1) from the mouth centre, so no skin shows between them.
            Band(k, {{c - 16, y}, {c, y - 1}, {c + 16, y}},
                 {{c + 12, y + 12}, {c, y + 18}, {c - 12, y + 12}});
          },
          inside);
      ShapeFill(
          cr, [&](cairo_t* k) { Ellipse(k, c + 2, y + 13, 9, 5); }, Flat(Hex(0xF58A9A), 0, 0));
      Line(
          cr,
          [&](cairo_t* k) {
            // Follows the mouth floor 2 units lower, at y + 14 and y + 20 against y + 12 and y +
            // 18. Being drawn last, it covers the lower outline of the mouth. This shape has no
            // filled lower lip, so the option's colour appears only in this stroke.
            Curve(k, {{c - 12, y + 14}, {c, y + 20}, {c + 12, y + 14}});
          },
          Hex(d.colour), 3.5);
      break;
    }
    case Mouth::kWide:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k, {{c - 22, y + 1}, {c, y + 1}, {c + 22, y + 1}},
                 {{c + 16, y + 7}, {c, y + 11}, {c - 16, y + 7}});
          },
          look);
      break;
    case Mouth::kPout:
      Shape(
          cr,
          [&](cairo_t* k) {
            Band(k, {{c - 11, y + 2}, {c, y + 3}, {c + 11, y + 2}},
                 {{c + 10, y + 10}, {c, y + 15}, {c - 10, y + 10}});
          },
          look);
      break;
  }
  if (d.gloss) Gloss(cr, c - 5, y + 8, 4.5, 2, -0.1, 0.85);
  if (d.glitter) {
    Sparkle(cr, c + 9, y + 6, 4, Hex(0xFFF4C0));
    // At y - 3 this sparkle lies at the height of the upper lip, so LipUp would paint over it if
    // it were drawn after LipDown.
    Sparkle(cr, c - 10, y - 3, 3, Hex(0xFFF4C0));
  }
}

namespace {
constexpr std::array<std::uint32_t, kEyeBlush> kShadowColours = {
    0xF7B7C0, 0xF48FB8, 0xB58CF0, 0x7CC3F5, 0x7FD8BE, 0xF7C948, 0xF39B7B, 0xC68EDB,
    0x9B6BD8, 0xF06FA8, 0x6CC58A, 0xE8907A, 0x6FA8EC, 0xF2B83A, 0xD98AB0, 0x8AA8E8,
    0xF2A7B0, 0xC0A0E0, 0x9AD8C8, 0xF0B070, 0xE06F8E, 0x9C88E0, 0xF29A6A, 0x8CC8E8};
}  // namespace

// The colour comes from the full number and the style from its remainder by 6, so each colour is
// tied to one style. The colour index wraps at kEyeBlush, and the number must not be negative.
void EyeBlush(cairo_t* cr, Side s, int i) {
  const Rgb c = Hex(kShadowColours[static_cast<std::size_t>(i % kEyeBlush)]);
  // 0 soft, 1 winged, 2 glitter, 3 two-tone, 4 two colours side by side, 5 gems on the crease
  const int style = i % 6;
  // Paints one soft oval of shadow, strongest 16 below its centre, near the lid, and fading out
  // toward the sides. The small gradient circle must stay inside the large one: the centres are 10
  // apart and the small radius is 6, so rx + 2 has to be at least 16. The smallest rx used is 32.
  auto wash = [&](Pt centre, double rx, double ry, double tilt, Rgb inner, Rgb outer) {
    cairo_save(cr);
    cairo_new_path(cr);
    Ellipse(cr, centre.x, centre.y, rx, ry, Mirror(s) * tilt);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(centre.x, centre.y + 16, 6, centre.x, centre.y + 6, rx + 2);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, 1.0);
    cairo_pattern_add_color_stop_rgba(g, 0.6, outer.r, outer.g, outer.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  };
  if (style == 4) {
    // Picks the partner colour seven places further on, wrapping at the end of the table: option 4
    // takes entry 11, and option 22 takes entry 5 of the 24.
    const Rgb other = Hex(kShadowColours[static_cast<std::size_t>((i + 7) % kEyeBlush)]);
    wash(E(s, 14, -22), 32, 30, 0.1, c, Shade(c, 0.05));
    // Spans roughly -56 to 12 and lies over the first wash, which spans -18 to 46. The overlap in
    // the middle makes the two colours run into each other.
    wash(E(s, -22, -22), 34, 30, 0.2, other, Shade(other, 0.05));
  } else {
    const Rgb c2 = style == 3 ? Shade(c, 0.25) : Shade(c, 0.05);
    wash(E(s, style == 1 ? -6 : 0, -22), style == 1 ? 52 : 46, 33, style == 1 ? 0.25 : 0.1, c, c2);
  }
  if (style == 1) {  // the wing's point, out and up
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {E(s, -30, -30), E(s, -50, -38), E(s, -64, -50)});
        },
        WithAlpha(Shade(c, 0.15), 0.9), 7);
  }
  if (style == 2) {
    // The side is part of the seed, so the two eyes get different scatters. Options are 31 apart
    // and sides only 1, so no option and side share a seed with another.
    Rng rng(static_cast<std::uint64_t>(i) * 31 + (s == Side::kR ? 1 : 2));
    for (int k = 0; k < 9; ++k) {
      const Pt p = E(s, rng.Uniform(-30, 24), rng.Uniform(-48, -30));
      Dot(cr, p.x, p.y, rng.Uniform(1.4, 2.6), Hex(0xFFF4D0));
    }
    Sparkle(cr, E(s, -30, -44).x, E(s, -30, -44).y, 8, Hex(0xFFF4D0));
  }
  if (style == 5) {
    for (int k = 0; k < 4; ++k) {
      // The squared term bends the row along the crease: x goes 18, 2, -14, -30 while y goes -50,
      // -48, -42, -32.
      const Pt p = E(s, 18 - k * 16, -50 + k * k * 2);
      Dot(cr, p.x, p.y, 3.2, pal::kWhite);
    }
    const Pt h = E(s, -50, -40);
    Shape(
        cr, [&](cairo_t* k) { Heart(k, h.x, h.y, 14); }, Flat(Shade(c, 0.1), 1, 1));
  }
}

namespace {
// Rose, coral and lilac: far enough apart that the same shape in another colour reads as new.
constexpr std::array<std::uint32_t, 3> kCheekColours = {0xF590A8, 0xF7925E, 0xC39AF2};
}  // namespace

// Draws both cheeks in one call. The remainder by 8 gives the shape and the division by 8 gives
// the colour and the extra touch: option 13 is shape 5, the freckles, in coral with shine dots.
// The number must not be negative.
void Pink(cairo_t* cr, int i) {
  const int style = i % 8, round = i / 8;
  const Rgb c = Hex(kCheekColours[static_cast<std::size_t>((i / 8) % 3)]);
  for (int side = -1; side <= 1; side += 2) {
    const double x = kCX + side * kCheekDX, y = kCheekY;
    switch (style) {
      case 0:
        Dot(cr, x, y, 22, WithAlpha(c, 0.6));
        break;
      case 1:  // a long band swept up toward the ear, with a brighter middle
        cairo_new_path(cr);
        Ellipse(cr, x + side * 8, y - 4, 40, 12, -side * 0.45);
        SetColour(cr, WithAlpha(Shade(c, 0.08), 0.8));
        cairo_fill(cr);
        cairo_new_path(cr);
        Ellipse(cr, x + side * 4, y - 4, 18, 4.5, -side * 0.45);
        SetColour(cr, WithAlpha(pal::kWhite, 0.6));
        cairo_fill(cr);
        break;
      case 2:  // an outlined heart
        Shape(
            cr, [&](cairo_t* q) { Heart(q, x, y, 40); }, Flat(Shade(c, 0.05), 2, 2));
        break;
      case 3:  // shy strokes over a soft blush
        Dot(cr, x, y, 20, WithAlpha(c, 0.45));
        for (int k = -1; k <= 1; ++k) {
          Line(
              cr,
              [&](cairo_t* q) {
                // Built without side, so the strokes slant the same way on both cheeks, as
                // hatching by one hand does.
                Curve(q, {{x + k * 10 + 4, y - 8}, {x + k * 10 - 4, y + 8}});
              },
              Shade(c, 0.25), 3);
        }
        break;
      case 4:
        Dot(cr, x, y, 18, WithAlpha(c, 0.4));
        Shape(
            cr, [&](cairo_t* q) { Star(q, x + side * 4, y, 13, 6, 5); }, Flat(Hex(0xF7C948), 2, 2));
        break;
      case 5:  // freckles over a blush
        Dot(cr, x, y, 21, WithAlpha(c, 0.6));
        for (int k = 0; k < 5; ++k) {
          // The odd freckles drop by 7, so the five zigzag between y - 5 and y + 2.
          Dot(cr, x - 14 + k * 7, y - 5 + ((k % 2) ? 7 : 0), 3.2, Hex(0xB0705A));
        }
        break;
      case 6:  // three round dots in a row
        for (int k = -1; k <= 1; ++k)
          Dot(cr, x + k * 15, y + (k == 0 ? 4 : 0), 7.5, Shade(c, 0.06));
        break;
      default: {  // flower sticker
        Dot(cr, x, y, 18, WithAlpha(c, 0.35));
        for (int k = 0; k < 5; ++k) {
          const double a = k * 2 * kPi / 5;
          Shape(
              cr, [&](cairo_t* q) { Circle(q, x + std::cos(a) * 7, y + std::sin(a) * 7, 5.5); },
              Flat(Tint(c, 0.2), 1, 1));
        }
        Dot(cr, x, y, 4, pal::kGold);
        break;
      }
    }
    // The same shapes come back in two more colours; each colour adds its own touch, so the
    // shapes do not repeat: a row of little shine dots, then golden sparkles.
    if (round == 1) {
      // The dots sit 16 and 4 toward the nose and then 8 toward the ear, with the middle one
      // raised by 4 to form a small arc.
      for (int k = 0; k < 3; ++k)
        Dot(cr, x - side * (16 - k * 12), y - 20 - (k == 1 ? 4 : 0), 3, pal::kWhite);
    } else if (round == 2) {
      Sparkle(cr, x + side * 24, y - 18, 9, Hex(0xFFE680));
      Sparkle(cr, x - side * 20, y + 16, 6, Hex(0xFFE680));
    }
  }
}

// Seven mask shapes, each in three colours, so that the row shows a new shape at every card:
// 0 classic, 1 cat ears, 2 feather, 3 butterfly, 4 swept cat-eye, 5 hearts, 6 round lenses.
void Mask(cairo_t* cr, int i) {
  const std::array<std::uint32_t, 7> colours = {0xF06FA8, 0xB58CF0, 0x7FD8BE, 0xF7C948,
                                                0x7CC3F5, 0xD9463F, 0x5A3350};
  const int style = i % 7, round = i / 7;
  // Steps of 3 through seven colours never repeat within a round, so the seven shapes of a round
  // all differ in colour. Each round shifts by 2, so a shape also changes colour: option 9 is
  // shape 2 in round 1, (6 + 2) % 7 = 1.
  const Rgb c = Hex(colours[static_cast<std::size_t>((style * 3 + round * 2) % 7)]);
  const double y = kEyeY - 2;
  // The upper edge goes left to right and the lower one right to left, together one closed band.
  // The points are mirror images about kCX, and the ear shape below relies on indexes 1 and 5
  // being the two raised ones.
  std::vector<Pt> top = {{kCX - 118, y - 6}, {kCX - 70, y - 40}, {kCX - 20, y - 30}, {kCX, y - 20},
                         {kCX + 20, y - 30}, {kCX + 70, y - 40}, {kCX + 118, y - 6}};
  std::vector<Pt> bottom = {{kCX + 100, y + 30}, {kCX + 50, y + 44}, {kCX + 10, y + 26},
                            {kCX - 10, y + 26},  {kCX - 50, y + 44}, {kCX - 100, y + 30}};
  if (style == 1) {
    top[1] = {kCX - 84, y - 64};
    top[5] = {kCX + 84, y - 64};
  } else if (style == 3) {  // butterfly: wings up and down at the sides
    top = {{kCX - 132, y - 70}, {kCX - 80, y - 44}, {kCX - 20, y - 30}, {kCX, y - 18},
           {kCX + 20, y - 30},  {kCX + 80, y - 44}, {kCX + 132, y - 70}};
    bottom = {{kCX + 126, y + 62}, {kCX + 60, y + 40}, {kCX + 10, y + 26},
              {kCX - 10, y + 26},  {kCX - 60, y + 40}, {kCX - 126, y + 62}};
  } else if (style == 4) {  // swept cat-eye: long points out and up
    top = {{kCX - 160, y - 48}, {kCX - 80, y - 34}, {kCX - 20, y - 26}, {kCX, y - 18},
           {kCX + 20, y - 26},  {kCX + 80, y - 34}, {kCX + 160, y - 48}};
    bottom = {{kCX + 96, y + 22}, {kCX + 50, y + 34}, {kCX + 10, y + 22},
              {kCX - 10, y + 22}, {kCX - 50, y + 34}, {kCX - 96, y + 22}};
  }
  // Hearts or round lenses over the eyes (with a little bridge), or one band.
  auto outer = [&](cairo_t* k) {
    if (style == 5) {
      for (Side s : {Side::kR, Side::kL}) Heart(k, EyeX(s), kEyeY + 8, 118);
    } else if (style == 6) {
      for (Side s : {Side::kR, Side::kL}) Circle(k, EyeX(s), kEyeY, 46);
    } else {
      Band(k, top, bottom);
    }
  };
  auto holes = [&](cairo_t* k) {
    for (Side s : {Side::kR, Side::kL}) {
      cairo_new_sub_path(k);
      Ellipse(k, EyeX(s), kEyeY, 26, 22);
    }
  };
  cairo_save(cr);
  // The mask is put together on a transparent layer of its own. The eye holes are later erased
  // from that layer; done directly on the canvas, the erasing would also remove the face
  // underneath.
  cairo_push_group(cr);
  cairo_new_path(cr);
  outer(cr);
  if (style >= 5) {
    cairo_new_sub_path(cr);
    // Fills the space between the two lenses. It is added for the fill only, not inside outer, so
    // neither the pattern nor the outline follows it.
    cairo_rectangle(cr, kCX - 24, y - 12, 48, 14);
  }
  SetColour(cr, c);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill_preserve(cr);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Must come while the filled path is still there. The box is needed long after: x0 and x1 place
  // the ribbon ties and y0 the gem star, so these follow the shape without a table of positions.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  // Each shape comes three times; the second and third wear a pattern of their own, so no two
  // cards of the row are the same mask in another colour.
  if (round > 0) {
    cairo_save(cr);
    outer(cr);
    cairo_clip(cr);
    if (round == 1) {  // white polka dots
      for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 18; ++col) {
          // Odd rows shift by half a step for a staggered pattern. The grid spans from kCX - 170
          // to kCX + 180, beyond the widest points at 160, and the clip cuts the dots at the edge.
          Dot(cr, kCX - 170 + col * 20 + (row % 2) * 10, y - 80 + row * 20, 4.5,
              WithAlpha(pal::kWhite, 0.85));
        }
      }
    } else {  // a golden rim inside the edge
      outer(cr);
      SetColour(cr, pal::kGold);
      // The stroke is centred on the edge and the clip removes its outer half, leaving 7 inside.
      // The dark outline then covers 1.5 of that, so about 5.5 of gold shows.
      cairo_set_line_width(cr, 14);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  outer(cr);
  holes(cr);
  SetColour(cr, pal::kOutline);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The eye holes are see-through (their own outline stays).
  cairo_new_path(cr);
  for (Side s : {Side::kR, Side::kL}) {
    cairo_new_sub_path(cr);
    // Matches the inner edge of the hole outline: radii 26 and 22 less half the line width of 3
    // give 24.5 and 20.5. If the outline width changes, these must change too, or the erasing eats
    // into the line or leaves a strip of mask.
    Ellipse(cr, EyeX(s), kEyeY, 24.5, 20.5);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  // Popping the group also brings back the drawing state from before the push, so the CLEAR
  // operator ends here. The paint that follows lays the finished mask over the face in the normal
  // way.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
  Gloss(cr, kCX - 80, y - 20, 14, 5, -0.4, 0.6);
  if (style < 5) {
    Shape(
        cr, [&](cairo_t* k) { Circle(k, kCX, y + 4, 8); },
        Flat(style == 2 ? pal::kMint : pal::kGold, 2, 2));
  }
  if (style == 2) {
    Shape(
        cr, [&](cairo_t* k) { Teardrop(k, kCX + 100, y - 30, 12, 70, -1.1); }, Flat(Tint(c, 0.3)));
    Shape(
        cr, [&](cairo_t* k) { Teardrop(k, kCX + 86, y - 26, 10, 60, -1.45); }, Flat(Tint(c, 0.5)));
  }
  if (style == 3) {  // dots on the wings
    for (double side : {-1.0, 1.0}) {
      Shape(
          cr, [&](cairo_t* k) { Circle(k, kCX + side * 104, y - 40, 7); },
          Flat(Tint(c, 0.6), 1, 1));
      Shape(
          cr, [&](cairo_t* k) { Circle(k, kCX + side * 100, y + 40, 6); },
          Flat(Tint(c, 0.6), 1, 1));
    }
  }
  if (style == 4) {  // gems at the points
    for (double side : {-1.0, 1.0}) {
      Shape(
          cr, [&](cairo_t* k) { Circle(k, kCX + side * 146, y - 44, 6); }, Flat(pal::kGold, 1, 1));
    }
  }
  if (round == 1) {  // ribbon ties hanging from both ends
    for (double x : {x0 + 6, x1 - 6}) {
      const double side = x < kCX ? -1 : 1;
      for (double spread : {0.2, 0.75}) {
        // Two tails per end lean outward from straight down by 0.2 and 0.75 radians, about 11 and
        // 43 degrees. side flips the lean so that both pairs spread away from the face.
        Shape(
            cr, [&](cairo_t* k) { Teardrop(k, x, y + 4, 10, 46, kPi / 2 - side * spread); },
            Flat(Tint(c, 0.3), 2, 2));
      }
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x, y + 2, 8); }, Flat(Tint(c, 0.15), 1, 1));
    }
  } else if (round == 2) {  // a gem star over the bridge
    Shape(
        cr, [&](cairo_t* k) { Star(k, kCX, y0 + 2, 20, 9, 5); }, Flat(pal::kGold, 2, 2));
    Sparkle(cr, kCX + 26, y0 - 8, 6);
  }
  for (int k = 0; k < 3; ++k) Sparkle(cr, kCX - 96 + k * 12, y + 18 - k * 6, 4);
}

// Draws a band over the head and one ornament. The remainder by 3 picks both, so each colour
// always has the same ornament: pink with the bow, lilac with the flower, gold with the gem. The
// number must not be negative.
void Headband(cairo_t* cr, int i) {
  const std::array<std::uint32_t, 3> colours = {0xF06FA8, 0xB58CF0, 0xF7C948};
  const Rgb c = Hex(colours[static_cast<std::size_t>(i % 3)]);
  const double cx = kCX, cy = 318, rx = 146, ry = 122;
  const double pi = kPi;
  auto arc = [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_save(k);
    cairo_translate(k, cx, cy);
    cairo_scale(k, rx, ry);
    // A unit circle stretched to 146 by 122. With y pointing down, 198 to 342 degrees passes over
    // the top of the head, at 318 - 122 = 196. The scale is undone before any stroke, because a
    // scaled pen would make the band thicker at the sides than on top.
    cairo_arc(k, 0, 0, 1, pi * 1.1, pi * 1.9);
    cairo_restore(k);
  };
  // The wide dark stroke goes first and the coloured one over it, leaving a 3 wide edge on each
  // side, (17 - 11) / 2.
  Line(cr, arc, pal::kOutline, 17);
  Line(cr, arc, c, 11);
  Line(
      cr,
      [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_save(k);
        cairo_translate(k, cx, cy);
        cairo_scale(k, rx, ry);
        cairo_arc(k, 0, 0, 1, pi * 1.25, pi * 1.45);
        cairo_restore(k);
      },
      WithAlpha(pal::kWhite, 0.7), 3);
  // Lies close to the band's centre line, right of the top. It is a fixed point, not worked out
  // from the ellipse, so it must be moved by hand if cy, rx or ry change.
  const Pt knot = {cx + 96, 222};
  switch (i % 3) {
    case 0:  // a bow
      for (int s = -1; s <= 1; s += 2) {
        Shape(
            cr,
            [&](cairo_t* k) {
              Blob(k, {{knot.x, knot.y},
                       {knot.x + s * 30, knot.y - 22},
                       {knot.x + s * 36, knot.y + 4},
                       {knot.x + s * 26, knot.y + 18}});
            },
            Flat(c, 3, 3));
      }
      Shape(
          cr, [&](cairo_t* k) { Circle(k, knot.x, knot.y, 9); }, Flat(Shade(c, 0.1), 2, 2));
      break;
    case 1:  // a flower
      for (int k2 = 0; k2 < 5; ++k2) {
        // Subtracting a quarter turn points the first petal straight up, so the flower stands
        // upright.
        const double a = k2 * 2 * pi / 5 - pi / 2;
        Shape(
            cr,
            [&](cairo_t* k) {
              Circle(k, knot.x + std::cos(a) * 14, knot.y + std::sin(a) * 14, 11);
            },
            Flat(Tint(c, 0.25), 3, 3));
      }
      Shape(
          cr, [&](cairo_t* k) { Circle(k, knot.x, knot.y, 8); }, Flat(pal::kGold, 2, 2));
      break;
    default:  // a gem
      // The star sits at the top of the band, where 196 equals cy - ry, while the oval gem takes
      // the knot position beside it.
      Shape(
          cr, [&](cairo_t* k) { Star(k, cx, 196, 20, 9, 5); }, Flat(pal::kGold, 3, 3));
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, knot.x, knot.y, 11, 14); }, Flat(Hex(0x7CC3F5), 3, 3));
      Gloss(cr, knot.x - 3, knot.y - 5, 3, 4);
      break;
  }
}

}  // namespace artgen::princess

// The twenty-five bags: purses, pouches and little character bags, each on its strap.
#include <array>
#include <cmath>
#include <numbers>

#include "bag_designs.hpp"

namespace artgen::wear {

namespace {

constexpr double kPi = std::numbers::pi;

// The bag hangs below the left hand (which rests at about (466, 680)).
constexpr Pt kBag = {440, 734};
// The strap is one straight line from here to kRing, 84 units across and 232 down, about 247 long.
// Strap positions are fractions of that line, so moving either end shifts the chest strap, the hip
// strap and the picture together.
constexpr Pt kShoulder = {334, 472};
// This is both the ring's centre and the strap's end. It is a fixed point, not derived from kBag,
// so moving the bag alone pulls the two apart. At present it lies 37 units from the bag's centre,
// just clear of the round bag's radius of 31.
constexpr Pt kRing = {418, 704};
constexpr double kBeltEnd = 0.74;    // the chest strap reaches this far down the strap
// Must stay below kBeltEnd, or a gap opens between the two pieces. From 0.62 to 0.74 they share
// about 30 units of strap.
constexpr double kLowerFrom = 0.62;  // the hip strap starts here (they overlap at the waist)

// Straight interpolation with no clamping: 0 gives the shoulder, 1 the ring, and 0.5 gives (376,
// 588). Values outside that range run on past the ends.
Pt OnStrap(double t) {
  return {kShoulder.x + (kRing.x - kShoulder.x) * t, kShoulder.y + (kRing.y - kShoulder.y) * t};
}

// Each enumerator has its own case in DrawBag and its own row in kTable. A new one needs both, and
// a kind without a case would draw nothing but the closing sparkle.
enum class Kind {
  kHeart,
  kRound,
  kStar,
  kFlower,
  kSatchel,
  kCrown,
  kBunny,
  kShell,
  kStrawberry,
  kClutch,
  kBasket,
  kMoon,
  kKitty,
  kWingedHeart,
  kPouch,
  kQuilted,
  kRainbow,
  kButterfly,
  kCloud,
  kBow,
  kIceCream,
  kCherry,
  kDiamond,
  kLadybug,
  kPearl,
};
enum class Strap { kRibbon, kChain, kPearls };

// What main and second colour depends on the kind: for the ice cream main is the outer scoops and
// second the cone, while for the pearl bag second fills the body. A ribbon strap also takes its
// colour from main, so recolouring a bag recolours its ribbon.
struct BagDesign {
  const char* label;
  Kind kind;
  Rgb main, second;
  Strap strap;
};

// The row order is the public numbering, since Design turns n into an index here. Inserting a row
// in the middle renumbers the bags after it. The array's size comes from kBags: too many rows will
// not compile, but too few would leave entries with a null label.
const std::array<BagDesign, kBags> kTable = {{
    {"heart purse", Kind::kHeart, Hex(0xF48FB8), Hex(0xFFD6E8), Strap::kChain},
    {"round bow bag", Kind::kRound, Hex(0xC9A8F5), Hex(0xF48FB8), Strap::kRibbon},
    {"star bag", Kind::kStar, Hex(0xF7CF5A), Hex(0xFFF0A0), Strap::kChain},
    {"flower bag", Kind::kFlower, Hex(0xF9B9D6), Hex(0xF7CF5A), Strap::kRibbon},
    {"satchel", Kind::kSatchel, Hex(0xE0A77A), Hex(0xF7CF5A), Strap::kRibbon},
    {"crown purse", Kind::kCrown, Hex(0xF7CF5A), Hex(0xF48FB8), Strap::kChain},
    {"bunny bag", Kind::kBunny, Hex(0xFFFDFB), Hex(0xF9B9D6), Strap::kRibbon},
    {"shell bag", Kind::kShell, Hex(0xFFC7D8), Hex(0xFFFDFB), Strap::kPearls},
    {"strawberry", Kind::kStrawberry, Hex(0xE25A5A), Hex(0x8CD49A), Strap::kRibbon},
    {"silver clutch", Kind::kClutch, Hex(0xDDE3EE), Hex(0x9FD8F5), Strap::kChain},
    {"flower basket", Kind::kBasket, Hex(0xE8BE84), Hex(0xF48FB8), Strap::kRibbon},
    {"moon bag", Kind::kMoon, Hex(0xB9C6F2), Hex(0xF7D774), Strap::kChain},
    {"kitty bag", Kind::kKitty, Hex(0xCDB2F6), Hex(0xF9B9D6), Strap::kRibbon},
    {"winged heart", Kind::kWingedHeart, Hex(0xE86A9A), Hex(0xFFFDFB), Strap::kChain},
    {"mint pouch", Kind::kPouch, Hex(0x9FE3CB), Hex(0xF48FB8), Strap::kRibbon},
    {"quilted bag", Kind::kQuilted, Hex(0xF6A5C8), Hex(0xF7CF5A), Strap::kChain},
    {"rainbow bag", Kind::kRainbow, Hex(0xFFFDFB), Hex(0xA9D6F7), Strap::kRibbon},
    {"butterfly bag", Kind::kButterfly, Hex(0x9ED0F5), Hex(0xF9B9D6), Strap::kPearls},
    {"cloud bag", Kind::kCloud, Hex(0xEAF4FF), Hex(0xA9D6F7), Strap::kRibbon},
    {"bow bag", Kind::kBow, Hex(0xE25A5A), Hex(0xF7CF5A), Strap::kChain},
    {"ice cream", Kind::kIceCream, Hex(0xF9B9D6), Hex(0xE8BE84), Strap::kRibbon},
    {"cherries", Kind::kCherry, Hex(0xD9463F), Hex(0x8CD49A), Strap::kRibbon},
    {"gem bag", Kind::kDiamond, Hex(0x9FD8F5), Hex(0xEAF8FF), Strap::kChain},
    {"ladybug", Kind::kLadybug, Hex(0xE25A5A), Hex(0x5A3350), Strap::kRibbon},
    {"pearl bag", Kind::kPearl, Hex(0xFFF8F2), Hex(0xF9C5DA), Strap::kPearls},
}};

// Numbers start at 1: bag 1 is row 0, bag 25 is row 24, and 26 wraps round to row 0. The reference
// points into the constant table, so it stays valid for the whole run.
const BagDesign& Design(int n) {
  return kTable[static_cast<std::size_t>(n - 1) % kTable.size()];
}

// Draws the strap between two fractions of its length, so one design can be painted as separate
// pieces. Chains and pearls divide by the number of gaps, so the piece must be at least 9 units
// long, about 0.037 of the strap.
void StrapPiece(cairo_t* cr, const BagDesign& d, double from, double to) {
  const Pt a = OnStrap(from), b = OnStrap(to);
  switch (d.strap) {
    case Strap::kRibbon:
      // The same line is drawn twice, wide in the outline colour and then 9 wide in the ribbon
      // colour. The extra 2 * kLine leaves an edge of kLine on either side, so the order matters.
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {a, b});
          },
          pal::kOutline, 9 + 2 * pal::kLine);
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {a, b});
          },
          Shade(d.main, 0.1), 9);
      break;
    case Strap::kChain:
    case Strap::kPearls: {
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      // Rounding down and then spreading the links over n gaps puts one exactly on both ends, with
      // a spacing of 9 or a little more. The chest piece is about 183 long, which gives 20 gaps of
      // 9.1 and so 21 links.
      const int n = static_cast<int>(len / 9);
      for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const Pt p = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        if (d.strap == Strap::kPearls) {
          Pearl(cr, p.x, p.y, 4.6);
        } else {
          Look look = Flat(pal::kGold, 1, 1);
          look.lineWidth = 2;
          Shape(
              cr,
              [&](cairo_t* k) {
                // Links follow the strap's direction, with odd ones turned a further 0.5 radians,
                // about 29 degrees. They are 12 long on a spacing near 9, so neighbours overlap
                // like a real chain.
                Ellipse(k, p.x, p.y, 6, 3.6, std::atan2(b.y - a.y, b.x - a.x) + (i % 2) * 0.5);
              },
              look);
        }
      }
      break;
    }
  }
}

// The shared look for the large parts of a bag. Smaller parts call Flat themselves with lower
// numbers, so a change here alters the bodies and leaves the trimmings alone.
Look Body(Rgb c) {
  return Flat(c, 5, 4);
}

void Clasp(cairo_t* cr, double x, double y) {
  Look look = Flat(pal::kGold, 1.5, 1.5);
  look.lineWidth = 2.5;
  Shape(
      cr, [&](cairo_t* k) { Circle(k, x, y, 5); }, look);
  Gloss(cr, x - 1.5, y - 1.5, 1.8, 1.2);
}

// Sits at the strap's end and has to be drawn after the strap piece, so that it covers the last
// link or the ribbon's cut end.
void Ring(cairo_t* cr) {
  Look look = Flat(pal::kGold, 1, 1);
  look.lineWidth = 2.5;
  Shape(
      cr,
      [&](cairo_t* k) {
        Circle(k, kRing.x, kRing.y, 6);
        Circle(k, kRing.x, kRing.y, 2.5);
      },
      look);
}

// This name hides artgen::Heart inside the namespace. Code here that only wants the path must
// write artgen::Heart in full, as the bunny and kitty noses do, or the call finds this version and
// fails to compile.
void Heart(cairo_t* cr, double x, double y, double size, Rgb c) {
  Shape(
      cr, [&](cairo_t* k) { artgen::Heart(k, x, y, size); }, Body(c));
}

// Coordinates are offsets from the bag's centre, with y growing downwards. Within a case the parts
// go from back to front, so reordering calls changes what hides what. The path lambdas capture
// locals and loop variables by reference, so they must be run before the enclosing step ends.
void DrawBag(cairo_t* cr, const BagDesign& d) {
  const double x = kBag.x, y = kBag.y;
  switch (d.kind) {
    case Kind::kHeart:
      Heart(cr, x, y + 2, 74, d.main);
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{x - 22, y - 14}, {x, y - 6}, {x + 22, y - 14}});
          },
          Shade(d.main, 0.2), 2.5);
      Clasp(cr, x, y - 6);
      Gloss(cr, x - 20, y - 16, 7, 4);
      break;
    case Kind::kRound:
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x, y, 31); }, Body(d.main));
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x, y, 20); }, Flat(Tint(d.main, 0.35), 3, 3));
      Bow(cr, x, y - 24, 34, d.second, 0.6);
      Gloss(cr, x - 16, y - 12, 6, 3.5);
      break;
    case Kind::kStar:
      Shape(
          cr, [&](cairo_t* k) { Star(k, x, y + 2, 38, 19, 5); }, Body(d.main));
      Shape(
          cr, [&](cairo_t* k) { Star(k, x, y + 4, 18, 9, 5); }, Flat(d.second, 2, 2));
      Gloss(cr, x - 10, y - 12, 5, 3);
      break;
    case Kind::kFlower:
      // Six petals 60 degrees apart. Their centres are 18 out but their radius is 17, which leaves
      // a small hole in the middle, so the centre disc has to come last to cover it.
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        Shape(
            cr, [&](cairo_t* k) { Circle(k, x + std::cos(a) * 18, y + std::sin(a) * 18, 17); },
            Body(d.main));
      }
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x, y, 15); }, Flat(d.second, 3, 3));
      Gloss(cr, x - 5, y - 5, 4, 2.5);
      break;
    case Kind::kSatchel:
      Shape(
          cr, [&](cairo_t* k) { RoundedRect(k, x - 32, y - 24, 64, 50, 10); }, Body(d.main));
      // The flap is a unit wider than the body on each side, and its top arches to about y - 27,
      // above the body's edge at y - 24, so the body never shows round it. Its lower edge dips to
      // about y + 6, and the clasp straddles that.
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, x - 33, y - 20);
            cairo_curve_to(k, x - 33, y - 30, x + 33, y - 30, x + 33, y - 20);
            cairo_line_to(k, x + 30, y + 2);
            cairo_curve_to(k, x + 10, y + 8, x - 10, y + 8, x - 30, y + 2);
            cairo_close_path(k);
          },
          Flat(Shade(d.main, 0.08), 3, 3));
      Shape(
          cr, [&](cairo_t* k) { RoundedRect(k, x - 6, y - 2, 12, 14, 3); }, Flat(d.second, 1, 1));
      break;
    case Kind::kCrown:
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, x - 32, y + 24);
            cairo_line_to(k, x - 34, y - 16);
            cairo_line_to(k, x - 18, y);
            cairo_line_to(k, x, y - 26);
            cairo_line_to(k, x + 18, y);
            cairo_line_to(k, x + 34, y - 16);
            cairo_line_to(k, x + 32, y + 24);
            cairo_close_path(k);
          },
          Body(d.main));
      for (int i = -1; i <= 1; ++i)
        Gem(cr, x + i * 18, y + 12, 6, i == 0 ? d.second : Hex(0x9FD8F5));
      Pearl(cr, x, y - 28, 4);
      Pearl(cr, x - 34, y - 18, 3.5);
      Pearl(cr, x + 34, y - 18, 3.5);
      break;
    case Kind::kBunny:
      // The s loop draws mirrored pairs, with s flipping both the offset and the tilt. The ears
      // reach down to about y - 14 while the head starts at y - 26, so the head must follow to
      // hide their lower ends.
      for (int s = -1; s <= 1; s += 2) {
        Shape(
            cr, [&](cairo_t* k) { Ellipse(k, x + s * 14, y - 36, 9, 22, s * 0.15); }, Body(d.main));
        Shape(
            cr, [&](cairo_t* k) { Ellipse(k, x + s * 14, y - 34, 4.5, 14, s * 0.15); },
            Flat(d.second, 1, 1));
      }
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, x, y + 2, 32, 28); }, Body(d.main));
      for (int s = -1; s <= 1; s += 2) {
        // Filling directly uses whatever path the context holds, so any leftover is dropped first.
        // Otherwise it would be filled along with the eye.
        cairo_new_path(cr);
        Circle(cr, x + s * 11, y - 2, 3.5);
        SetColour(cr, pal::kOutline);
        cairo_fill(cr);
        cairo_new_path(cr);
        Circle(cr, x + s * 18, y + 8, 5);
        SetColour(cr, WithAlpha(d.second, 0.8));
        cairo_fill(cr);
      }
      Shape(
          cr, [&](cairo_t* k) { artgen::Heart(k, x, y + 6, 8); }, Flat(d.second, 1, 1));
      break;
    case Kind::kShell:
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, x, y + 26);
            // Walks the upper rim from left to right in six 30 degree scallops. Their ends lie 38
            // from the centre at y + 8, and the control point halfway along at 44 pushes the edge
            // outwards. The first curve also climbs the left side from the hinge, and closing the
            // path draws the right side.
            for (int i = 0; i <= 6; ++i) {
              const double a = kPi + i * kPi / 6;
              const double a2 = kPi + (i + 0.5) * kPi / 6;
              if (i < 6) {
                cairo_curve_to(k, x + std::cos(a) * 38, y + 8 + std::sin(a) * 38,
                               x + std::cos(a2) * 44, y + 8 + std::sin(a2) * 44,
                               x + std::cos(a + kPi / 6) * 38, y + 8 + std::sin(a + kPi / 6) * 38);
              }
            }
            cairo_close_path(k);
          },
          Body(d.main));
      // Ribs follow the five inner joints between scallops and stop at 32, short of the rim at 38.
      // They all start at the hinge, where the pearl drawn next covers the meeting point.
      for (int i = 1; i < 6; ++i) {
        const double a = kPi + i * kPi / 6;
        Line(
            cr,
            [&](cairo_t* k) {
              Curve(k, {{x, y + 22}, {x + std::cos(a) * 32, y + 8 + std::sin(a) * 32}});
            },
            Shade(d.main, 0.18), 2);
      }
      Pearl(cr, x, y + 22, 6);
      break;
    case Kind::kStrawberry:
      Shape(
          cr,
          [&](cairo_t* k) {
            Blob(k,
                 {{x - 30, y - 14},
                  {x, y - 20},
                  {x + 30, y - 14},
                  {x + 22, y + 14},
                  {x, y + 32},
                  {x - 22, y + 14}},
                 0.9);
          },
          Body(d.main));
      for (int i = 0; i < 9; ++i) {
        // Column is i % 3 and row is i / 3, with the middle row shifted by 8 to stagger the seeds.
        // Seed 4 is column 1 of row 1, so it lands at x + 8, y + 5.
        const double sx = x - 16 + (i % 3) * 16 + ((i / 3) % 2) * 8, sy = y - 6 + (i / 3) * 11;
        cairo_new_path(cr);
        Ellipse(cr, sx, sy, 2, 3);
        SetColour(cr, Hex(0xFFF0A0));
        cairo_fill(cr);
      }
      Shape(
          cr, [&](cairo_t* k) { Star(k, x, y - 20, 20, 9, 5, kPi / 5); }, Flat(d.second, 2, 2));
      break;
    case Kind::kClutch:
      Shape(
          cr, [&](cairo_t* k) { RoundedRect(k, x - 36, y - 18, 72, 40, 12); }, Body(d.main));
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{x - 34, y - 4}, {x, y + 8}, {x + 34, y - 4}});
          },
          Shade(d.main, 0.2), 2.5);
      Gem(cr, x, y + 6, 8, d.second);
      Gloss(cr, x - 20, y - 10, 8, 3);
      break;
    case Kind::kBasket:
      // The flowers come before the basket so that its front, whose rim is at y - 12, hides their
      // lower halves. The middle one stands 6 higher.
      for (int i = 0; i < 3; ++i)
        Flower(cr, x - 18 + i * 18, y - 16 - (i == 1 ? 6 : 0), 11,
               i == 1 ? Hex(0xFFFDFB) : d.second);
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, x - 34, y - 12);
            cairo_line_to(k, x + 34, y - 12);
            cairo_curve_to(k, x + 32, y + 14, x + 24, y + 26, x, y + 26);
            cairo_curve_to(k, x - 24, y + 26, x - 32, y + 14, x - 34, y - 12);
            cairo_close_path(k);
          },
          Body(d.main));
      for (int i = 0; i < 3; ++i) {
        Line(
            cr,
            [&](cairo_t* k) {
              // Each weave line is 9 lower and 2 shorter at both ends than the one above,
              // following the basket's taper: the half widths are 30, 28 and 26.
              Curve(k, {{x - 30 + i * 2, y - 2 + i * 9},
                        {x, y + 2 + i * 9},
                        {x + 30 - i * 2, y - 2 + i * 9}});
            },
            Shade(d.main, 0.22), 2);
      }
      break;
    case Kind::kMoon:
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_new_sub_path(k);
            // The outer arc runs clockwise on screen round the bottom, and the second arc comes
            // back the other way along a smaller circle set up and to the right. Opposite
            // directions are what leave a crescent instead of two joined discs.
            cairo_arc(k, x, y, 32, -kPi * 0.35, kPi * 1.35);
            cairo_arc_negative(k, x + 14, y - 10, 24, kPi * 1.1, -kPi * 0.1);
            cairo_close_path(k);
          },
          Body(d.main));
      for (int i = 0; i < 3; ++i) {
        Look look = Flat(d.second, 1, 1);
        look.lineWidth = 2;
        Shape(
            cr,
            [&](cairo_t* k) {
              Star(k, x + 12 + i * 9, y - 2 + i * 10 - (i == 1 ? 16 : 0), 6, 2.8, 5);
            },
            look);
      }
      break;
    case Kind::kKitty:
      // The ears go first so that the face covers their bases. The bow is drawn last of all,
      // because it sits over the ear on the right.
      for (int s = -1; s <= 1; s += 2) {
        Shape(
            cr,
            [&](cairo_t* k) {
              Blob(k, {{x + s * 28, y - 10}, {x + s * 26, y - 40}, {x + s * 8, y - 22}}, 0.5);
            },
            Body(d.main));
      }
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, x, y, 33, 27); }, Body(d.main));
      for (int s = -1; s <= 1; s += 2) {
        Line(
            cr,
            [&](cairo_t* k) {
              Curve(k, {{x + s * 15, y - 2}, {x + s * 10, y - 5}, {x + s * 5, y - 2}});
            },
            pal::kOutline, 2.5);
        Line(
            cr,
            [&](cairo_t* k) {
              cairo_move_to(k, x + s * 20, y + 6);
              cairo_line_to(k, x + s * 34, y + 3);
              cairo_move_to(k, x + s * 20, y + 10);
              cairo_line_to(k, x + s * 34, y + 12);
            },
            Shade(d.main, 0.35), 1.8);
      }
      Shape(
          cr, [&](cairo_t* k) { artgen::Heart(k, x, y + 6, 8); }, Flat(d.second, 1, 1));
      Bow(cr, x + 18, y - 22, 22, d.second, 0);
      break;
    case Kind::kWingedHeart:
      // Both wings are drawn before the heart, which then covers their inner ends.
      for (int s = -1; s <= 1; s += 2) {
        Shape(
            cr,
            [&](cairo_t* k) {
              Blob(k,
                   {{x + s * 18, y - 6},
                    {x + s * 40, y - 26},
                    {x + s * 50, y - 20},
                    {x + s * 44, y - 6},
                    {x + s * 48, y + 2},
                    {x + s * 30, y + 6}},
                   0.7);
            },
            Flat(d.second, 2, 2));
      }
      Heart(cr, x, y + 4, 58, d.main);
      Gloss(cr, x - 15, y - 8, 6, 3.5);
      break;
    case Kind::kPouch:
      Shape(
          cr,
          [&](cairo_t* k) {
            Blob(k,
                 {{x - 16, y - 20},
                  {x + 16, y - 20},
                  {x + 32, y + 6},
                  {x + 20, y + 28},
                  {x - 20, y + 28},
                  {x - 32, y + 6}},
                 0.9);
          },
          Body(d.main));
      // The ruffle overlaps the top of the body, from y - 30 to y - 16 against a body that starts
      // near y - 20. The bow at y - 18 then hides the join.
      Shape(
          cr,
          [&](cairo_t* k) {
            Blob(k,
                 {{x - 20, y - 30},
                  {x, y - 22},
                  {x + 20, y - 30},
                  {x + 14, y - 16},
                  {x - 14, y - 16}},
                 0.8);
          },
          Flat(Tint(d.main, 0.3), 2, 2));
      Bow(cr, x, y - 18, 26, d.second, 0.8);
      break;
    case Kind::kQuilted:
      Shape(
          cr, [&](cairo_t* k) { RoundedRect(k, x - 32, y - 22, 64, 48, 12); }, Body(d.main));
      // The quilting lines deliberately run past the bag and are cut to its rounded outline. A
      // clip can only be narrowed, so save and restore are the way to remove it again.
      cairo_save(cr);
      cairo_new_path(cr);
      RoundedRect(cr, x - 32, y - 22, 64, 48, 12);
      cairo_clip(cr);
      // Nine pairs of crossing diagonals, 14 apart. The run from -4 to 4 is wide enough for both
      // directions to reach the corners of the 64 wide body.
      for (int i = -4; i <= 4; ++i) {
        Line(
            cr,
            [&](cairo_t* k) {
              cairo_move_to(k, x + i * 14 - 30, y - 26);
              cairo_line_to(k, x + i * 14 + 30, y + 30);
              cairo_move_to(k, x + i * 14 + 30, y - 26);
              cairo_line_to(k, x + i * 14 - 30, y + 30);
            },
            Shade(d.main, 0.16), 2);
      }
      cairo_restore(cr);
      // The outline is drawn again because the quilting was painted over it. This must wait until
      // the clip is gone, or the outer half of the line would be cut away.
      Line(
          cr, [&](cairo_t* k) { RoundedRect(k, x - 32, y - 22, 64, 48, 12); }, pal::kOutline,
          pal::kLine);
      Clasp(cr, x, y - 8);
      break;
    // The braces give the colour array its own scope. Without them the later case labels would
    // jump past its initialisation, which C++ rejects.
    case Kind::kRainbow: {
      const Rgb bands[4] = {Hex(0xF48FB8), Hex(0xFFE680), Hex(0x92DEC4), Hex(0xA9D6F7)};
      for (int i = 0; i < 4; ++i) {
        // Half discs of radius 36, 28, 20 and 12 are stacked from large to small, so 8 units of
        // each outer one stay visible as a band. Drawn the other way round, only the largest would
        // show.
        const double r = 36 - i * 8;
        Shape(
            cr,
            [&](cairo_t* k) {
              cairo_new_sub_path(k);
              cairo_arc(k, x, y + 20, r, kPi, 2 * kPi);
              cairo_close_path(k);
            },
            Flat(bands[i], 2, 2));
      }
      for (int s = -1; s <= 1; s += 2) {
        for (int j = 0; j < 3; ++j) {
          // Three puffs on either side, 26, 17 and 8 from the centre, cover the flat lower ends of
          // the bands. The middle one of each three is raised by 3.
          Shape(
              cr,
              [&](cairo_t* k) { Circle(k, x + s * (26 - j * 9), y + 22 - (j == 1 ? 3 : 0), 9); },
              Flat(d.main, 2, 2));
        }
      }
      break;
    }
    case Kind::kButterfly:
      for (int s = -1; s <= 1; s += 2) {
        Shape(
            cr, [&](cairo_t* k) { Ellipse(k, x + s * 18, y - 8, 20, 17, s * 0.5); }, Body(d.main));
        Shape(
            cr, [&](cairo_t* k) { Ellipse(k, x + s * 14, y + 16, 14, 12, -s * 0.4); },
            Body(d.second));
        Shape(
            cr, [&](cairo_t* k) { Circle(k, x + s * 19, y - 8, 6); }, Flat(d.second, 1, 1));
      }
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, x, y + 2, 6, 24); }, Flat(Hex(0x8A5A9E), 2, 2));
      break;
    case Kind::kCloud:
      for (const auto& [cx, cy, r] : std::array<std::array<double, 3>, 5>{{{x - 22, y + 6, 16},
                                                                           {x - 8, y - 10, 20},
                                                                           {x + 14, y - 8, 18},
                                                                           {x + 26, y + 8, 14},
                                                                           {x, y + 10, 20}}}) {
        // The bindings are copied into named captures, because some compilers refuse to capture
        // structured bindings directly.
        Shape(
            cr, [&, cx = cx, cy = cy, r = r](cairo_t* k) { Circle(k, cx, cy, r); }, Body(d.main));
      }
      cairo_new_path(cr);
      Circle(cr, x - 8, y + 4, 2.8);
      Circle(cr, x + 8, y + 4, 2.8);
      SetColour(cr, pal::kOutline);
      cairo_fill(cr);
      cairo_new_path(cr);
      Circle(cr, x - 16, y + 11, 4);
      Circle(cr, x + 16, y + 11, 4);
      SetColour(cr, WithAlpha(Hex(0xF7B7C0), 0.8));
      cairo_fill(cr);
      break;
    case Kind::kBow:
      Bow(cr, x, y, 84, d.main, 0.9);
      Gem(cr, x, y, 6, d.second);
      break;
    case Kind::kIceCream:
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, x - 24, y);
            cairo_line_to(k, x + 24, y);
            cairo_line_to(k, x, y + 36);
            cairo_close_path(k);
          },
          Body(d.second));
      for (int i = 0; i < 3; ++i) {
        // The scoops cover the cone's open top. The middle one sits 14 higher, at y - 18, and its
        // place in the loop puts it over the left scoop and under the right one.
        Shape(
            cr, [&](cairo_t* k) { Circle(k, x - 16 + i * 16, y - 4 - (i == 1 ? 14 : 0), 15); },
            Body(i == 1 ? Hex(0xFFF2DC) : d.main));
      }
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x + 2, y - 32, 6); }, Flat(Hex(0xE25A5A), 1, 1));
      break;
    case Kind::kCherry:
      // Both stems end at x + 6, y - 34, where the leaf hides the join. Their lower ends lie
      // inside the cherries, which therefore have to be drawn afterwards.
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{x - 14, y}, {x - 4, y - 26}, {x + 6, y - 34}});
          },
          Shade(d.second, 0.3), 4);
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{x + 18, y + 2}, {x + 10, y - 20}, {x + 6, y - 34}});
          },
          Shade(d.second, 0.3), 4);
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, x + 16, y - 36, 12, 6, -0.4); }, Flat(d.second, 2, 2));
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x - 14, y + 10, 20); }, Body(d.main));
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x + 18, y + 12, 18); }, Body(d.main));
      Gloss(cr, x - 20, y + 2, 5, 3);
      Gloss(cr, x + 12, y + 5, 4.5, 2.8);
      break;
    case Kind::kDiamond:
      Gem(cr, x, y, 34, d.main);
      break;
    case Kind::kLadybug:
      // The head is drawn first so that the body overlaps its lower part and only the top shows.
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x, y - 24, 12); }, Body(d.second));
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, x, y + 4, 32, 28); }, Body(d.main));
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{x, y - 22}, {x, y + 30}});
          },
          pal::kOutline, 2.5);
      for (const auto& [sx, sy, r] : std::array<std::array<double, 3>, 5>{{{x - 16, y - 6, 6},
                                                                           {x + 16, y - 6, 6},
                                                                           {x - 18, y + 14, 5},
                                                                           {x + 18, y + 14, 5},
                                                                           {x, y + 6, 0}}}) {
        if (r <= 0) continue;
        cairo_new_path(cr);
        Circle(cr, sx, sy, r);
        SetColour(cr, d.second);
        cairo_fill(cr);
      }
      Gloss(cr, x - 14, y - 12, 5, 3);
      break;
    case Kind::kPearl:
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, x, y + 4, 34, 26); }, Body(d.second));
      for (int row = 0; row < 3; ++row) {
        // Rows hold 5, 4 and 5 pearls. The shorter row is shifted by 5.5, half the spacing of 11,
        // so its pearls sit between those above and below.
        for (int i = 0; i < 5 - row % 2; ++i) {
          Pearl(cr, x - 22 + i * 11 + (row % 2) * 5.5, y - 8 + row * 12, 5);
        }
      }
      break;
  }
  // Every case ends in a break, so all the designs get this sparkle, on top of everything else.
  Sparkle(cr, x + 26, y - 24, 5);
}

}  // namespace

// Returns a string literal from the table, so the caller must not free it.
const char* BagLabel(int n) {
  return Design(n).label;
}

// Strap, ring, bag is a fixed order: the ring covers the strap's end and the bag may overlap both.
// Together with BagStrap this makes the full strap, joined in the stretch where the two overlap.
void BagBody(cairo_t* cr, int n) {
  const BagDesign& d = Design(n);
  StrapPiece(cr, d, kLowerFrom, 1.0);
  Ring(cr);
  DrawBag(cr, d);
}

// The bag by itself, with just a stub of strap about 35 units long. It keeps the same coordinates
// as BagBody, so a caller wanting it elsewhere has to move or scale the context.
void BagPicture(cairo_t* cr, int n) {
  const BagDesign& d = Design(n);
  StrapPiece(cr, d, 0.86, 1.0);
  Ring(cr);
  DrawBag(cr, d);
}

// The upper piece only, with no ring or bag. It is separate from BagBody so that something else
// can be painted between the two.
void BagStrap(cairo_t* cr, int n) {
  StrapPiece(cr, Design(n), 0, kBeltEnd);
}

}  // namespace artgen::wear

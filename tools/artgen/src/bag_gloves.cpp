// The twenty-five pairs of gloves: wrist, half and opera length, some without fingers, with lace,
// ruffles, fur, bows, pearls and gems. The hand piece covers the resting mitten and thumb of the
// hand skeleton; the arm piece follows the forearm.
#include <array>
#include <cmath>
#include <numbers>

#include "bag_designs.hpp"
#include "rig.hpp"

namespace artgen::wear {

namespace {

// Draws one glove at a time as two separate pieces in canvas coordinates, a sleeve along the
// forearm and a hand piece below the wrist, both read from the same row of a design table. The row
// decides cloth, length and trim, while ArmOf supplies the joints and a sign that mirrors the
// shapes between the hands. Each piece lays down its cloth first, then any cuff (Band) and single
// ornament (Charm), then a highlight. Wrist gloves have no sleeve, so their cuff and ornament sit
// on the hand piece.
constexpr double kPi = std::numbers::pi;

enum class Length { kWrist, kHalf, kOpera };  // opera: most of the forearm
// Band draws lace, ruffle, fur, pearls and the gold cuff as the cuff itself. The other values get
// a plain cuff there, and all of those but kNone also get an ornament from Charm. A new value
// needs a case in one of the two, or it shows as a plain cuff.
enum class Trim {
  kNone,
  kLace,
  kRuffle,
  kFur,
  kBow,
  kPearls,
  kGem,
  kGoldCuff,
  kHeart,
  kStar,
  kFlower,
  kRose,
  kWings
};

// The last three fields have defaults, so a row may stop after deco. Setting sheer means writing
// out the pattern and fingerless before it.
struct GloveDesign {
  const char* label;
  Length length;
  Rgb main, trim;
  Trim deco;
  Pattern pattern = Pattern::kNone;
  bool fingerless = false;
  bool sheer = false;
};

constexpr Rgb kSnow = Hex(0xFFFDFB);

// Row order is the numbering: row 0 is glove 1, skin "glove1" and card NewImage/Glove/0. Moving a
// row changes what an existing number shows.
const std::array<GloveDesign, kGloves> kTable = {{
    {"white lace", Length::kWrist, kSnow, kSnow, Trim::kLace},
    {"pink opera", Length::kOpera, Hex(0xF6A5C8), Hex(0xF48FB8), Trim::kBow, Pattern::kHearts},
    {"lilac bows", Length::kHalf, Hex(0xC9A8F5), Hex(0xF48FB8), Trim::kBow},
    {"pink lace mitts", Length::kWrist, Hex(0xF9C5DA), kSnow, Trim::kLace, Pattern::kLace, true},
    {"golden gems", Length::kHalf, Hex(0xF7D774), Hex(0x9FD8F5), Trim::kGem, Pattern::kDiamonds},
    {"mint ruffles", Length::kWrist, Hex(0x9FE3CB), kSnow, Trim::kRuffle},
    {"sky pearls", Length::kWrist, Hex(0xA9D6F7), kSnow, Trim::kPearls},
    {"white opera", Length::kOpera, kSnow, Hex(0xF7D774), Trim::kPearls, Pattern::kStars},
    {"snow mittens", Length::kWrist, Hex(0xF48FB8), kSnow, Trim::kFur},
    {"star mitts", Length::kHalf, Hex(0x9B6BD8), Hex(0xF7D774), Trim::kStar, Pattern::kNone, true},
    {"peach flowers", Length::kWrist, Hex(0xFFC7A6), kSnow, Trim::kFlower},
    {"silver shine", Length::kHalf, Hex(0xB9C3D6), Hex(0x9FD8F5), Trim::kGoldCuff, Pattern::kNone,
     true},
    {"night lace", Length::kOpera, Hex(0x6F7FD0), kSnow, Trim::kLace, Pattern::kLace},
    {"rose hearts", Length::kHalf, Hex(0xE86A9A), Hex(0xFFD6E8), Trim::kHeart, Pattern::kGingham},
    {"lemon dots", Length::kWrist, Hex(0xFFF0A0), Hex(0xF9A65A), Trim::kBow, Pattern::kDots},
    {"ruffle opera", Length::kOpera, kSnow, Hex(0xF9C5DA), Trim::kRuffle, Pattern::kFlowers},
    {"rainbow stripes", Length::kHalf, Hex(0xA9D6F7), Hex(0xF48FB8), Trim::kNone,
     Pattern::kStripes},
    {"coral bows", Length::kWrist, Hex(0xF7897E), kSnow, Trim::kBow},
    {"lavender mitts", Length::kHalf, Hex(0xE3D4FB), kSnow, Trim::kLace, Pattern::kLace, true},
    {"aqua sparkle", Length::kHalf, Hex(0x86E0EA), kSnow, Trim::kStar, Pattern::kSparkles},
    {"strawberry", Length::kWrist, Hex(0xE25A5A), kSnow, Trim::kBow, Pattern::kDots},
    {"cream roses", Length::kWrist, Hex(0xFFF2DC), Hex(0xE86A9A), Trim::kRose},
    {"sheer pink", Length::kOpera, Hex(0xF9C5DA), kSnow, Trim::kPearls, Pattern::kSparkles, false,
     true},
    {"berry gold", Length::kHalf, Hex(0xB8477A), Hex(0xF7D774), Trim::kGoldCuff, Pattern::kScales},
    {"fairy wings", Length::kWrist, kSnow, Hex(0xCDB2F6), Trim::kWings},
}};

// Numbers past the end wrap round, so 26 gives row 0 again. The cast to unsigned comes before the
// remainder, which keeps the index inside the table even for n below 1, though the row is then
// arbitrary.
const GloveDesign& Design(int n) {
  return kTable[static_cast<std::size_t>(n - 1) % kTable.size()];
}

struct ArmPts {
  Pt elbow, wrist;
  double m;  // +1 for the right hand (thumb towards +x), -1 for the left
};

// The forearm bone's position serves as the elbow and the hand bone's as the wrist.
ArmPts ArmOf(HandSide side) {
  const bool r = side == HandSide::kR;
  return {rig::BoneCanvas(r ? "foreArmR" : "foreArmL"), rig::BoneCanvas(r ? "handR" : "handL"),
          r ? 1.0 : -1.0};
}

// Traces the half circle round b on the side away from a, then the one round a; cairo joins the
// arcs with a straight side and close_path adds the other. For an arm pointing straight down ang
// is pi/2, so the first arc runs from 0 to pi through the bottom.
void Capsule(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
  const double ang = std::atan2(b.y - a.y, b.x - a.x);
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, rb, ang - kPi / 2, ang + kPi / 2);
  cairo_arc(cr, a.x, a.y, ra, ang + kPi / 2, ang + 3 * kPi / 2);
  cairo_close_path(cr);
}

// A lace pattern takes its colour from a lighter tint of the glove itself, the other patterns from
// the trim.
Cloth ClothOf(const GloveDesign& d) {
  return Cloth{d.sheer ? WithAlpha(d.main, 0.72) : d.main,
               d.pattern,
               d.pattern == Pattern::kLace ? WithAlpha(Tint(d.main, 0.6), 0.9) : d.trim,
               0.6,
               4,
               3};
}

// A band across the arm at p, perpendicular to the arm's direction.
void Band(cairo_t* cr, Pt p, double ang, double half, double height, const GloveDesign& d) {
  // Arm coordinates: along grows in the direction of ang, towards the hand, and across is a
  // quarter turn from it. With ang = pi/2, at(0, 15) is 15 units to the left of p and a negative
  // along lies above it, towards the elbow.
  auto at = [&](double along, double across) {
    return Pt{p.x + std::cos(ang) * along - std::sin(ang) * across,
              p.y + std::sin(ang) * along + std::cos(ang) * across};
  };
  switch (d.deco) {
    case Trim::kFur: {
      for (int i = 0; i < 7; ++i) {
        // Seven tufts reach 2 units past each side, every second one shifted by 3 for an uneven
        // edge. With half = 16 the centres run from -18 to 18 in steps of 6, so tufts of radius
        // 6.5 overlap without gaps.
        const Pt q = at(-height * 0.1 + (i % 2) * 3, -half - 2 + (2 * half + 4) * i / 6);
        Shape(
            cr, [&](cairo_t* k) { Circle(k, q.x, q.y, 6.5); }, Flat(d.trim, 1.5, 1.5));
      }
      break;
    }
    case Trim::kLace: {
      // A band with scallops and eyelets along its upper edge.
      for (int i = 0; i < 6; ++i) {
        // Each scallop sits in the middle of a sixth of the width. With half = 15 the centres are
        // 5 apart and the radius is 3.7, so they overlap. They are drawn before the band, which
        // then hides their lower halves.
        const Pt q = at(-height * 0.5, -half + 2 * half * (i + 0.5) / 6);
        Shape(
            cr, [&](cairo_t* k) { Circle(k, q.x, q.y, half / 6 + 1.2); }, Flat(d.trim, 1, 1));
      }
      Shape(
          cr,
          [&](cairo_t* k) {
            // The rotation turns local y along the arm. Restoring the matrix does not discard the
            // path, so the shape stays rotated while the later stroke uses the caller's matrix.
            cairo_save(k);
            cairo_translate(k, p.x, p.y);
            cairo_rotate(k, ang - kPi / 2);
            RoundedRect(k, -half - 1, -height * 0.45, 2 * half + 2, height * 0.9, height * 0.4);
            cairo_restore(k);
          },
          Flat(d.trim, 1.5, 1.5));
      SetColour(cr, Shade(d.trim, 0.18));
      for (int i = 0; i < 6; ++i) {
        // The band ends at -0.45 of the height, so eyelets at -0.62 fall on the visible part of
        // the scallops.
        const Pt q = at(-height * 0.62, -half + 2 * half * (i + 0.5) / 6);
        cairo_new_path(cr);
        Circle(cr, q.x, q.y, 1.4);
        cairo_fill(cr);
      }
      break;
    }
    case Trim::kRuffle: {
      // A frill that flares open towards the elbow.
      const PathFn frill = [&](cairo_t* k) {
        cairo_new_sub_path(k);
        const Pt b0 = at(height * 0.4, -half), b1 = at(height * 0.4, half);
        cairo_move_to(k, b0.x, b0.y);
        cairo_line_to(k, b1.x, b1.y);
        const int n = 5;
        // Runs from the +across side back to the other, since the straight edge ended at b1. Each
        // lobe starts where the last one ended: with half = 16 the frill spans -22 to 22 in five
        // lobes 8.8 wide, with control points further towards the elbow to make them bulge.
        for (int i = n; i > 0; --i) {
          const double s0 = -half - 6 + (2 * half + 12) * i / n;
          const double s1 = -half - 6 + (2 * half + 12) * (i - 1) / n;
          const Pt e = at(-height * 1.3, s1);
          const Pt c1 = at(-height * 2.1, s0 - 2), c2 = at(-height * 2.1, s1 + 2);
          if (i == n) {
            const Pt st = at(-height * 1.3, s0);
            cairo_line_to(k, st.x, st.y);
          }
          cairo_curve_to(k, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
        }
        cairo_close_path(k);
      };
      Shape(cr, frill, Flat(d.trim, 2, 2));
      for (int i = 1; i < 5; ++i) {
        // The four folds end at the seams between lobes, so the 5 here must stay equal to n in the
        // frill. The factor 0.8 below narrows them towards the gathered edge.
        const double sx = -half - 6 + (2 * half + 12) * i / 5;
        Line(
            cr,
            [&](cairo_t* k) {
              const Pt a0 = at(height * 0.2, sx * 0.8), a1 = at(-height * 1.2, sx);
              Curve(k, {a0, a1});
            },
            Shade(d.trim, 0.15), 1.8);
      }
      break;
    }
    case Trim::kGoldCuff:
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, p.x, p.y);
            cairo_rotate(k, ang - kPi / 2);
            RoundedRect(k, -half - 1, -height / 2, 2 * half + 2, height, height / 2);
            cairo_restore(k);
          },
          Flat(d.trim, 2, 2));
      Gloss(cr, at(0, -half * 0.5).x, at(0, -half * 0.5).y, 4, 1.8);
      break;
    case Trim::kPearls:
      for (int i = 0; i < 5; ++i) {
        // Dividing by 4 puts the first and last of the five pearls right on the edges: -16, -8, 0,
        // 8 and 16 for half = 16.
        const Pt q = at(0, -half + 2 * half * i / 4);
        Pearl(cr, q.x, q.y, 3.8, Mix(d.trim, Hex(0xFFF8F2), 0.6));
      }
      break;
    // The plain cuff in a slightly darker glove colour, used with no trim and as the base under a
    // charm.
    default:
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, p.x, p.y);
            cairo_rotate(k, ang - kPi / 2);
            RoundedRect(k, -half - 1, -height / 2, 2 * half + 2, height, height / 2);
            cairo_restore(k);
          },
          Flat(Shade(d.main, 0.06), 1.5, 1.5));
      break;
  }
}

// Trims that Band draws as the cuff fall through to the default and add nothing, so GloveHand can
// call this without checking the trim.
void Charm(cairo_t* cr, Pt p, const GloveDesign& d, double m) {
  switch (d.deco) {
    case Trim::kBow:
      Bow(cr, p.x, p.y, 24, d.trim, 0.5);
      break;
    case Trim::kGem:
      Gem(cr, p.x, p.y, 6, d.trim);
      break;
    case Trim::kHeart:
      Shape(
          cr, [&](cairo_t* k) { Heart(k, p.x, p.y, 13); }, Flat(d.trim, 1.5, 1.5));
      break;
    case Trim::kStar: {
      Look look = Flat(d.trim, 1.5, 1.5);
      look.lineWidth = 2.5;
      Shape(
          cr, [&](cairo_t* k) { Star(k, p.x, p.y, 8, 3.8, 5); }, look);
      break;
    }
    case Trim::kFlower:
      Flower(cr, p.x, p.y, 7, d.trim);
      break;
    case Trim::kRose:
      Rose(cr, p.x, p.y, 7, d.trim);
      break;
    case Trim::kWings:
      for (int i = 0; i < 2; ++i) {
        Look look = Flat(d.trim, 1.5, 1.5);
        look.lineWidth = 2;
        const double wy = p.y + i * 8;
        Shape(
            cr,
            [&](cairo_t* k) {
              // With -m both wings spread away from the thumb, on either hand.
              Blob(k,
                   {{p.x, wy},
                    {p.x - m * 14, wy - 10 + i * 5},
                    {p.x - m * 22, wy - 4 + i * 5},
                    {p.x - m * 10, wy + 4}},
                   0.8);
            },
            look);
      }
      break;
    default:
      break;
  }
}

}  // namespace

const char* GloveLabel(int n) {
  return Design(n).label;
}

// GloveJob relies on this to leave out the arm regions, so it must agree with the early return in
// GloveArm.
bool GloveHasArm(int n) {
  return Design(n).length != Length::kWrist;
}

void GloveArm(cairo_t* cr, int n, HandSide side) {
  const GloveDesign& d = Design(n);
  if (d.length == Length::kWrist) return;
  const ArmPts a = ArmOf(side);
  // The glove skeleton is drawn last, over the face and the hair. Where a pose brings the forearm
  // in front it is drawn there too; where the forearm stays under the hair (a raised arm), its
  // elbow end may lie under a lock, so even the long ones stop a little short of the elbow.
  const double from = d.length == Length::kOpera ? 0.15 : 0.45;
  // With 0.15 the sleeve's axis covers 85 percent of the forearm, with 0.45 it covers 55 percent.
  // The capsule's round end reaches another 16.5 units towards the elbow.
  const Pt top = {a.elbow.x + (a.wrist.x - a.elbow.x) * from,
                  a.elbow.y + (a.wrist.y - a.elbow.y) * from};
  // Going 4 units past the wrist tucks the sleeve's end under the palm, whose top edge lies about
  // 2.5 units above the wrist.
  const Pt wrist = {a.wrist.x, a.wrist.y + 4};
  Fabric(
      cr, [&](cairo_t* k) { Capsule(k, top, wrist, 16.5, 14); }, ClothOf(d));
  if (d.pattern == Pattern::kStripes) {
    // Rainbow rings.
    const Rgb rings[3] = {Hex(0xF48FB8), Hex(0xFFE680), Hex(0x92DEC4)};
    // The clip keeps the rings inside the sleeve. It must be undone before the outline is stroked,
    // or the outer half of that line would be cut away.
    cairo_save(cr);
    cairo_new_path(cr);
    Capsule(cr, top, wrist, 16.5, 14);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
      const double t = 0.12 + i * 0.15;
      const Pt p = {top.x + (wrist.x - top.x) * t, top.y + (wrist.y - top.y) * t};
      cairo_new_path(cr);
      // At 40 wide the bar is broader than the sleeve's 33, so the clip alone shapes its ends. The
      // bars stay level and do not turn with the arm.
      cairo_rectangle(cr, p.x - 20, p.y - 3, 40, 6);
      SetColour(cr, rings[i % 3]);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    // The rings have painted over the inner half of the outline that Fabric drew, so it is stroked
    // again.
    Line(
        cr, [&](cairo_t* k) { Capsule(k, top, wrist, 16.5, 14); }, pal::kOutline, pal::kLine);
  }
  const double ang = std::atan2(wrist.y - top.y, wrist.x - top.x);
  Band(cr, {top.x, top.y + 4}, ang, 16, 9, d);
  if (d.deco != Trim::kLace && d.deco != Trim::kRuffle && d.deco != Trim::kFur &&
      d.deco != Trim::kPearls && d.deco != Trim::kGoldCuff && d.deco != Trim::kNone) {
    Charm(cr, {top.x, top.y + 8}, d, a.m);
  }
  Gloss(cr, top.x - 7, top.y + 24, 2.5, 9, 0.1, 0.5);
}

void GloveHand(cairo_t* cr, int n, HandSide side) {
  const GloveDesign& d = Design(n);
  const ArmPts a = ArmOf(side);
  const Pt w = a.wrist;
  const double m = a.m;
  const Cloth cloth = ClothOf(d);
  // The palm leans away from the thumb and the thumb sits on the +m side, so the sign alone turns
  // a right hand into a left one.
  auto palm = [&](cairo_t* k) { Ellipse(k, w.x - m * 2, w.y + 19, 16.5, 21.5, m * 0.12); };
  auto thumb = [&](cairo_t* k) { Ellipse(k, w.x + m * 11, w.y + 15, 8, 11.5, -m * 0.5); };
  if (d.fingerless) {
    // Only the back of the hand: the fingers and the thumb's tip stay bare.
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip ends 25 units below the wrist while the palm reaches about 40, which cuts off the
    // fingers. The thumb ellipse is not drawn at all in this branch.
    cairo_rectangle(cr, w.x - 40, w.y - 20, 80, 45);
    cairo_clip(cr);
    Fabric(cr, palm, cloth);
    cairo_restore(cr);
    // The clipped palm has no outline along the cut, so this slightly sagging curve closes it, and
    // the row of trim circles then covers most of the line.
    const std::vector<Pt> edge = {{w.x - 18, w.y + 24}, {w.x, w.y + 26}, {w.x + 18, w.y + 24}};
    Line(
        cr, [&](cairo_t* k) { Curve(k, edge); }, pal::kOutline, pal::kLine);
    for (int i = 0; i < 4; ++i) {
      Shape(
          cr, [&](cairo_t* k) { Circle(k, w.x - 13 + i * 8.6, w.y + 25.5, 4); },
          Flat(d.trim, 1, 1));
    }
  } else {
    Fabric(cr, palm, cloth);
    // The finger lines come before the thumb so that the thumb lies on top of them.
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{w.x - m * 10, w.y + 24}, {w.x - m * 7, w.y + 34}});
          Curve(k, {{w.x - m * 2, w.y + 27}, {w.x - m * 1, w.y + 37}});
        },
        Shade(d.main, 0.22), 2);
    Fabric(cr, thumb, cloth);
  }
  // Fingerless gloves of half length get this wrist cuff as well as the one at the top of the
  // sleeve. Long gloves with fingers get none here, so sleeve and hand read as one piece. The
  // small tilt is mirrored by m.
  if (d.length == Length::kWrist || d.fingerless) {
    Band(cr, {w.x, w.y + 2}, kPi / 2 + m * 0.08, 15, 9, d);
  }
  // Longer gloves already carry their charm at the top of the sleeve, so each glove shows it once.
  if (d.length == Length::kWrist) Charm(cr, {w.x - m * 3, w.y + 6}, d, m);
  Gloss(cr, w.x - m * 6 - 3, w.y + 12, 4, 2.5, -0.5, 0.7);
}

}  // namespace artgen::wear

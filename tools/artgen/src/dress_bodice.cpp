// Bodices, waist trims and sleeves, and the list of a dress's pieces. The bodice covers the slip
// under it (its straps run from
// (376 -+ 30, 510) to (376 -+ 38, 478)), so every neckline either rises over them or brings its
// own straps.
#include <cmath>
#include <numbers>

#include "dress_designs.hpp"
#include "rig.hpp"

namespace artgen::wear {

namespace {

constexpr double kPi = std::numbers::pi;
// Horizontal positions of the bodice and waist are written as offsets from this centre line, so
// loops over s = -1 and 1 can mirror them.
constexpr double c = kCX;

enum class ArmSide { kR, kL };

// The bodice outline, clockwise from the bottom left.
std::vector<Pt> BodiceOutline(Neck neck) {
  // The left side, climbing from the hem to the armpit; it is shared by all necklines.
  std::vector<Pt> left = {
      {c - 50, 619}, {c - 48, 598}, {c - 50, 572}, {c - 55, 542}, {c - 59, 516}};
  // The left half of the neckline. Each list has to end exactly on x = c, because the mirroring
  // below treats its last point as the shared middle.
  std::vector<Pt> top;
  switch (neck) {
    case Neck::kSweetheart:
      top = {{c - 57, 504}, {c - 44, 495}, {c - 26, 493}, {c - 10, 500}, {c, 508}};
      break;
    case Neck::kSquare:
      top = {{c - 58, 507}, {c - 48, 503}, {c - 30, 503}, {c - 12, 504}, {c, 504}};
      break;
    case Neck::kRound:
    case Neck::kRuffle:
      // Rises to 475 at c - 46, which carries the cloth over the slip's straps. The sweetheart and
      // square tops stay lower, so Bodice gives those two straps of their own.
      top = {{c - 63, 508}, {c - 67, 495}, {c - 60, 483}, {c - 46, 475},
             {c - 32, 478}, {c - 16, 491}, {c, 496}};
      break;
    case Neck::kCollar:
      top = {{c - 63, 508}, {c - 67, 495}, {c - 60, 483}, {c - 44, 474},
             {c - 24, 467}, {c - 10, 472}, {c, 474}};
      break;
  }
  std::vector<Pt> pts = left;
  pts.insert(pts.end(), top.begin(), top.end());
  // Mirror the top and the side back down, skipping the middle point.
  std::vector<Pt> right;
  // Starting at rbegin() + 1 leaves out the middle point, which would otherwise appear twice. An x
  // of c - 57 becomes c + 57. For the sweetheart, 5 side and 5 top points gain 9 mirrored ones and
  // 3 for the hem, 22 in all.
  for (auto it = pts.rbegin() + 1; it != pts.rend(); ++it) right.push_back({2 * c - it->x, it->y});
  pts.insert(pts.end(), right.begin(), right.end());
  // The hem dips from 619 at the sides to 629 in the middle. The first point is not repeated,
  // because Blob closes the curve itself.
  pts.push_back({c + 22, 624});
  pts.push_back({c, 629});
  pts.push_back({c - 22, 624});
  return pts;
}

// Points along the neckline, left to right (pearls, ruffles, lace).
std::vector<Pt> Neckline(Neck neck) {
  // These lists are separate from the tops in BodiceOutline and stop short of the shoulders. If a
  // neckline there is reshaped, its list here has to follow, or the trims will drift off the edge.
  switch (neck) {
    case Neck::kSweetheart:
      return {{c - 52, 500}, {c - 30, 494}, {c - 10, 501}, {c, 508},
              {c + 10, 501}, {c + 30, 494}, {c + 52, 500}};
    case Neck::kSquare:
      return {{c - 44, 504}, {c, 504}, {c + 44, 504}};
    case Neck::kRound:
    case Neck::kRuffle:
      return {{c - 42, 476}, {c - 26, 482}, {c, 496}, {c + 26, 482}, {c + 42, 476}};
    case Neck::kCollar:
      return {{c - 30, 468}, {c, 474}, {c + 30, 468}};
  }
  return {};
}

void Straps(cairo_t* cr, const DressDesign& d, double width) {
  for (int s = -1; s <= 1; s += 2) {
    // The strap starts at 514, below the edge of both necklines that use it, so the bodice drawn
    // afterwards hides its lower end.
    const std::vector<Pt> pts = {{c + s * 30, 514}, {c + s * 34, 492}, {c + s * 39, 474}};
    // A wider dark stroke goes first; the coloured one on top leaves kLine showing on either side.
    Line(
        cr, [&](cairo_t* k) { Curve(k, pts); }, pal::kOutline, width + 2 * pal::kLine);
    Line(
        cr, [&](cairo_t* k) { Curve(k, pts); }, d.main, width);
    Line(
        cr,
        [&](cairo_t* k) {
          // The crease is shifted toward the centre line. For a width of 10 it lies 2.5 inward and
          // is 3 wide, so it stays within the strap. Its upper end stops 2 units short.
          Curve(k, {{pts[0].x - s * width * 0.25, pts[0].y},
                    {pts[1].x - s * width * 0.25, pts[1].y},
                    {pts[2].x - s * width * 0.2, pts[2].y + 2}});
        },
        Shade(d.main, 0.15), width * 0.3);
  }
}

void PeterPanCollar(cairo_t* cr) {
  for (int s = -1; s <= 1; s += 2) {
    Shape(
        cr,
        [&](cairo_t* k) {
          // The two halves mirror each other and part at the front, from 4 units between their
          // upper points to 12 between their lower ones.
          Blob(k,
               {{c + s * 2, 476},
                {c + s * 22, 468},
                {c + s * 44, 474},
                {c + s * 42, 492},
                {c + s * 24, 500},
                {c + s * 6, 490}},
               0.8);
        },
        Flat(Hex(0xFFFDFB), 3, 3));
  }
}

void NeckRuffle(cairo_t* cr, Rgb colour) {
  // The round and ruffle necks share one neckline, so asking for the round one gives the right
  // line here. The scallops are drawn in the order of the points, and where two overlap the later
  // one lies on top.
  const std::vector<Pt> pts = AlongCurve(Neckline(Neck::kRound), 9);
  for (const Pt& p : pts) {
    Shape(
        cr, [&](cairo_t* k) { Circle(k, p.x, p.y + 3, 9); }, Flat(colour, 2, 2));
  }
}

// Works from back to front: straps, cloth, seams, collar or ruffle, trims, then the gloss. The
// cloth must follow the straps to cover their lower ends, and the trims must follow the collar and
// ruffle or they would be hidden.
void Bodice(cairo_t* cr, const DressDesign& d) {
  const Rgb fill = d.main;
  if (d.neck == Neck::kSweetheart) Straps(cr, d, 10);
  if (d.neck == Neck::kSquare) Straps(cr, d, 15);
  const std::vector<Pt> outline = BodiceOutline(d.neck);
  const PathFn path = [&](cairo_t* k) { Blob(k, outline, 0.75); };
  Fabric(cr, path, Cloth{fill, d.bodicePattern ? d.pattern : Pattern::kNone, d.ink, 0.8, 8, 4});
  // Princess seams.
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  // The seams run from 512 to 626, which can reach past the edge of the cloth; clipping to the
  // same outline trims them.
  cairo_clip(cr);
  for (int s = -1; s <= 1; s += 2) {
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{c + s * 30, 512}, {c + s * 24, 560}, {c + s * 26, 626}});
        },
        Shade(fill, 0.14), 2);
  }
  cairo_restore(cr);
  if (d.neck == Neck::kCollar) PeterPanCollar(cr);
  if (d.neck == Neck::kRuffle) NeckRuffle(cr, d.accent);
  if (d.trims & kPearls) {
    // With a collar the pearls follow the round neckline instead of the collar's own, which puts
    // their middle at 496 rather than 474, lower on the chest.
    const std::vector<Pt> neck = Neckline(d.neck == Neck::kCollar ? Neck::kRound : d.neck);
    // The square neckline is the shortest, 88 units straight across, so it asks for fewer pearls.
    const int n = d.neck == Neck::kSquare ? 11 : 13;
    std::vector<Pt> pts = AlongCurve(neck, n);
    for (const Pt& p : pts) Pearl(cr, p.x, p.y + 5, 3.6);
  }
  if (d.trims & kButtons) {
    // The buttons sit at 540, 564 and 588, ending above the sash, whose top is at 597.
    for (int i = 0; i < 3; ++i) Pearl(cr, c, 540 + i * 24, 4.5);
  }
  if (d.trims & kNeckBow) {
    // The bow sits a little below the middle of the neckline: 474 becomes 478 for the collar and
    // 496 becomes 500 for the round neck. The ruffle uses 510, since its scallops hang down to
    // about 508.
    const double y = d.neck == Neck::kCollar ? 478 : d.neck == Neck::kRound ? 500 : 510;
    Bow(cr, c, y, 34, d.trim, 0.6);
  }
  Gloss(cr, c - 32, 528, 9, 4.5, -0.5, 0.5);
}

bool HasWaist(const DressDesign& d) {
  // Lists the same trims that Waist draws. A new waist trim has to be added in both places,
  // otherwise a dress with that trim alone gets no waist piece.
  return (d.trims & (kSash | kBow | kSideBow | kGemBelt | kRoses)) != 0;
}

// The trims are independent flags and may be combined. They are layered from flat to raised: the
// belt, 601 to 613, lies within the sash, 597 to 618, and bows and roses go on top.
void Waist(cairo_t* cr, const DressDesign& d) {
  if (d.trims & kSash) {
    Shape(
        cr, [&](cairo_t* k) { RoundedRect(k, c - 53, 597, 106, 21, 10); }, Flat(d.trim, 3, 3));
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{c - 44, 612}, {c, 614}, {c + 44, 612}});
        },
        Shade(d.trim, 0.16), 2);
  }
  if (d.trims & kGemBelt) {
    Shape(
        cr, [&](cairo_t* k) { RoundedRect(k, c - 51, 601, 102, 12, 6); }, Flat(pal::kGold, 2, 2));
    for (int i = -3; i <= 3; ++i) {
      // The middle place is left free for the gem; the beads sit at 13, 26 and 39 units on either
      // side.
      if (i != 0) Pearl(cr, c + i * 13, 607, 2.6, Tint(pal::kGold, 0.55));
    }
    Gem(cr, c, 607, 10, d.trim);
  }
  if (d.trims & kBow) Bow(cr, c, 606, 58, d.trim, 1.4);
  if (d.trims & kSideBow) Bow(cr, c + 38, 608, 50, d.trim, 1.6);
  if (d.trims & kRoses) {
    // The side bow takes the spot at c + 38, so the roses move to the other hip when both are
    // present.
    const double x = d.trims & kSideBow ? c - 36 : c + 36;
    Rose(cr, x - 12, 612, 9, d.trim);
    Rose(cr, x + 10, 604, 10, d.trim);
    Flower(cr, x - 2, 620, 6, pal::kWhite);
  }
}

bool HasUpperSleeve(const DressDesign& d) {
  return d.sleeve != Sleeve::kNone;
}

bool HasLowerSleeve(const DressDesign& d) {
  // The remaining styles end on the upper arm. LowerSleeve does not repeat this check and would
  // draw a fitted sleeve with a cuff for them, so callers must ask here first.
  return d.sleeve == Sleeve::kLong || d.sleeve == Sleeve::kBell || d.sleeve == Sleeve::kJuliet;
}

struct Arm {
  // Joint positions in canvas units: the forearm bone gives the elbow and the hand bone gives the
  // wrist.
  Pt shoulder, elbow, wrist;
  // Sideways offsets are multiplied by this, so one set of numbers serves both arms and a positive
  // offset points away from the body.
  double out;  // -1 for the right arm (screen left), +1 for the left
};
Arm ArmOf(ArmSide side) {
  const bool r = side == ArmSide::kR;
  return {rig::BoneCanvas(r ? "upperArmR" : "upperArmL"),
          rig::BoneCanvas(r ? "foreArmR" : "foreArmL"), rig::BoneCanvas(r ? "handR" : "handL"),
          r ? -1.0 : 1.0};
}

// A tapered capsule from a (radius ra) to b (radius rb).
void Capsule(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
  // The direction from a to b. Each end gets a half circle facing away from the other, and cairo
  // joins the arcs with the straight sides. With b directly below a the angle is pi / 2, so the
  // arc round b runs from its right, under it, to its left.
  const double ang = std::atan2(b.y - a.y, b.x - a.x);
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, rb, ang - kPi / 2, ang + kPi / 2);
  cairo_arc(cr, a.x, a.y, ra, ang + kPi / 2, ang + 3 * kPi / 2);
  cairo_close_path(cr);
}

Rgb SleeveColour(const DressDesign& d) {
  // Both sleeve parts take their colour from here, so the upper and lower halves match.
  return d.trims & kAccentSleeves ? d.accent : d.main;
}

void Puff(cairo_t* cr, const DressDesign& d, const Arm& a, double scale) {
  const Rgb col = SleeveColour(d);
  // The centre drops with the scale while the ellipse grows, so the top rises slowly: 10 above the
  // shoulder point at scale 1 and about 11 at 1.12, before the tilt.
  const Pt m = {a.shoulder.x + a.out * 2, a.shoulder.y + 14 * scale};
  Fabric(
      cr, [&](cairo_t* k) { Ellipse(k, m.x, m.y, 30 * scale, 24 * scale, a.out * 0.3); },
      Cloth{col, d.bodicePattern ? d.pattern : Pattern::kNone, d.ink, 0.7, 5, 5});
  for (int i = -1; i <= 1; ++i) {
    Line(
        cr,
        [&](cairo_t* k) {
          // The three folds spread downward, 12 units apart at the top and 15 at the bottom, both
          // times the scale.
          Curve(k, {{m.x + i * 12 * scale, m.y - 14 * scale},
                    {m.x + i * 15 * scale, m.y + 14 * scale}});
        },
        Shade(col, 0.15), 2);
  }
  // The band round the arm.
  Shape(
      cr,
      [&](cairo_t* k) {
        // The position and width follow the scale, but the half height stays at 6, so a larger
        // puff keeps the same slim band.
        Ellipse(k, m.x + a.out * 4 * scale, m.y + 20 * scale, 17 * scale, 6, a.out * 0.25);
      },
      Flat(d.trim, 1, 2));
}
void UpperSleeve(cairo_t* cr, const DressDesign& d, ArmSide side) {
  const Arm a = ArmOf(side);
  const Rgb col = SleeveColour(d);
  // Sleeves take the pattern under the same flag as the bodice, so the two match.
  const Cloth cloth{col, d.bodicePattern ? d.pattern : Pattern::kNone, d.ink, 0.7, 5, 4};
  switch (d.sleeve) {
    case Sleeve::kNone:
      break;
    case Sleeve::kPuff:
      Puff(cr, d, a, 1.0);
      break;
    case Sleeve::kJuliet:
      // The Juliet style is a slightly larger puff here plus the fitted forearm drawn by
      // LowerSleeve.
      Puff(cr, d, a, 1.12);
      break;
    case Sleeve::kCap:
      Fabric(
          cr,
          [&](cairo_t* k) {
            Blob(k,
                 {{a.shoulder.x - a.out * 18, a.shoulder.y + 2},
                  {a.shoulder.x + a.out * 6, a.shoulder.y - 6},
                  {a.shoulder.x + a.out * 24, a.shoulder.y + 12},
                  {a.shoulder.x + a.out * 20, a.shoulder.y + 32},
                  {a.shoulder.x - a.out * 4, a.shoulder.y + 30},
                  {a.shoulder.x - a.out * 16, a.shoulder.y + 22}},
                 0.8);
          },
          cloth);
      break;
    case Sleeve::kFlutter:
      for (int i = 0; i < 3; ++i) {
        // Three layers, each 10 units further in and 7 lower than the one before, and drawn over
        // it: outward shifts of 8, -2 and -12, drops of 0, 7 and 14. The points nearest the body
        // take 0.3 of the sideways shift, so the layers stay gathered there.
        const double dx = a.out * (8 - i * 10), dy = i * 7;
        Fabric(
            cr,
            [&](cairo_t* k) {
              Blob(k,
                   {{a.shoulder.x - a.out * 14 + dx * 0.3, a.shoulder.y - 2 + dy * 0.3},
                    {a.shoulder.x + a.out * 10 + dx, a.shoulder.y + 2 + dy},
                    {a.shoulder.x + a.out * 18 + dx, a.shoulder.y + 24 + dy},
                    {a.shoulder.x + a.out * 4 + dx, a.shoulder.y + 34 + dy},
                    {a.shoulder.x - a.out * 8 + dx * 0.3, a.shoulder.y + 18 + dy}},
                   0.9);
            },
            Cloth{i == 1 ? Tint(col, 0.25) : col, Pattern::kNone, {}, 1, 4, 4});
      }
      break;
    case Sleeve::kLong:
    case Sleeve::kBell:
      Fabric(
          cr,
          [&](cairo_t* k) {
            // The sleeve narrows from 23 to 18.5. The lower sleeve is rounded about the same elbow
            // point with radius 17.5, so the two pieces overlap at the joint.
            Capsule(k, {a.shoulder.x - a.out * 2, a.shoulder.y + 8}, a.elbow, 23, 18.5);
          },
          cloth);
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{a.shoulder.x + a.out * 8, a.shoulder.y + 30},
                      {(a.shoulder.x + a.elbow.x) / 2 + a.out * 8,
                       (a.shoulder.y + a.elbow.y) / 2 + 8}});
          },
          Shade(col, 0.15), 2);
      break;
  }
}

void LowerSleeve(cairo_t* cr, const DressDesign& d, ArmSide side) {
  const Arm a = ArmOf(side);
  const Rgb col = SleeveColour(d);
  const Cloth cloth{col, d.bodicePattern ? d.pattern : Pattern::kNone, d.ink, 0.7, 5, 4};
  // Stops the sleeve short of the hand, 6 units up and 8 % of the way back toward the elbow
  // sideways: an elbow at x 300 and a wrist at 280 give 281.6.
  const Pt wrist = {a.wrist.x + (a.elbow.x - a.wrist.x) * 0.08, a.wrist.y - 6};
  if (d.sleeve == Sleeve::kBell) {
    // Fitted to the middle of the forearm, then a wide trumpet with a lace edge.
    const Pt mid = {(a.elbow.x + wrist.x) / 2, (a.elbow.y + wrist.y) / 2};
    Fabric(
        cr,
        [&](cairo_t* k) {
          cairo_new_sub_path(k);
          // The upper half of a circle over the elbow, drawn from left to right, so the outline
          // goes on down the right side.
          cairo_arc(k, a.elbow.x, a.elbow.y, 17.5, kPi, 2 * kPi);
          cairo_line_to(k, mid.x + 17, mid.y);
          // Widens from 17 to 32 units on either side of the middle.
          cairo_curve_to(k, mid.x + 22, mid.y + 20, wrist.x + 30, wrist.y + 2, wrist.x + 32,
                         wrist.y + 14);
          // The hem sags between its corners: from 14 below the wrist at the ends to 21.5 in the
          // middle.
          cairo_curve_to(k, wrist.x + 12, wrist.y + 24, wrist.x - 12, wrist.y + 24, wrist.x - 32,
                         wrist.y + 14);
          cairo_curve_to(k, wrist.x - 30, wrist.y + 2, mid.x - 22, mid.y + 20, mid.x - 17, mid.y);
          cairo_close_path(k);
        },
        cloth);
    for (int i = 0; i < 5; ++i) {
      const double x = wrist.x - 26 + i * 13;
      // The lace circles are 13 apart, from 26 left to 26 right of the wrist. The outer two are
      // raised by 4 to follow the curve of the hem.
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x, wrist.y + 18 + (i == 0 || i == 4 ? -4 : 0), 6); },
          Flat(Hex(0xFFFDFB), 1.5, 1.5));
    }
    // The bell has its lace edge instead of a cuff.
    return;
  }
  Fabric(
      cr, [&](cairo_t* k) { Capsule(k, a.elbow, wrist, 17.5, 15.5); }, cloth);
  // The cuff.
  const double ang = std::atan2(wrist.y - a.elbow.y, wrist.x - a.elbow.x);
  Shape(
      cr,
      [&](cairo_t* k) {
        // The matrix is restored inside the callback, so the turn shapes the path but does not
        // leak into the shadow and outline that Shape adds.
        cairo_save(k);
        cairo_translate(k, wrist.x, wrist.y - 2);
        // A forearm hanging straight down has an angle of pi / 2, which leaves the cuff level; any
        // other angle tilts it square to the arm.
        cairo_rotate(k, ang - kPi / 2);
        RoundedRect(k, -18, -6, 36, 13, 6);
        cairo_restore(k);
      },
      Flat(d.sleeve == Sleeve::kJuliet ? d.trim : Hex(0xFFFDFB), 2, 2));
}

}  // namespace

const std::vector<DressPiece>& DressSlots() {
  // DressPieces refers to these rows by index, so reordering them means changing its numbers too.
  // The draw functions are empty here because the table describes places, not a particular dress.
  // It is built once and lives until the program ends, so the returned reference stays valid.
  static const std::vector<DressPiece> slots = {
      {"dressSkirt", "skirt", "skirt", {}},
      {"dressBodice", "chest", "bodice", {}},
      {"dressWaist", "waist", "waist", {}},
      {"dressSleeveRU", "upperArmR", "sleeveRU", {}},
      {"dressSleeveLU", "upperArmL", "sleeveLU", {}},
      {"dressSleeveR", "foreArmR", "sleeveR", {}},
      {"dressSleeveL", "foreArmL", "sleeveL", {}},
  };
  return slots;
}

std::vector<DressPiece> DressPieces(int n) {
  // The draw functions below hold a reference to this design, not a copy, so it must outlive the
  // returned pieces.
  const DressDesign& d = Dress(n);
  std::vector<DressPiece> out;
  const std::vector<DressPiece>& s = DressSlots();
  auto add = [&](std::size_t i, std::function<void(cairo_t*)> draw) {
    out.push_back({s[i].slot, s[i].bone, s[i].name, std::move(draw)});
  };
  add(0, [&d](cairo_t* cr) { Skirt(cr, d); });
  add(1, [&d](cairo_t* cr) { Bodice(cr, d); });
  // A part the dress lacks is left out rather than added empty, so positions in the result can
  // differ from DressSlots(); find a piece by its slot or name.
  if (HasWaist(d)) add(2, [&d](cairo_t* cr) { Waist(cr, d); });
  // Sleeves come in pairs: both arms are added or neither is.
  if (HasUpperSleeve(d)) {
    add(3, [&d](cairo_t* cr) { UpperSleeve(cr, d, ArmSide::kR); });
    add(4, [&d](cairo_t* cr) { UpperSleeve(cr, d, ArmSide::kL); });
  }
  if (HasLowerSleeve(d)) {
    add(5, [&d](cairo_t* cr) { LowerSleeve(cr, d, ArmSide::kR); });
    add(6, [&d](cairo_t* cr) { LowerSleeve(cr, d, ArmSide::kL); });
  }
  return out;
}

}  // namespace artgen::wear

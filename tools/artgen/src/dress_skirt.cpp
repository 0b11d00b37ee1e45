// Skirts: a silhouette profile (half width by height) closed by a hem of waves, scallops or
// points, with the layers a design adds (petticoat, ruffle, tiers, an open overskirt, swags,
// lace, tulle, stars). The skirt hangs from the waist at y = 594 and follows the hips.
//
// Its sides stay within the forearms down to the wrists (x 306 .. 446 above y = 672): the
// forearms belong to the body, which is drawn under the dress, and must not vanish behind it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dress_designs.hpp"

namespace artgen::wear {

namespace {

// Draws a dress skirt as stacked cairo shapes. Skirt picks a Profile for the silhouette, derives
// longer or shorter ones from it with Grown and Cut, and SkirtPath turns each into a closed
// outline that Fabric paints and Folds clips to. The hem motifs, folds and trims measure from the
// curved line given by HemBase, so a change there moves them together. Layers are painted back to
// front and later ones cover earlier ones, so the order of calls in Skirt matters.
constexpr double kWaistY = 594;

// Half widths are measured from the centre line kCX, and y grows downwards. A side needs at least
// two points with y strictly increasing, because HalfWidthAt and Grown divide by differences in y.
struct Profile {
  std::vector<Pt> side;  // (half width, y), waist first, hem corner last
  double drop = 10;      // how far the hem's middle hangs below its corners
  int count = 9;         // hem motifs across
  double depth = 12;     // size of a hem motif
};

// The three numbers after the points are drop, count and depth. Every profile starts at half width
// 50, so the silhouettes share one waist.
Profile ProfileOf(Silhouette s) {
  switch (s) {
    case Silhouette::kALine:
      return {{{50, kWaistY}, {62, 630}, {72, 662}, {94, 720}, {116, 800}, {128, 862}}, 10, 9, 12};
    case Silhouette::kBallGown:
      return {{{50, kWaistY}, {62, 630}, {73, 664}, {100, 702}, {148, 780}, {176, 866}, {188, 932}},
              12,
              13,
              13};
    case Silhouette::kMermaid:
      return {{{50, kWaistY},
               {62, 630},
               {70, 664},
               {70, 720},
               {63, 790},
               {68, 830},
               {104, 884},
               {146, 932}},
              8,
              10,
              14};
    case Silhouette::kParty:
      return {{{50, kWaistY}, {64, 630}, {76, 664}, {104, 704}, {124, 742}}, 8, 9, 11};
    case Silhouette::kTiered:
      return {
          {{50, kWaistY}, {62, 630}, {74, 664}, {100, 730}, {124, 810}, {144, 890}}, 10, 10, 12};
    case Silhouette::kTutu:
      return {{{50, kWaistY}, {64, 630}, {76, 662}, {118, 690}, {152, 712}}, 4, 14, 12};
    case Silhouette::kHighLow:
      // The negative drop raises the middle of the hem: the corners sit at y = 772 and the centre
      // at 748, which leaves the long back visible below.
      return {{{50, kWaistY}, {64, 630}, {76, 664}, {104, 720}, {120, 772}}, -24, 9, 11};
    case Silhouette::kBubble:
      return {{{50, kWaistY}, {66, 630}, {82, 664}, {104, 706}, {108, 738}, {96, 758}}, 6, 10, 10};
    case Silhouette::kColumn:
      return {{{50, kWaistY}, {62, 630}, {70, 664}, {80, 740}, {92, 840}, {104, 932}}, 8, 9, 12};
  }
  return {};
}

// The long back of the high-low skirt.
Profile HighLowBack() {
  return {{{50, kWaistY}, {62, 630}, {76, 664}, {112, 760}, {138, 860}, {152, 922}}, 8, 11, 12};
}

// Interpolates in straight lines between the side points and holds the end values above the waist
// and below the hem. For the ball gown at y = 683, halfway from (73, 664) to (100, 702), it gives
// 86.5.
double HalfWidthAt(const std::vector<Pt>& side, double y) {
  if (y <= side.front().y) return side.front().x;
  for (std::size_t i = 0; i + 1 < side.size(); ++i) {
    if (y <= side[i + 1].y) {
      const double t = (y - side[i].y) / (side[i + 1].y - side[i].y);
      return side[i].x + (side[i + 1].x - side[i].x) * t;
    }
  }
  return side.back().x;
}

// The profile cut at height `hemY` (a tier), flared a little at its hem.
Profile Cut(const Profile& p, double hemY, double flare) {
  Profile out = p;
  out.side.clear();
  // Points less than 20 above the new hem are dropped, so the flared corner does not follow right
  // after another point and kink the side.
  for (const Pt& s : p.side) {
    if (s.y < hemY - 20) out.side.push_back(s);
  }
  // The width comes from the uncut side. The first tier, cut at 708 with flare 6, gets 74 + 26 *
  // 44 / 66 + 6, about 97.3.
  out.side.push_back({HalfWidthAt(p.side, hemY) + flare, hemY});
  return out;
}

// Wider and longer by the given amounts (growing from nothing at the waist).
Profile Grown(const Profile& p, double dx, double dy) {
  Profile out = p;
  const double top = p.side.front().y, bottom = p.side.back().y;
  for (Pt& s : out.side) {
    // t runs from 0 at the waist to 1 at the hem corner, so the waist stays put and only the
    // corner gets the full amounts. The ball gown corner (188, 932) grown by 6 and 16 becomes
    // (194, 948).
    const double t = (s.y - top) / (bottom - top);
    s.x += dx * t;
    s.y += dy * t;
  }
  return out;
}

// A parabola through both hem corners with its extreme at the centre. For the ball gown it gives
// 932 at the corners, 941 halfway out and 944 in the middle.
double HemBase(const Profile& p, double x) {
  const Pt corner = p.side.back();
  const double u = (x - kCX) / corner.x;
  return corner.y + p.drop * (1 - u * u);
}

// Continues the path from the left hem corner to the right one.
void HemPath(cairo_t* cr, const Profile& p, Hem hem) {
  const double hw = p.side.back().x;
  // At least two motifs, which also keeps the divisions by n below valid.
  const int n = std::max(2, p.count);
  const double w = 2 * hw / n;
  auto X = [&](int i) { return kCX - hw + w * i; };
  switch (hem) {
    case Hem::kStraight: {
      std::vector<Pt> pts;
      for (int i = 0; i <= 8; ++i) {
        const double x = kCX - hw + 2 * hw * i / 8;
        pts.push_back({x, HemBase(p, x)});
      }
      AppendCurve(cr, pts);
      break;
    }
    case Hem::kWave: {
      std::vector<Pt> pts;
      for (int i = 0; i <= 2 * n; ++i) {
        const double x = kCX - hw + hw * i / n;
        // Odd points dip and even ones rise slightly: with depth 12 that is 5.4 down and 1.2 up.
        // The two end points get no bump, so the hem meets the sides exactly at the corners.
        const double bump = (i == 0 || i == 2 * n) ? 0 : (i % 2 ? p.depth * 0.45 : -p.depth * 0.1);
        pts.push_back({x, HemBase(p, x) + bump});
      }
      AppendCurve(cr, pts);
      break;
    }
    case Hem::kScallop:
      for (int i = 0; i < n; ++i) {
        const double xa = X(i), xb = X(i + 1);
        // Each curve ends on the hem line where the next begins. Both control points lie a full
        // depth below that line, but a cubic reaches only about three quarters of the way, so
        // depth 12 gives a scallop about 9 deep.
        cairo_curve_to(cr, xa + w * 0.04, HemBase(p, xa) + p.depth, xb - w * 0.04,
                       HemBase(p, xb) + p.depth, xb, HemBase(p, xb));
      }
      break;
    case Hem::kPoints:
      for (int i = 0; i < n; ++i) {
        const double xa = X(i), xb = X(i + 1), xm = (xa + xb) / 2;
        // The tip hangs 1.3 depths below the hem line, 15.6 for depth 12. Two mirrored curves meet
        // there and return to the line at the motif's edges.
        const double tip = HemBase(p, xm) + p.depth * 1.3;
        cairo_curve_to(cr, xa + w * 0.3, HemBase(p, xa) + p.depth * 0.15, xm - w * 0.1,
                       tip - p.depth * 0.2, xm, tip);
        cairo_curve_to(cr, xm + w * 0.1, tip - p.depth * 0.2, xb - w * 0.3,
                       HemBase(p, xb) + p.depth * 0.15, xb, HemBase(p, xb));
      }
      break;
  }
}

PathFn SkirtPath(const Profile& p, Hem hem) {
  // Profile and hem are captured by value, so the returned path stays valid after the caller's
  // profile is gone. The outline runs down the left side, along the hem and up the right side,
  // which is why the right points are read in reverse.
  return [p, hem](cairo_t* cr) {
    std::vector<Pt> left, right;
    for (const Pt& s : p.side) left.push_back({kCX - s.x, s.y});
    for (auto it = p.side.rbegin(); it != p.side.rend(); ++it)
      right.push_back({kCX + it->x, it->y});
    cairo_new_sub_path(cr);
    AppendCurve(cr, left, 0.9);
    HemPath(cr, p, hem);
    AppendCurve(cr, right, 0.9);
    cairo_close_path(cr);
  };
}

// Soft pleats from the hips to the hem, inside the skirt.
void Folds(cairo_t* cr, const Profile& p, Hem hem, Rgb fill, int folds, double fromY = 640) {
  // The clip is the same outline the fabric was painted with, so pass the same profile and hem to
  // both. Save and restore keep the clip from affecting later layers.
  cairo_save(cr);
  cairo_new_path(cr);
  SkirtPath(p, hem)(cr);
  cairo_clip(cr);
  const double hw = p.side.back().x;
  const double topHw = HalfWidthAt(p.side, fromY);
  for (int i = 0; i < folds; ++i) {
    // Folds sit in the middle of equal slots: four folds give -0.75, -0.25, 0.25 and 0.75. With
    // zero folds the loop draws nothing.
    const double t = (i + 0.5) / folds * 2 - 1;  // -1 .. 1
    const double xb = kCX + t * hw * 0.86;
    // The strokes overshoot the hem line by 30, more than the deepest motif in these profiles (14
    // * 1.3 = 18.2), and the clip trims them along the hem's shape.
    const double yb = HemBase(p, xb) + 30;
    const double xa = kCX + t * topHw * 0.55;
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{xa, fromY}, {(xa + xb) / 2 + t * 6, (fromY + yb) / 2}, {xb, yb}});
        },
        Shade(fill, 0.17), 2.5);
  }
  cairo_restore(cr);
}

// Paints two mirrored panels that part from a gap of 8 at the waist to 0.68 of the hem's half
// width, about 128 on the ball gown. The underskirt must be painted first, since it shows through
// the opening.
void FrontPanels(cairo_t* cr, const Profile& p, const Cloth& cloth) {
  const double hw = p.side.back().x;
  for (int side = -1; side <= 1; side += 2) {
    const PathFn path = [&, side](cairo_t* k) {
      std::vector<Pt> outer;
      for (const Pt& s : p.side) outer.push_back({kCX + side * s.x, s.y});
      cairo_new_sub_path(k);
      AppendCurve(k, outer, 0.9);
      // Along the hem to the opening, then up to the waist in a soft curve.
      const double xo = kCX + side * hw * 0.34;
      std::vector<Pt> hemPts;
      for (int i = 0; i <= 6; ++i) {
        // Runs from the outer corner inwards to the opening edge at 0.34 of the half width. Both
        // end points have an even index and get no bump, so they join the outer side and the inner
        // edge.
        const double x = kCX + side * (hw - (hw - hw * 0.34) * i / 6.0);
        hemPts.push_back({x, HemBase(p, x) + (i % 2 ? p.depth * 0.3 : 0)});
      }
      AppendCurve(k, hemPts);
      AppendCurve(k,
                  {{xo, HemBase(p, xo)},
                   {kCX + side * hw * 0.2, (HemBase(p, xo) + 700) / 2},
                   {kCX + side * 16, 640},
                   {kCX + side * 4, kWaistY + 4}},
                  0.9);
      cairo_close_path(k);
    };
    Fabric(cr, path, cloth);
  }
}

void Swags(cairo_t* cr, const Profile& p, Rgb colour, bool roses) {
  const double hw = p.side.back().x * 0.96;
  // Hems with a half width over 150 get five swags, narrower ones four, with one more knot than
  // swags.
  const int n = p.side.back().x > 150 ? 5 : 4;
  std::vector<Pt> knots;
  for (int i = 0; i <= n; ++i) {
    const double x = kCX - hw + 2 * hw * i / n;
    knots.push_back({x, HemBase(p, x) - 34});
  }
  for (int i = 0; i < n; ++i) {
    const Pt a = knots[static_cast<std::size_t>(i)], b = knots[static_cast<std::size_t>(i) + 1];
    const Pt m = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    Shape(
        cr,
        [&](cairo_t* k) {
          // The upper edge sags 14 and the lower 30, so the cloth is 16 thick in the middle and
          // tapers to nothing at the knots. The second edge is listed backwards to return to the
          // start.
          Band(k, {a, {m.x, m.y + 14}, b}, {b, {m.x, m.y + 30}, a}, 1.0);
        },
        Flat(colour, 3, 3));
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{a.x + 8, a.y + 6}, {m.x, m.y + 22}, {b.x - 8, b.y + 6}});
        },
        Shade(colour, 0.18), 2);
  }
  // Knots come after all the swags, so they cover the pointed ends where neighbouring swags meet.
  for (std::size_t i = 0; i < knots.size(); ++i) {
    const Pt k = knots[i];
    if (roses) {
      Rose(cr, k.x, k.y + 4, 10, colour);
    } else {
      Bow(cr, k.x, k.y + 2, 30, colour, 0.7);
    }
  }
}

// Lays a strip over the finished hem, from 14 above the hem line to small scallops below it. It
// uses two scallops per hem motif and ignores the motif depth, so it looks the same on every hem
// type.
void LaceHem(cairo_t* cr, const Profile& p) {
  const double hw = p.side.back().x;
  const int n = p.count * 2;
  const double w = 2 * hw / n;
  const PathFn path = [&](cairo_t* k) {
    std::vector<Pt> top;
    for (int i = 0; i <= 8; ++i) {
      // The top edge runs right to left because the scallops end at the right corner.
      const double x = kCX + hw - 2 * hw * i / 8;
      top.push_back({x, HemBase(p, x) - 14});
    }
    cairo_new_sub_path(k);
    cairo_move_to(k, kCX - hw, HemBase(p, kCX - hw));
    for (int i = 0; i < n; ++i) {
      const double xa = kCX - hw + w * i, xb = xa + w;
      cairo_curve_to(k, xa, HemBase(p, xa) + 11, xb, HemBase(p, xb) + 11, xb, HemBase(p, xb));
    }
    AppendCurve(k, top);
    cairo_close_path(k);
  };
  Shape(cr, path, Flat(Hex(0xFFFDFB), 2, 2));
  cairo_save(cr);
  SetColour(cr, Hex(0xE8DCE4));
  for (int i = 0; i < n; ++i) {
    const double x = kCX - hw + w * (i + 0.5);
    cairo_new_path(cr);
    Circle(cr, x, HemBase(p, x) - 2, 2.4);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void TulleOver(cairo_t* cr, const Profile& p, Rng& rng) {
  const Profile t = Grown(p, 10, 14);
  const PathFn path = SkirtPath(t, Hem::kPoints);
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetColour(cr, WithAlpha(pal::kWhite, 0.4));
  // The outline is kept after filling and becomes the clip, which holds the sparkles inside the
  // tulle.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  for (int i = 0; i < 26; ++i) {
    // y1 is the bottom of the clip, point tips included. The width is then looked up at the chosen
    // height, so sparkles spread with the skirt.
    const double y = rng.Uniform(650, y1 - 10);
    const double hw = HalfWidthAt(t.side, y);
    Sparkle(cr, kCX + rng.Uniform(-hw, hw) * 0.9, y, rng.Uniform(3.5, 7));
  }
  cairo_restore(cr);
  // Stroked after the restore, because the clip would cut off the outer half of the line.
  Line(cr, path, WithAlpha(pal::kOutline, 0.55), pal::kLine);
}

void StarHem(cairo_t* cr, const Profile& p, Rgb colour) {
  const double hw = p.side.back().x;
  const int n = std::max(5, p.count - 2);
  for (int i = 0; i < n; ++i) {
    // Stars sit in the middle of equal slots across 86 percent of the hem, clear of the corners.
    // The ball gown's count of 13 gives 11 stars.
    const double x = kCX - hw * 0.86 + 2 * hw * 0.86 * (i + 0.5) / n;
    const double y = HemBase(p, x) - 22;
    Look look = Flat(colour, 2, 2);
    look.lineWidth = 2;
    Shape(
        cr, [&](cairo_t* k) { Star(k, x, y, 9, 4.2, 5, (i % 2) * 0.3); }, look);
  }
}

// The band covers the hem line from 12 above to 2 below. The eleven gathers stop 4 above the band
// and skip both corners.
void BubbleBand(cairo_t* cr, const Profile& p, Rgb colour) {
  const double hw = p.side.back().x;
  std::vector<Pt> top, bottom;
  for (int i = 0; i <= 8; ++i) {
    const double x = kCX - hw + 2 * hw * i / 8;
    top.push_back({x, HemBase(p, x) - 12});
  }
  for (int i = 8; i >= 0; --i) {
    const double x = kCX - hw + 2 * hw * i / 8;
    bottom.push_back({x, HemBase(p, x) + 2});
  }
  Shape(
      cr, [&](cairo_t* k) { Band(k, top, bottom); }, Flat(colour, 2, 2));
  for (int i = 1; i < 12; ++i) {
    const double x = kCX - hw + 2 * hw * i / 12;
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{x, HemBase(p, x) - 34}, {x, HemBase(p, x) - 16}});
        },
        Shade(colour, 0.2), 2);
  }
}

// Used for the single-layer skirt only; tiers, front panels and the high-low back pass their own
// counts.
int FoldCount(Silhouette s) {
  switch (s) {
    case Silhouette::kBallGown:
      return 6;
    case Silhouette::kMermaid:
    case Silhouette::kColumn:
      return 3;
    case Silhouette::kTutu:
      return 0;
    default:
      return 4;
  }
}

}  // namespace

void Skirt(cairo_t* cr, const DressDesign& d) {
  // The seed comes from the label alone, so renaming a design can move its sparkles.
  Rng rng(std::string("dress skirt ") + d.label);
  const Profile p = ProfileOf(d.silhouette);
  Cloth cloth{d.main, d.pattern, d.ink, 1, 16, 6};
  if (d.silhouette == Silhouette::kHighLow) {
    const Profile back = HighLowBack();
    Fabric(cr, SkirtPath(back, d.hem), Cloth{d.accent, Pattern::kNone, {}, 1, 16, 6});
    Folds(cr, back, d.hem, d.accent, 4, 700);
  }
  if (d.trims & kPetticoat) {
    const Profile under = Grown(p, 6, 16);
    Fabric(cr, SkirtPath(under, Hem::kScallop),
           Cloth{Hex(0xFFFDFB), Pattern::kLace, Hex(0xEADFE8), 0.8, 8, 4});
  }
  // Longer than the petticoat (20 against 16), so it hides most of that layer when a design has
  // both. Its folds start 20 above the main hem's middle, where the main skirt then covers their
  // upper ends.
  if (d.trims & kRuffleHem) {
    const Profile under = Grown(p, 5, 20);
    Fabric(cr, SkirtPath(under, Hem::kScallop), Cloth{d.accent, Pattern::kNone, {}, 1, 10, 5});
    Folds(cr, under, Hem::kScallop, d.accent, p.count + 4, HemBase(p, kCX) - 20);
  }
  if (d.silhouette == Silhouette::kTutu) {
    const Profile under = Grown(p, 12, 10);
    Profile u2 = under;
    u2.count += 3;
    Fabric(cr, SkirtPath(u2, Hem::kPoints), Cloth{d.accent, Pattern::kNone, {}, 1, 10, 4});
  }
  if (d.silhouette == Silhouette::kTiered) {
    const double hems[3] = {708, 800, 890};
    const Rgb colours[3] = {d.main, d.trims & kTierColours ? d.accent : d.main,
                            d.trims & kTierColours ? d.trim : d.main};
    // Painted from the lowest tier up, so each tier overlaps the one below. Flares are 6, 10 and
    // 14 and motif counts 8, 10 and 12 from the top down.
    for (int k = 2; k >= 0; --k) {
      Profile tier = Cut(p, hems[k], 6 + 4 * k);
      tier.count = p.count - 2 + 2 * k;
      const Rgb c = colours[k];
      Fabric(cr, SkirtPath(tier, d.hem), Cloth{c, d.pattern, d.ink, 1, 14, 6});
      // Below the first tier, folds start 10 above the hem of the tier above, which is painted
      // later and hides their ends.
      Folds(cr, tier, d.hem, c, 3 + k * 2, k == 0 ? 640 : hems[k - 1] - 10);
      // The gathered seam under the tier above.
      if (k > 0) {
        Line(
            cr,
            [&](cairo_t* kk) {
              std::vector<Pt> seam;
              const double y = hems[k - 1] + 4;
              const double hw = HalfWidthAt(p.side, y) + 4;
              for (int i = 0; i <= 6; ++i) {
                const double x = kCX - hw + 2 * hw * i / 6;
                const double u = (x - kCX) / hw;
                seam.push_back({x, y + 8 * (1 - u * u)});
              }
              Curve(kk, seam);
            },
            Shade(c, 0.2), 2);
      }
    }
  } else if (d.trims & kFrontPanel) {
    Fabric(cr, SkirtPath(p, d.hem), Cloth{d.accent, Pattern::kLace, Tint(d.accent, 0.5), 1, 10, 4});
    Folds(cr, p, d.hem, d.accent, 3);
    FrontPanels(cr, p, Cloth{d.main, d.pattern, d.ink, 1, 12, 5});
  } else {
    Fabric(cr, SkirtPath(p, d.hem), cloth);
    Folds(cr, p, d.hem, d.main, FoldCount(d.silhouette));
  }
  if (d.silhouette == Silhouette::kBubble) BubbleBand(cr, p, Shade(d.main, 0.06));
  if (d.trims & kLaceHem) LaceHem(cr, p);
  if (d.trims & kStarHem) StarHem(cr, p, d.trim);
  if (d.trims & kSwags) Swags(cr, p, d.trim, (d.trims & kRoses) != 0);
  if (d.trims & kTulle) TulleOver(cr, p, rng);
  // Tulle brings its own sparkles. The y range needs a hem below 700; the shortest, the tutu at
  // 712, leaves 680 to 692.
  if (d.pattern == Pattern::kNone && !(d.trims & kTulle)) {
    // A few glints so plain satin still sparkles.
    for (int i = 0; i < 3; ++i) {
      const double y = rng.Uniform(680, p.side.back().y - 20);
      const double hw = HalfWidthAt(p.side, y);
      Sparkle(cr, kCX + rng.Uniform(-hw, hw) * 0.7, y, rng.Uniform(4, 7));
    }
  }
}

}  // namespace artgen::wear

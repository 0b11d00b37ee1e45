// The hair styles: a table of parts (back mass, bangs, locks, buns, braids, accessories) and the
// builders that turn it into the three layers.
#include "hair_styles.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>

#include "draw.hpp"

namespace artgen::hair {

namespace {

constexpr double kPi = std::numbers::pi;

// Chooses the base of the back layer in MakeStyle. kStraight, kWavy and kCurly share the builder
// Mass, and the two twin-tail values share one case, so a change to either builder touches several
// values at once.
enum class Back {
  kCap,
  kBob,
  kStraight,
  kWavy,
  kCurly,
  kPonyHigh,
  kPonySide,
  kTwinTails,
  kTwinShort,
  kCloud
};
// Chooses the fringe that lies over the dome. kBack is the exception: MakeStyle then adds no
// fringe and asks Dome for its longer form, which reaches down to the temples.
enum class Bangs {
  kBlunt,
  kSideR,
  kSideL,
  kMiddle,
  kWispy,
  kHeart,
  kChoppy,
  kBack,
  kSwoop,
  kCurls
};
enum class Mid { kNone, kStraight, kWavy, kRinglets, kBraid, kTwinBraids, kTailOver };
// Extra hair on top of the head. The buns and puffs go into the back layer, while kBraidCrown is
// built in the front layer because it lies on the dome.
enum class Top { kNone, kSpaceBuns, kTopBun, kSideBuns, kHalfBun, kBraidCrown, kPuffs };
enum class Acc {
  kNone,
  kTiara,
  kCrown,
  kBow,
  kFlowers,
  kHeadband,
  kStars,
  kPearls,
  kFlower,
  kRibbons
};

// One row of the style table. Rows are filled by position, so reordering the fields changes the
// meaning of every row below.
struct StyleDef {
  Back back;
  double length;  // canvas y of the back mass's ends
  Bangs bangs;
  Mid mid;
  // Canvas y where the middle locks end. Rows with Mid::kNone hold 0 here, and MakeStyle does not
  // read it for them.
  double midLength;
  Top top;
  Acc acc;
  // Written as 0xRRGGBB for Hex. It also colours the ties of braids and ponytails, so changing an
  // accessory's colour can change a tie too.
  std::uint32_t accColour;
  bool frame;  // short locks framing the face (front layer)
};

// Canvas y grows downwards, so a larger value means longer hair; the crown lies at 180. kBobY
// doubles as the limit in MakeStyle that picks the smaller cloud.
constexpr double kShort = 430, kBobY = 480, kShoulder = 560, kMidBack = 660, kWaist = 730,
                 kLong = 850, kFloor = 960;

// A row's position is its style number. TurnedButton and the twin-tail case of MakeStyle refer to
// rows by number, so inserting or moving a row means updating both. Rows missing at the end would
// compile as zero-filled styles, while surplus ones would not compile.
constexpr std::array<StyleDef, kStyles> kStyleDefs = {{
    /* 0*/ {Back::kStraight, kWaist, Bangs::kBlunt, Mid::kStraight, kMidBack, Top::kNone,
            Acc::kTiara, 0xF06FA8, false},
    /* 1*/ {Back::kBob, kBobY, Bangs::kBlunt, Mid::kNone, 0, Top::kNone, Acc::kBow, 0xF06FA8, true},
    /* 2*/
    {Back::kWavy, kLong, Bangs::kMiddle, Mid::kWavy, kWaist, Top::kNone, Acc::kFlowers, 0xF48FB8,
     false},
    /* 3*/
    {Back::kTwinTails, kLong, Bangs::kBlunt, Mid::kNone, 0, Top::kNone, Acc::kRibbons, 0xB58CF0,
     true},
    /* 4*/
    {Back::kPonyHigh, kMidBack, Bangs::kSideR, Mid::kNone, 0, Top::kNone, Acc::kBow, 0x7CC3F5,
     true},
    /* 5*/
    {Back::kCloud, kBobY, Bangs::kChoppy, Mid::kNone, 0, Top::kNone, Acc::kStars, 0xF7C948, false},
    /* 6*/
    {Back::kCurly, kLong, Bangs::kWispy, Mid::kRinglets, kWaist, Top::kNone, Acc::kTiara, 0x7CC3F5,
     false},
    /* 7*/
    {Back::kCap, kShort, Bangs::kHeart, Mid::kNone, 0, Top::kSpaceBuns, Acc::kPearls, 0xFFFFFF,
     true},
    /* 8*/
    {Back::kWavy, kShoulder, Bangs::kSideL, Mid::kNone, 0, Top::kNone, Acc::kHeadband, 0x7FD8BE,
     true},
    /* 9*/
    {Back::kCap, kShort, Bangs::kSideR, Mid::kBraid, kLong, Top::kNone, Acc::kFlower, 0xF06FA8,
     true},
    /*10*/
    {Back::kBob, kBobY, Bangs::kMiddle, Mid::kRinglets, kShoulder, Top::kNone, Acc::kBow, 0xB58CF0,
     false},
    /*11*/
    {Back::kCap, kShort, Bangs::kBlunt, Mid::kTwinBraids, kLong, Top::kNone, Acc::kRibbons,
     0x7FD8BE, false},
    /*12*/
    {Back::kCloud, kWaist, Bangs::kMiddle, Mid::kRinglets, kWaist, Top::kNone, Acc::kCrown,
     0xF06FA8, false},
    /*13*/
    {Back::kCap, kShort, Bangs::kBack, Mid::kNone, 0, Top::kTopBun, Acc::kTiara, 0xB58CF0, true},
    /*14*/
    {Back::kCloud, kShoulder, Bangs::kCurls, Mid::kNone, 0, Top::kNone, Acc::kFlower, 0xF7C948,
     false},
    /*15*/
    {Back::kStraight, kMidBack, Bangs::kHeart, Mid::kRinglets, kMidBack, Top::kNone, Acc::kBow,
     0xF48FB8, false},
    /*16*/
    {Back::kCap, kShort, Bangs::kCurls, Mid::kBraid, kWaist, Top::kNone, Acc::kFlower, 0xF7C948,
     false},
    /*17*/
    {Back::kBob, kShoulder, Bangs::kMiddle, Mid::kWavy, kShoulder, Top::kHalfBun, Acc::kHeadband,
     0xF06FA8, false},
    /*18*/
    {Back::kCap, kShort, Bangs::kSideR, Mid::kTwinBraids, kWaist, Top::kSpaceBuns, Acc::kFlowers,
     0xF7C948, false},
    /*19*/
    {Back::kTwinShort, kShoulder, Bangs::kWispy, Mid::kNone, 0, Top::kNone, Acc::kStars, 0xF06FA8,
     true},
    /*20*/
    {Back::kStraight, kMidBack, Bangs::kBlunt, Mid::kNone, 0, Top::kHalfBun, Acc::kBow, 0xF7C948,
     true},
    /*21*/
    {Back::kStraight, kFloor, Bangs::kSwoop, Mid::kStraight, kLong, Top::kNone, Acc::kCrown,
     0x7CC3F5, false},
    /*22*/
    {Back::kCurly, kFloor, Bangs::kMiddle, Mid::kRinglets, kLong, Top::kSpaceBuns, Acc::kPearls,
     0xFFFFFF, false},
    /*23*/
    {Back::kCurly, kShoulder, Bangs::kSideL, Mid::kTailOver, kWaist, Top::kNone, Acc::kBow,
     0xF06FA8, false},
    /*24*/
    {Back::kTwinShort, kBobY, Bangs::kSwoop, Mid::kNone, 0, Top::kNone, Acc::kTiara, 0xF48FB8,
     false},
    /*25*/
    {Back::kCap, kShort, Bangs::kBlunt, Mid::kNone, 0, Top::kSideBuns, Acc::kPearls, 0xFFFFFF,
     true},
    /*26*/
    {Back::kCurly, kShoulder, Bangs::kHeart, Mid::kNone, 0, Top::kNone, Acc::kFlower, 0xB58CF0,
     false},
    /*27*/
    {Back::kBob, kBobY, Bangs::kBlunt, Mid::kNone, 0, Top::kTopBun, Acc::kHeadband, 0xB58CF0, true},
    /*28*/
    {Back::kTwinTails, kMidBack, Bangs::kWispy, Mid::kNone, 0, Top::kSpaceBuns, Acc::kRibbons,
     0xF06FA8, false},
    /*29*/
    {Back::kCurly, kMidBack, Bangs::kBack, Mid::kNone, 0, Top::kBraidCrown, Acc::kFlowers, 0xF06FA8,
     false},
    /*30*/
    {Back::kCap, kShort, Bangs::kCurls, Mid::kNone, 0, Top::kPuffs, Acc::kRibbons, 0x7FD8BE, false},
    /*31*/
    {Back::kCurly, kMidBack, Bangs::kChoppy, Mid::kRinglets, kShoulder, Top::kNone, Acc::kTiara,
     0x7FD8BE, false},
    /*32*/
    {Back::kPonyHigh, kFloor, Bangs::kWispy, Mid::kNone, 0, Top::kBraidCrown, Acc::kCrown, 0xF7C948,
     false},
    /*33*/
    {Back::kTwinShort, kShoulder, Bangs::kSwoop, Mid::kNone, 0, Top::kPuffs, Acc::kBow, 0xD9463F,
     false},
    /*34*/
    {Back::kTwinTails, kWaist, Bangs::kHeart, Mid::kNone, 0, Top::kNone, Acc::kStars, 0xF7C948,
     false},
    /*35*/
    {Back::kWavy, kFloor, Bangs::kHeart, Mid::kWavy, kLong, Top::kHalfBun, Acc::kRibbons, 0xB58CF0,
     false},
}};

// Angles run clockwise on screen because y grows downwards: 180 is the left side, 270 the crown,
// 360 the right side. `k` shrinks the point towards the dome's centre: OnDome(270) is (376, 180),
// and with k = 0.8 it is (376, 207.2).
Pt OnDome(double angleDeg, double k = 1.0) {
  const double a = angleDeg * kPi / 180;
  return {kCX + std::cos(a) * kDomeRX * k, kDomeY + std::sin(a) * kDomeRY * k};
}

// Scaling a unit circle gives the ellipse. The restore drops the scaling but keeps the path, so a
// later stroke has an even width. cairo_arc joins a line from any current point, so callers start
// a new sub-path first. The angles must increase, which takes the arc from left to right over the
// crown.
void DomeArc(cairo_t* cr, double fromDeg, double toDeg) {
  cairo_save(cr);
  cairo_translate(cr, kCX, kDomeY);
  cairo_scale(cr, kDomeRX, kDomeRY);
  cairo_arc(cr, 0, 0, 1, fromDeg * kPi / 180, toDeg * kPi / 180);
  cairo_restore(cr);
}

// Six points from 206 to 246 degrees, at 0.8 of the dome's size, give a highlight on the upper
// left. Dome and Fringe share it, so the shine stays in place when a fringe covers the dome.
std::vector<std::vector<Pt>> DomeGloss() {
  std::vector<Pt> g;
  for (int a = 206; a <= 246; a += 8) g.push_back(OnDome(a, 0.8));
  return {g};
}

// --- front layer ---

// The arc a fringe hangs from: it ends on the sides of the head above the ears, so the outer
// locks turn back into the head's outline there instead of hanging down beside the ears.
constexpr double kFringeFrom = 187, kFringeTo = 353;

// The dome alone (hair pulled back) reaches down to the temples; under a fringe it ends where
// the fringe's arc does, so no corner of it shows below the outer locks.
Piece Dome(bool underFringe = false) {
  Piece p;
  // Captures by value: the path is kept in the Piece and called again for the fill, the clip and
  // the outline, long after this function has returned.
  p.path = [underFringe](cairo_t* cr) {
    cairo_new_sub_path(cr);
    if (underFringe) {
      // The arc ends on the right, so the lower edge has to be listed from right to left. The
      // factor 0.97 puts its ends just inside the arc's ends.
      DomeArc(cr, kFringeFrom, kFringeTo);
      AppendCurve(
          cr,
          {OnDome(kFringeTo, 0.97), {486, 268}, {376, 234}, {266, 268}, OnDome(kFringeFrom, 0.97)});
    } else {
      // 374 is 360 + 14, so the end angle stays above the start and the arc sweeps over the crown.
      // Both ends drop 14 degrees below the dome's centre, to about y = 349, close to where the
      // lower edge starts and stops at 346.
      DomeArc(cr, 166, 374);
      AppendCurve(cr, {{508, 346}, {486, 268}, {376, 234}, {266, 268}, {244, 346}});
    }
    cairo_close_path(cr);
  };
  // Four strands fan out from the crown, with none in the middle. For dx = 110 the x values are
  // 403.5, 453 and 486, so the strand leaves the crown steeply and spreads as it falls.
  for (int dx : {-110, -60, 60, 110}) {
    p.strands.push_back({{kCX + dx * 0.25, 192}, {kCX + dx * 0.7, 226}, {kCX + dx, 262}});
  }
  p.gloss = DomeGloss();
  return p;
}

// Bangs: the dome's arc plus a fringe edge from right to left. The edge is either a smooth curve
// through points (a parted or swept fringe) or a row of locks.
using Edge = std::function<void(cairo_t*)>;

// Joins the dome's arc to any lower edge. The arc leaves the current point at its right end, so
// `edge` must carry on from there and finish at the left end, without starting a new sub-path.
// `tips` shapes the strands and has no effect on the outline.
Piece Fringe(Edge edge, std::vector<Pt> tips) {
  Piece p;
  p.path = [edge](cairo_t* cr) {
    cairo_new_sub_path(cr);
    DomeArc(cr, kFringeFrom, kFringeTo);
    edge(cr);
    cairo_close_path(cr);
  };
  // Each strand runs from near the crown towards a tip and stops 14 above it, clear of the
  // outline. For the tip (500, 316) the points are (413.2, 200), (469, 262) and (500, 302).
  for (const Pt& t : tips) {
    p.strands.push_back({{kCX + (t.x - kCX) * 0.3, 200},
                         {kCX + (t.x - kCX) * 0.75, (200 + t.y) / 2 + 4},
                         {t.x, t.y - 14}});
  }
  p.gloss = DomeGloss();
  return p;
}

// Builds a smooth fringe from its inner points, listed from right to left. Every second point,
// counting from the first, also becomes the end of a strand: nine points give five strands. Adding
// one point at the front therefore shifts which points carry strands.
Piece Fringe(std::vector<Pt> fringe) {
  std::vector<Pt> tips;
  for (std::size_t i = 0; i < fringe.size(); i += 2) tips.push_back(fringe[i]);
  return Fringe(
      [fringe](cairo_t* cr) {
        // The arc's two end points are added here, so the edge meets the dome whatever inner
        // points the caller passes.
        std::vector<Pt> f = {OnDome(kFringeTo)};
        f.insert(f.end(), fringe.begin(), fringe.end());
        f.push_back(OnDome(kFringeFrom));
        AppendCurve(cr, f, 0.9);
      },
      tips);
}

// A fringe of locks, right to left: every lock ends in a round tip (level at its lowest point)
// and two neighbours meet at a parting `valley` above the higher tip, so the edge reads as soft
// locks of hair rather than a torn zig-zag. `lean` tilts every tip sideways (a swept fringe).
Piece Locks(const std::vector<double>& xs, const std::vector<double>& ys, double valley,
            double lean = 0) {
  std::vector<Pt> parts;  // the partings, with the outer ends
  const std::size_t n = xs.size();
  // Neighbouring locks meet halfway between their tips. The smaller y is the higher tip, so the
  // parting stays above both: tips (500, 316) and (460, 294) with valley 22 meet at (480, 272).
  // `ys` must be at least as long as `xs`.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    parts.push_back({(xs[i] + xs[i + 1]) / 2, std::min(ys[i], ys[i + 1]) - valley});
  }
  // The outer locks come round from the sides of the head, where the fringe's arc ends.
  parts.insert(parts.begin(), OnDome(kFringeTo));
  // With both ends added there is one parting more than there are tips, so parts[i] and parts[i +
  // 1] enclose tips[i]. The edge loop below relies on that.
  parts.push_back(OnDome(kFringeFrom));
  std::vector<Pt> tips;
  // `lean` moves the tips and leaves the partings where they are, which slants the locks without
  // shifting the whole fringe.
  for (std::size_t i = 0; i < n; ++i) tips.push_back({xs[i] + lean, ys[i]});
  return Fringe(
      [parts, tips](cairo_t* cr) {
        // The first curve starts at the path's current point, the right end of the arc, which is
        // the same point as parts[0]. That is why no move or line comes first.
        for (std::size_t i = 0; i < tips.size(); ++i) {
          const Pt a = parts[i], t = tips[i], b = parts[i + 1];
          // Down from the parting, round through the tip, back up to the next parting.
          cairo_curve_to(cr, a.x, a.y + 0.7 * (t.y - a.y), t.x + 0.6 * (a.x - t.x), t.y, t.x, t.y);
          // The control point lies level with the tip, as does the last one of the curve before,
          // so the two halves meet without a corner. At the parting the curve arrives vertically
          // and the next one leaves vertically, which makes the sharp notch between locks.
          cairo_curve_to(cr, t.x - 0.6 * (t.x - b.x), t.y, b.x, b.y + 0.7 * (t.y - b.y), b.x, b.y);
        }
      },
      tips);
}

// All coordinate lists run from right to left, as both Fringe and Locks expect. Reversing one
// would make the edge cross itself on its way back to the dome's left end.
Piece MakeBangs(Bangs b) {
  switch (b) {
    case Bangs::kBlunt:
      // The outer tips hang at 316 and the inner ones at 292 to 294, so the straight fringe drops
      // a little at the sides.
      return Locks({500, 460, 418, 376, 334, 292, 252}, {316, 294, 292, 294, 292, 294, 316}, 22);
    case Bangs::kSideR:  // swept towards the screen's right
      return Locks({504, 470, 428, 380, 330, 284, 252}, {338, 312, 298, 284, 270, 262, 286}, 20, 5);
    case Bangs::kSideL:
      // The exact mirror of kSideR about x = 376: 504 becomes 248, the heights are reversed and
      // the lean changes sign. Edit both together to keep them a pair.
      return Locks({500, 468, 422, 372, 324, 282, 248}, {286, 262, 270, 284, 298, 312, 338}, 20,
                   -5);
    // The edge climbs to y = 226 at x = 376, which opens the parting in the middle, and falls
    // evenly to 336 on both sides.
    case Bangs::kMiddle:
      return Fringe({{500, 336},
                     {474, 300},
                     {440, 262},
                     {404, 236},
                     {376, 226},
                     {348, 236},
                     {312, 262},
                     {278, 300},
                     {252, 336}});
    case Bangs::kWispy:
      return Locks({504, 474, 446, 418, 390, 362, 334, 306, 278, 248},
                   {318, 298, 290, 296, 288, 296, 290, 298, 292, 318}, 18);
    // The short, steep rise to y = 246 at the centre makes a notch between two lower lobes.
    case Bangs::kHeart:
      return Fringe({{506, 330},
                     {476, 296},
                     {436, 286},
                     {400, 270},
                     {376, 246},
                     {352, 270},
                     {316, 286},
                     {276, 296},
                     {246, 330}});
    case Bangs::kChoppy:
      // Inner tips alternate between about 284 and 301, which gives the uneven cut. The outer ones
      // hang lower, at 320 and 318.
      return Locks({502, 466, 430, 394, 356, 320, 284, 250},
                   {320, 300, 284, 302, 286, 300, 282, 318}, 16);
    // An uneven sweep: the edge is highest at (284, 252), on the screen's left, and hangs longest
    // on the right.
    case Bangs::kSwoop:
      return Fringe({{508, 344},
                     {490, 300},
                     {456, 290},
                     {410, 296},
                     {356, 290},
                     {310, 272},
                     {284, 252},
                     {262, 262},
                     {250, 300}});
    case Bangs::kCurls: {  // a row of round curls
      std::vector<double> xs, ys;
      // Eight tips spaced 31.5 apart, from x = 486 to 265.5. The sine lifts the middle of the row:
      // the outer tips lie at about y = 299.3 and the two central ones at about 288.3.
      for (int i = 0; i < 8; ++i) {
        xs.push_back(486 - i * 31.5);
        ys.push_back(302 - std::sin((i + 0.5) / 8.0 * kPi) * 14);
      }
      Piece p = Locks(xs, ys, 18);
      // Locks has already added long strands from the crown. They are replaced by one small arch
      // in each curl, centred 12 above its tip.
      p.strands.clear();
      for (int i = 0; i < 8; ++i) {
        const double x = xs[static_cast<std::size_t>(i)], y = ys[static_cast<std::size_t>(i)] - 12;
        p.strands.push_back({{x - 8, y + 2}, {x, y - 6}, {x + 8, y + 2}});
      }
      return p;
    }
    case Bangs::kBack: {
      Piece p = Dome();
      return p;
    }
  }
  return Dome();
}

// With `right` set, m is -1 and the lock lies at x = 268 to 260, on the screen's left; otherwise
// it lies at 484 to 492. The sign of the wave flips as well, so the two locks are mirror images.
Piece FrameLock(bool right) {
  const double m = right ? -1 : 1;
  // Its top starts high and narrow, well inside the dome, so no flat end shows beside the eye;
  // the lock swells below the dome's edge and tapers to its tip.
  const Pt top = {kCX + m * 108, 236}, bottom = {kCX + m * 116, 440};
  Piece p;
  // The bulge of 16 peaks nearly a third of the way down, where half the width is about 9.6 + 8 =
  // 17.6, against 9 at the top.
  p.path = Lock(top, bottom, 18, 22, m * 6, 1.5, 0, 16);
  // A single strand gets offset 0, so it follows the centre line. Its wave values must match those
  // given to Lock, or the strand drifts away from the lock's middle.
  p.strands = LockStrands(top, bottom, 26, 1, m * 6, 1.5);
  p.shadowDx = 5;
  p.shadowDy = 5;
  return p;
}

// --- braids, buns, curls ---

void AddBraid(Layer& layer, Pt from, Pt to, double width) {
  // `u` points along the braid and `n` across it. Both divide by the length, so `from` and `to`
  // must be different points.
  const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  const Pt u = {dx / len, dy / len}, n = {-u.y, u.x};
  // Aims at segments about 30 long, with at least three. A braid from (286, 380) to (318, 850) is
  // about 471 long, giving 15 segments of about 31.4.
  const int segments = std::max(3, static_cast<int>(len / 30));
  const double step = len / segments;
  for (int k = 0; k < segments; ++k) {
    const double t = (k + 0.5) * step;
    // Even and odd segments sit on opposite sides of the centre line and lean opposite ways, which
    // makes the plait. The width shrinks towards the end: with 15 segments the last has about 0.77
    // of the full width.
    const double side = (k % 2 == 0) ? 1 : -1;
    const double w = width * (1 - 0.25 * k / segments);
    const Pt c = {from.x + u.x * t + n.x * side * w * 0.16,
                  from.y + u.y * t + n.y * side * w * 0.16};
    const double ang = std::atan2(u.y, u.x) + side * 0.55;
    Piece p;
    // Each ellipse is 1.56 steps long, so neighbours overlap. Pieces are added from the top down,
    // so every segment covers the end of the one above.
    p.path = [c, w, step, ang](cairo_t* cr) { Ellipse(cr, c.x, c.y, step * 0.78, w * 0.42, ang); };
    p.strands = {{{c.x - n.x * side * w * 0.2 - u.x * step * 0.3,
                   c.y - n.y * side * w * 0.2 - u.y * step * 0.3},
                  {c.x + n.x * side * w * 0.15 + u.x * step * 0.3,
                   c.y + n.y * side * w * 0.15 + u.y * step * 0.3}}};
    p.shadowDx = 4;
    p.shadowDy = 4;
    layer.pieces.push_back(p);
  }
  // The tuft below the tie.
  Piece tuft;
  // Starts 4 before the braid's end, under the place where MakeStyle puts the tie, and reaches 44
  // beyond it. Braids therefore hang lower than the midLength in the table.
  const Pt a = {to.x - u.x * 4, to.y - u.y * 4}, b = {to.x + u.x * 44, to.y + u.y * 44};
  tuft.path = Lock(a, b, width * 0.55, width * 0.7, 3, 1);
  tuft.strands = LockStrands(a, b, width * 0.5, 2, 3, 1);
  tuft.shadowDx = 4;
  tuft.shadowDy = 4;
  layer.pieces.push_back(tuft);
}

// A round piece with two curved strands and a highlight on the upper left. All offsets are
// fractions of `r`, so a bun of any size keeps the same look.
void AddBun(Layer& layer, Pt c, double r) {
  Piece p;
  p.path = [c, r](cairo_t* cr) { Circle(cr, c.x, c.y, r); };
  p.strands = {{{c.x - r * 0.6, c.y - r * 0.2},
                {c.x - r * 0.1, c.y - r * 0.55},
                {c.x + r * 0.5, c.y - r * 0.3}},
               {{c.x - r * 0.5, c.y + r * 0.3},
                {c.x + r * 0.1, c.y + r * 0.05},
                {c.x + r * 0.6, c.y + r * 0.25}}};
  p.gloss = {{{c.x - r * 0.62, c.y - r * 0.05},
              {c.x - r * 0.45, c.y - r * 0.45},
              {c.x - r * 0.1, c.y - r * 0.65}}};
  layer.pieces.push_back(p);
}

// Stacks shrinking curls from `top` down to about `bottomY`, shifted 6 to alternate sides. From y
// = 330 to 730 with r = 26, 400 / 33.8 gives 11 curls, whose radii fall from 26 to about 18.9.
// There are at least two, even for a very short drop.
void AddRinglets(Layer& layer, Pt top, double bottomY, double r) {
  const int n = std::max(2, static_cast<int>((bottomY - top.y) / (r * 1.3)));
  for (int k = 0; k < n; ++k) {
    const double rr = r * (1 - 0.3 * k / n);
    // Adding `rr` turns the slot's upper edge into a centre, so the first curl hangs below `top`
    // and is not centred on it.
    const Pt c = {top.x + ((k % 2) ? 6 : -6), top.y + k * (bottomY - top.y) / n + rr};
    Piece p;
    p.path = [c, rr](cairo_t* cr) { Ellipse(cr, c.x, c.y, rr, rr * 0.9); };
    p.strands = {{{c.x - rr * 0.55, c.y + rr * 0.1},
                  {c.x, c.y - rr * 0.4},
                  {c.x + rr * 0.5, c.y + rr * 0.15}}};
    p.gloss = {{{c.x - rr * 0.55, c.y - rr * 0.2}, {c.x - rr * 0.2, c.y - rr * 0.55}}};
    p.shadowDx = 5;
    p.shadowDy = 5;
    layer.pieces.push_back(p);
  }
}

// --- back layer ---

Piece BackCap() {
  Piece p;
  // A fixed outline, symmetric about x = 376 and starting at the crown. It takes no length, so the
  // `length` of a kCap row has no effect on it.
  p.path = [](cairo_t* cr) {
    Blob(cr, {{376, 180},
              {470, 194},
              {528, 254},
              {542, 340},
              {528, 420},
              {490, 456},
              {376, 470},
              {262, 456},
              {224, 420},
              {210, 340},
              {224, 254},
              {282, 194}});
  };
  p.strands = {{{248, 360}, {240, 410}}, {{504, 360}, {512, 410}}};
  return p;
}

// Traces one closed outline: down the left side, across the tips, up the right side and over the
// crown. The points must stay in that order or the shape folds over itself. `length` has to be
// well below y = 330, since the widening divides by length - 330.
Piece Mass(Back kind, double length) {
  const bool wavy = kind == Back::kWavy, curly = kind == Back::kCurly;
  Piece p;
  // Longer hair spreads wider: a length of 560 adds 11.2 on each side and 960 adds 39.2. The limit
  // of 40 takes over just past y = 971.
  const double spread = std::min(40.0, (length - 400) * 0.07);
  // The edge's x at height y, with side -1 for left and 1 for right. The width is 150 down to y =
  // 330 and then grows to 150 + spread. The wave is part of the width, so both sides swell and
  // narrow together.
  auto edgeX = [&](double y, double side) {
    const double w = 150 + spread * std::clamp((y - 330) / (length - 330), 0.0, 1.0) +
                     (wavy ? 10 * std::sin((y - 300) / 70) : 0) + (curly ? 14 : 0);
    return kCX + side * w;
  };
  std::vector<Pt> pts;
  // Stops more than 30 above the ends to leave room for the corner points of the tips.
  for (double y = 260; y < length - 30; y += 50) pts.push_back({edgeX(y, -1), y});
  // Bottom tips from left to right.
  const double x0 = edgeX(length, -1) + 6, x1 = edgeX(length, 1) - 6;
  // Counts the gaps, not the ends: the loop includes both limits, so 5 gives six ends and 7 gives
  // eight.
  const int tips = curly ? 7 : 5;
  for (int i = 0; i <= tips; ++i) {
    const double x = x0 + (x1 - x0) * i / tips;
    const double flick = wavy ? ((i % 2) ? 10 : -6) : 0;
    // The outermost ends sit 16 higher, which rounds the lower corners of the mass.
    const double y = length - ((i == 0 || i == tips) ? 16 : 0) + ((curly && i % 2) ? -4 : 0);
    if (i == 0 || i == tips) {
      pts.push_back({x + flick, y});
    } else {  // a round end: two points either side of the tip, a little higher
      const double q = (x1 - x0) / tips * 0.2;
      pts.push_back({x + flick - q, y - 3});
      pts.push_back({x + flick + q, y - 3});
    }
    // A notch halfway to the next end, 24 or 30 above the lowest line. The last end has none,
    // because the outline turns up the right side there.
    if (i < tips) pts.push_back({x + (x1 - x0) / tips / 2, length - (curly ? 30 : 24)});
  }
  // These heights need not match those on the left. Both sides take their x from edgeX, so the
  // shape stays balanced.
  for (double y = length - 60; y >= 260; y -= 50) pts.push_back({edgeX(y, 1), y});
  pts.push_back({500, 212});
  pts.push_back({376, 180});
  pts.push_back({252, 212});
  p.path = [pts](cairo_t* cr) { Blob(cr, pts, 0.95); };
  // Four strands at -0.6, -0.2, 0.2 and 0.6 of the half width. They fan out with the mass: at
  // length 560 the first runs from x = 304 towards about 289.
  for (int i = 1; i <= 4; ++i) {
    const double fx = -1 + i * 0.4;
    const double topX = kCX + fx * 120, botX = kCX + fx * (150 + spread) * 0.9;
    std::vector<Pt> s;
    for (double y = 380; y < length - 30; y += 60) {
      const double u = (y - 380) / std::max(1.0, length - 410);
      // Uses the same sine as the edges, so the strands of wavy hair bend at the same heights as
      // its outline.
      s.push_back({topX + (botX - topX) * u + (wavy ? 8 * std::sin((y - 300) / 70) : 0), y});
    }
    // A line needs two points, and at a length of 470 or less the loop yields at most one.
    if (s.size() >= 2) p.strands.push_back(s);
  }
  if (curly) {
    // Small curl marks every 90 down both sides, 26 in from the edge, so they follow the outline
    // as it widens.
    for (double y = 420; y < length - 40; y += 90) {
      for (int side = -1; side <= 1; side += 2) {
        const double x = edgeX(y, side) - side * 26;
        p.strands.push_back({{x - 12, y}, {x, y - 10}, {x + 12, y}, {x, y + 10}});
      }
    }
  }
  p.gloss = {{{edgeX(330, -1) + 22, 330}, {edgeX(380, -1) + 18, 380}, {edgeX(430, -1) + 20, 430}}};
  p.shadowDx = 12;
  p.shadowDy = 6;
  return p;
}

// A fixed outline, so a row's `length` does not alter it. The ends reach y = 490 near both sides
// while the middle stays at 478, which turns the tips slightly inwards.
Piece Bob() {
  Piece p;
  p.path = [](cairo_t* cr) {
    Blob(cr, {{376, 180},
              {478, 196},
              {536, 260},
              {552, 360},
              {548, 440},
              {528, 482},
              {486, 490},
              {460, 470},
              {376, 478},
              {292, 470},
              {266, 490},
              {224, 482},
              {204, 440},
              {200, 360},
              {216, 260},
              {274, 196}});
  };
  p.strands = {{{236, 340}, {226, 400}, {238, 456}}, {{516, 340}, {526, 400}, {514, 456}}};
  p.gloss = {{{232, 300}, {222, 350}, {224, 390}}};
  return p;
}

// A fluffy cloud of curls: a bumpy ellipse with little curl marks inside.
Piece Cloud(Pt c, double rx, double ry, int bumps) {
  Piece p;
  std::vector<Pt> pts;
  // Round puffs with a soft dip between them (a valley, two shoulders and the top of each
  // puff), not the points of a star.
  const double step = 2 * kPi / bumps;
  for (int k = 0; k < bumps; ++k) {
    // Four points for each puff: its fraction `f` of the step and its distance `r` from the
    // centre. Eleven bumps give 44 points. The first pair names its type because the list's
    // element type is deduced from it.
    for (auto [f, r] : {std::pair{0.0, 0.89}, {0.22, 0.975}, {0.5, 1.02}, {0.78, 0.975}}) {
      const double a = (k + f) * step - kPi / 2;
      pts.push_back({c.x + std::cos(a) * rx * r, c.y + std::sin(a) * ry * r});
    }
  }
  p.path = [pts](cairo_t* cr) { Blob(cr, pts, 1.0); };
  // The seed depends on the cloud's place and width alone, so the same cloud gets the same marks
  // on each run, and two puffs at different places get different seeds. Moving a cloud, or drawing
  // numbers in another order, rearranges its marks.
  Rng rng(static_cast<std::uint64_t>(c.x * 131 + c.y * 7 + rx));
  for (int k = 0; k < bumps; ++k) {
    // The distance stops at 0.8, below the 0.89 of the valleys, which keeps the centres of the
    // marks inside the outline.
    const double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(0.35, 0.8);
    const Pt q = {c.x + std::cos(a) * rx * d, c.y + std::sin(a) * ry * d};
    p.strands.push_back(
        {{q.x - 9, q.y + 3}, {q.x - 2, q.y - 6}, {q.x + 7, q.y - 2}, {q.x + 4, q.y + 6}});
  }
  p.gloss = {{{c.x - rx * 0.7, c.y - ry * 0.2},
              {c.x - rx * 0.55, c.y - ry * 0.5},
              {c.x - rx * 0.3, c.y - ry * 0.7}}};
  p.shadowDx = 12;
  p.shadowDy = 10;
  return p;
}

// Builds the outline, strands and highlight from the same ends and wave values, so all three bend
// together. Pass any new wave setting to all three calls. `top` and `bottom` must differ, since
// the helpers divide by their distance.
Piece Tail(Pt top, Pt bottom, double w0, double w1, double wave, double waves, double phase,
           double bulge = 0) {
  Piece p;
  p.path = Lock(top, bottom, w0, w1, wave, waves, phase, bulge);
  p.strands = LockStrands(top, bottom, (w0 + w1) / 2, 3, wave, waves, phase);
  // On a tail that hangs down, the helper's normal points to the screen's left, so the negative
  // offset places the shine right of the centre. It covers the stretch from 12% to 40% of the
  // length.
  p.gloss = {LockLine(top, bottom, wave, waves, phase, -w0 * 0.22, 0.12, 0.4)};
  p.shadowDx = 8;
  p.shadowDy = 4;
  return p;
}

// --- accessories ---

void Tiara(cairo_t* cr, Rgb gem, bool big) {
  // `s` widens the shape around the head's centre while the base stays at y = 222, so the larger
  // form rises higher from the same place on the hair.
  const double s = big ? 1.25 : 1.0;
  const double base = 222, top = big ? 150 : 168;
  std::vector<Pt> outline = {{kCX - 62 * s, base + 2},
                             {kCX - 54 * s, base - 22 * s},
                             {kCX - 34 * s, base - 10},
                             {kCX - 22 * s, base - 38 * s},
                             {kCX, top},
                             {kCX + 22 * s, base - 38 * s},
                             {kCX + 34 * s, base - 10},
                             {kCX + 54 * s, base - 22 * s},
                             {kCX + 62 * s, base + 2},
                             {kCX, base - 8}};
  Look gold = Flat(pal::kGold, 3, 3);
  Shape(
      cr,
      [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, outline[0].x, outline[0].y);
        for (std::size_t i = 1; i + 1 < outline.size(); ++i)
          cairo_line_to(k, outline[i].x, outline[i].y);
        // The control points lie above the two ends, so the lower edge bows upwards, to about y =
        // 215 in the middle, and follows the curve of the head.
        cairo_curve_to(k, kCX + 40 * s, base - 10, kCX - 40 * s, base - 10, outline[0].x,
                       outline[0].y);
        cairo_close_path(k);
      },
      gold);
  Shape(
      cr, [&](cairo_t* k) { Ellipse(k, kCX, base - 22 * s, 10 * s, 12 * s); }, Flat(gem, 2, 3));
  Gloss(cr, kCX - 3 * s, base - 27 * s, 3 * s, 4 * s);
  for (int side = -1; side <= 1; side += 2) {
    Shape(
        cr, [&](cairo_t* k) { Circle(k, kCX + side * 40 * s, base - 12, 5.5 * s); },
        Flat(pal::kSky, 1, 1));
    Shape(
        cr, [&](cairo_t* k) { Circle(k, kCX + side * 22 * s, base - 40 * s, 5 * s); },
        Flat(pal::kWhite, 1, 1));
  }
  Shape(
      cr, [&](cairo_t* k) { Circle(k, kCX, top, 6 * s); }, Flat(pal::kWhite, 1, 1));
  Sparkle(cr, kCX + 30 * s, top + 6, 8);
}

// Draws around the origin after moving to `knot`, so `tilt` turns the whole bow about its knot; a
// positive value turns it clockwise on screen. The restore keeps this out of later drawing.
void Bow(cairo_t* cr, Pt knot, double size, Rgb c, double tilt = 0) {
  cairo_save(cr);
  cairo_translate(cr, knot.x, knot.y);
  cairo_rotate(cr, tilt);
  // Both halves come from one set of points, mirrored by `s`. They meet at the origin, where the
  // knot drawn afterwards covers their inner ends.
  for (int s = -1; s <= 1; s += 2) {
    Shape(
        cr,
        [&](cairo_t* k) {
          Blob(k,
               {{0, 0},
                {s * size * 0.9, -size * 0.65},
                {s * size * 1.1, size * 0.1},
                {s * size * 0.75, size * 0.55}},
               0.9);
        },
        Flat(c, 3, 3));
    Shape(
        cr,
        [&](cairo_t* k) {
          Blob(k,
               {{s * size * 0.1, size * 0.1},
                {s * size * 0.5, size * 1.1},
                {s * size * 0.2, size * 1.0}},
               0.7);
        },
        Flat(Shade(c, 0.05), 2, 2));
  }
  Shape(
      cr, [&](cairo_t* k) { Ellipse(k, 0, 0, size * 0.28, size * 0.32); },
      Flat(Shade(c, 0.1), 2, 2));
  Gloss(cr, -size * 0.6, -size * 0.2, size * 0.16, size * 0.1, -0.5, 0.7);
  cairo_restore(cr);
}

// Five petals, 72 degrees apart, the first pointing up. Their centres lie 0.62 r out and their
// radius is 0.5 r, so neighbours overlap and the flower reaches 1.12 r. The gold centre comes last
// and covers the gap in the middle.
void Flower(cairo_t* cr, Pt c, double r, Rgb petal) {
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * kPi / 5 - kPi / 2;
    Shape(
        cr,
        [&](cairo_t* q) {
          Circle(q, c.x + std::cos(a) * r * 0.62, c.y + std::sin(a) * r * 0.62, r * 0.5);
        },
        Flat(petal, 2, 2));
  }
  Shape(
      cr, [&](cairo_t* q) { Circle(q, c.x, c.y, r * 0.34); }, Flat(pal::kGold, 1, 1));
}

// Stores drawing functions that run when the layer is painted, after its pieces. They capture by
// value, because the locals here are gone by then.
void Extras(Layer& layer, const StyleDef& s) {
  const Rgb c = Hex(s.accColour);
  switch (s.acc) {
    case Acc::kTiara:
      layer.extras.push_back([c](cairo_t* cr) { Tiara(cr, c, false); });
      break;
    case Acc::kCrown:
      layer.extras.push_back([c](cairo_t* cr) { Tiara(cr, c, true); });
      break;
    case Acc::kBow:
      layer.extras.push_back([c](cairo_t* cr) { Bow(cr, {478, 222}, 30, c, 0.35); });
      break;
    case Acc::kFlowers:
      layer.extras.push_back([c](cairo_t* cr) {
        const std::array<Rgb, 3> petals = {c, pal::kWhite, Tint(c, 0.45)};
        int k = 0;
        // Nine flowers from 194 to 346 degrees, placed just inside the dome's edge. Radii
        // alternate between 21 and 17 while the three colours take turns, so the pattern repeats
        // after six flowers.
        for (int a = 194; a <= 346; a += 19, ++k) {
          Flower(cr, OnDome(a, 0.93), k % 2 ? 17 : 21, petals[static_cast<std::size_t>(k % 3)]);
        }
      });
      break;
    case Acc::kHeadband:
      layer.extras.push_back([c](cairo_t* cr) {
        auto arc = [](cairo_t* k) {
          cairo_new_sub_path(k);
          cairo_save(k);
          cairo_translate(k, kCX, kDomeY + 4);
          cairo_scale(k, kDomeRX * 0.95, kDomeRY * 0.86);
          cairo_arc(k, 0, 0, 1, kPi * 1.08, kPi * 1.92);
          cairo_restore(k);
        };
        // The same arc is stroked three times, from wide to narrow: 19 under 13 leaves an outline
        // of 3 on each side, and the thin pale line adds the shine. Another order would bury the
        // narrower strokes.
        Line(cr, arc, pal::kOutline, 19);
        Line(cr, arc, c, 13);
        Line(cr, arc, WithAlpha(pal::kWhite, 0.45), 3);
        Bow(cr, {468, 212}, 20, c, 0.4);
      });
      break;
    case Acc::kStars:
      layer.extras.push_back([c](cairo_t* cr) {
        for (const Pt p : {Pt{470, 236}, Pt{500, 270}, Pt{444, 214}}) {
          Shape(
              cr, [&](cairo_t* k) { Star(k, p.x, p.y, 16, 7, 5, 0.2); }, Flat(c, 2, 2));
          Gloss(cr, p.x - 3, p.y - 4, 3, 2);
        }
      });
      break;
    case Acc::kPearls:
      layer.extras.push_back([](cairo_t* cr) {
        // Fifteen pearls, 10 degrees apart. Their colour is fixed, so the row's accColour does not
        // affect them.
        for (int a = 200; a <= 340; a += 10) {
          const Pt p = OnDome(a, 0.9);
          Shape(
              cr, [&](cairo_t* k) { Circle(k, p.x, p.y, 7); }, Flat(Hex(0xFFF8FC), 2, 2));
          Gloss(cr, p.x - 2, p.y - 2.5, 2, 1.6);
        }
      });
      break;
    case Acc::kFlower:
      layer.extras.push_back([c](cairo_t* cr) {
        Flower(cr, {480, 236}, 34, c);
        Flower(cr, {506, 276}, 20, pal::kWhite);
      });
      break;
    case Acc::kRibbons:
      layer.extras.push_back([c, s](cairo_t* cr) {
        // The bows sit where the hair is gathered: on the puffs, at the roots of twin tails, or
        // else at the sides of the head. Puffs are tested first, so they win when a style has
        // both.
        if (s.top == Top::kPuffs) {
          Bow(cr, {280, 246}, 20, c, -0.4);
          Bow(cr, {472, 246}, 20, c, 0.4);
        } else if (s.back == Back::kTwinTails || s.back == Back::kTwinShort) {
          Bow(cr, {250, 246}, 24, c, -0.3);
          Bow(cr, {502, 246}, 24, c, 0.3);
        } else {
          Bow(cr, {266, 244}, 20, c, -0.3);
          Bow(cr, {486, 244}, 20, c, 0.3);
        }
      });
      break;
    case Acc::kNone:
      break;
  }
}

}  // namespace

// A list of table rows kept by hand, not worked out from the lengths: row 32 reaches kFloor and
// still gives false. The number is not wrapped here as it is in MakeStyle.
bool TurnedButton(int style) {
  switch (style) {
    case 2:
    case 3:
    case 6:
    case 9:
    case 11:
    case 21:
    case 22:
    case 35:
      return true;
    default:
      return false;
  }
}

// Builds the back, middle and front layers of one table row. Within a layer, later pieces cover
// earlier ones, so the order of the calls is part of the design. `index` wraps past the end of the
// table but must not be negative, because the remainder would stay negative and index outside the
// array.
Style MakeStyle(int index) {
  const StyleDef& s = kStyleDefs[static_cast<std::size_t>(index % kStyles)];
  Style st;
  // Back layer.
  switch (s.back) {
    case Back::kCap:
      st.back.pieces.push_back(BackCap());
      break;
    case Back::kCloud:  // a short cloud is a smaller, rounder puff than the shoulder-long one
      // The length picks one of two fixed sizes and does not stretch the cloud: 480 gives the
      // small one, while 560 and 730 both give the large one.
      st.back.pieces.push_back(s.length <= kBobY ? Cloud({376, 318}, 170, 146, 11)
                                                 : Cloud({376, 340}, 196, 186, 15));
      break;
    case Back::kBob:
      st.back.pieces.push_back(Bob());
      break;
    case Back::kStraight:
    case Back::kWavy:
    case Back::kCurly:
      st.back.pieces.push_back(Mass(s.back, s.length));
      break;
    case Back::kPonyHigh:
      // The tail goes in before the cap, which then hides its cut upper end.
      st.back.pieces.push_back(Tail({412, 196}, {520, s.length}, 100, 36, 22, 2.5, 0));
      st.back.pieces.push_back(BackCap());
      break;
    case Back::kPonySide:
      st.back.pieces.push_back(Tail({500, 250}, {556, s.length}, 92, 34, 18, 2.5, 0.5));
      st.back.pieces.push_back(BackCap());
      break;
    case Back::kTwinTails:
    case Back::kTwinShort: {
      // Row 34 gets a deeper wave and more bends in its twin tails. The test uses the number as
      // passed in, before wrapping, and breaks if that row moves.
      const bool curly = index == 34;
      const double wave = curly ? 26 : 16;
      st.back.pieces.push_back(
          Tail({262, 246}, {164, s.length}, 92, 34, -wave, curly ? 4 : 2.5, 0));
      // Mirrors the tail above about x = 376, including the sign of the wave, so the two swing
      // symmetrically.
      st.back.pieces.push_back(Tail({490, 246}, {588, s.length}, 92, 34, wave, curly ? 4 : 2.5, 0));
      st.back.pieces.push_back(BackCap());
      break;
    }
  }
  // Top buns go behind the dome so it overlaps their base.
  switch (s.top) {
    case Top::kSpaceBuns:
      AddBun(st.back, {282, 204}, 50);
      AddBun(st.back, {470, 204}, 50);
      break;
    case Top::kTopBun:
      AddBun(st.back, {376, 168}, 58);
      break;
    case Top::kSideBuns:
      AddBun(st.back, {226, 396}, 46);
      AddBun(st.back, {526, 396}, 46);
      break;
    case Top::kHalfBun:
      AddBun(st.back, {376, 184}, 40);
      break;
    case Top::kPuffs:
      st.back.pieces.push_back(Cloud({250, 214}, 74, 70, 9));
      st.back.pieces.push_back(Cloud({502, 214}, 74, 70, 9));
      break;
    case Top::kNone:
    case Top::kBraidCrown:
      break;
  }
  // Middle layer: locks over the shoulders.
  switch (s.mid) {
    case Mid::kStraight:
    case Mid::kWavy: {
      // With a wave of 0 the locks hang straight and the number of bends passed to Tail has no
      // effect.
      const double wave = s.mid == Mid::kWavy ? 14 : 0;
      // The locks come from behind the face and fall over the shoulder joints, so a raised arm
      // leaves them at once: its upper arm shows, not just a hand out of the hair.
      st.middle.pieces.push_back(Tail({290, 330}, {282, s.midLength}, 46, 30, wave, 3, 0));
      st.middle.pieces.push_back(Tail({462, 330}, {470, s.midLength}, 46, 30, -wave, 3, 0));
      break;
    }
    case Mid::kRinglets:
      AddRinglets(st.middle, {252, 330}, s.midLength, 26);
      AddRinglets(st.middle, {500, 330}, s.midLength, 26);
      break;
    case Mid::kBraid:
      // The end point is repeated below where the tie is placed. Move both together, or the tie
      // comes off the braid; the twin braids work the same way.
      AddBraid(st.middle, {286, 380}, {318, s.midLength}, 54);
      break;
    case Mid::kTwinBraids:
      AddBraid(st.middle, {262, 370}, {250, s.midLength}, 50);
      AddBraid(st.middle, {490, 370}, {502, s.midLength}, 50);
      break;
    case Mid::kTailOver:
      st.middle.pieces.push_back(Tail({300, 420}, {322, s.midLength}, 62, 26, 12, 2.5, 0));
      break;
    case Mid::kNone:
      break;
  }
  // Front layer: the dome (or bangs over it), framing locks, a braided crown, accessories.
  if (s.frame) {  // under the dome, which hides their tops
    st.front.pieces.push_back(FrameLock(true));
    st.front.pieces.push_back(FrameLock(false));
  }
  st.front.pieces.push_back(Dome(s.bangs != Bangs::kBack));
  if (s.bangs != Bangs::kBack) st.front.pieces.push_back(MakeBangs(s.bangs));
  if (s.top == Top::kBraidCrown) {
    // Thirteen small ellipses along the dome. The angle a + 90 follows the arc, and the extra half
    // radian switches sign from one to the next, as 13 is both the step and the divisor: 192 / 13
    // is 14, 205 / 13 is 15.
    for (int a = 192; a <= 348; a += 13) {
      const Pt c = OnDome(a, 0.9);
      const double ang = (a + 90) * kPi / 180 + ((a / 13) % 2 ? 0.5 : -0.5);
      Piece p;
      p.path = [c, ang](cairo_t* cr) { Ellipse(cr, c.x, c.y, 20, 13, ang); };
      p.strands = {{{c.x - 8, c.y}, {c.x + 8, c.y}}};
      p.shadowDx = 3;
      p.shadowDy = 3;
      st.front.pieces.push_back(p);
    }
  }
  if (s.mid == Mid::kBraid || s.mid == Mid::kTwinBraids || s.mid == Mid::kTailOver) {
    // Hair ties at the ends, in the accessory colour.
    const Rgb tie = Hex(s.accColour == 0xFFFFFF ? 0xF06FA8 : s.accColour);
    std::vector<Pt> ties;
    if (s.mid == Mid::kBraid) ties = {{318, s.midLength}};
    if (s.mid == Mid::kTwinBraids) ties = {{250, s.midLength}, {502, s.midLength}};
    // This tie sits 10 below the tail's upper end, where the hair is gathered, unlike the braids'
    // ties at the lower end.
    if (s.mid == Mid::kTailOver) ties = {{300, 430}};
    for (const Pt t : ties) {
      // Extras are painted after all pieces of their layer, so the tie covers the joint between
      // the braid and its tuft.
      st.middle.extras.push_back([t, tie](cairo_t* cr) {
        Shape(
            cr, [&](cairo_t* k) { Ellipse(k, t.x, t.y, 16, 9); }, Flat(tie, 2, 2));
      });
    }
  }
  if (s.back == Back::kPonyHigh || s.back == Back::kPonySide) {
    // Close to the upper end of the matching Tail call above, and to be moved with it. As an extra
    // of the back layer, the tie is painted over the cap that hides the tail's top.
    const Pt t = s.back == Back::kPonyHigh ? Pt{424, 196} : Pt{504, 254};
    const Rgb tie = Hex(s.accColour);
    st.back.extras.push_back([t, tie](cairo_t* cr) {
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, t.x, t.y, 20, 12, 0.6); }, Flat(tie, 2, 2));
    });
  }
  Extras(st.front, s);
  return st;
}

// A fixed hairdo in one layer, independent of the style table and without accessories. The locks
// come first so the dome and bangs cover their tops.
Layer SingleHair() {
  Layer l;
  // Thick wavy locks in front of the shoulders (no back mass: this hair sits over the body).
  // Their tops start under the dome and the bangs, so no cut end shows beside the eyes.
  l.pieces.push_back(Tail({262, 252}, {220, 660}, 42, 40, 16, 3, 0, 36));
  // Mirrors the lock before it about x = 376. The bulge of 36 makes each lock widest nearly a
  // third of the way down, at about 77 across against 42 at the top.
  l.pieces.push_back(Tail({490, 252}, {532, 660}, 42, 40, -16, 3, 0, 36));
  l.pieces.push_back(Dome(true));
  l.pieces.push_back(MakeBangs(Bangs::kSideR));
  return l;
}

}  // namespace artgen::hair

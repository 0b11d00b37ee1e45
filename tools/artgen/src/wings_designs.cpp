// Wing shapes: fairy, butterfly, dragonfly, feather, crystal, petal, heart and star wings.
// Positions are given from the root (the "wingR" bone): u outwards (towards screen left), v down.
#include "wings_designs.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "rig.hpp"

namespace artgen::wear {

namespace {

// Draws one wing of a pair as cairo vector art, picked by number from a table of designs.
// WingRight looks up the row, seeds the random generator, and sends one of the shape functions to
// a recording surface under a small turn and stretch about the root. The shape functions place
// their points through a Frame, which turns root-relative units into canvas positions, and take
// their outline width from the thread-local tLine, so WingRight has to set that before calling
// them. The finished recording is then used twice: painted as the wing, and as the mask for an
// optional pattern multiplied over it.
constexpr double kPi = std::numbers::pi;

// Selects the shape function in WingRight's switch. kStar has no function of its own: it runs
// Fairy with stars turned on. The switch has no default, so a kind added here without a case would
// record nothing.
enum class Kind { kFairy, kButterfly, kDragonfly, kFeather, kCrystal, kPetal, kHeart, kStar };

// The label is both the text WingLabel returns and part of the random seed, so rewording it can
// move the sparkles. The use of detail depends on the kind: veins on fairy and dragonfly wings,
// the border on butterflies, the rays on crystals, the flower on petals. Plain feathers and hearts
// do not read it. The special flag is read by Fairy, Butterfly and Feather; on the other kinds it
// changes nothing.
struct WingDesign {
  const char* label;
  Kind kind;
  Rgb main, second, detail;
  bool special = false;  // rainbow bands, heart spots, starry sparkles
};

// Row order matters twice. It gives the wing number, counted from 1, and the number of earlier
// rows of the same kind decides the set and the pattern in WingRight. A row put in the middle
// renumbers what follows and restyles the later wings of its kind, while one added at the end
// leaves the existing wings alone.
const std::array<WingDesign, kWings> kTable = {{
    {"pink fairy", Kind::kFairy, Hex(0xF9B9D6), Hex(0xFFE3F0), Hex(0xFFFFFF)},
    {"orange butterfly", Kind::kButterfly, Hex(0xF9A65A), Hex(0xFFE2A8), Hex(0x7A4A6A)},
    {"sky dragonfly", Kind::kDragonfly, Hex(0xA9D6F7), Hex(0xE3F3FF), Hex(0xFFFFFF)},
    {"angel feathers", Kind::kFeather, Hex(0xFFFDFB), Hex(0xF2EAF4), Hex(0xE5D9EC)},
    {"ice crystal", Kind::kCrystal, Hex(0xBFE6FA), Hex(0xEAF8FF), Hex(0xFFFFFF)},
    {"rose petals", Kind::kPetal, Hex(0xF48FB8), Hex(0xFFC9DF), Hex(0xE86A9A)},
    {"lilac fairy", Kind::kFairy, Hex(0xCDB2F6), Hex(0xEFE4FF), Hex(0xFFFFFF)},
    {"blue butterfly", Kind::kButterfly, Hex(0x7FB2F0), Hex(0xCDE6FF), Hex(0x4F5FA8)},
    {"mint dragonfly", Kind::kDragonfly, Hex(0x9FE3CB), Hex(0xE2FAF1), Hex(0xFFFFFF)},
    {"golden feathers", Kind::kFeather, Hex(0xFBE3A0), Hex(0xF7CF5A), Hex(0xE8B53A)},
    {"pink crystal", Kind::kCrystal, Hex(0xF9C2DC), Hex(0xFFE6F2), Hex(0xFFFFFF)},
    {"daisy petals", Kind::kPetal, Hex(0xFFFDFB), Hex(0xFFF4C2), Hex(0xF7CF5A)},
    {"rainbow fairy", Kind::kFairy, Hex(0xF9C5DA), Hex(0xFFF0A0), Hex(0xFFFFFF), true},
    {"heart butterfly", Kind::kButterfly, Hex(0xF6A5C8), Hex(0xFFE3F0), Hex(0xB8477A), true},
    {"lilac dragonfly", Kind::kDragonfly, Hex(0xD9C3FA), Hex(0xF4ECFF), Hex(0xFFFFFF)},
    {"pink feathers", Kind::kFeather, Hex(0xFFD6E8), Hex(0xF9B9D6), Hex(0xF48FB8)},
    {"amethyst crystal", Kind::kCrystal, Hex(0xB99AF0), Hex(0xE2D4FF), Hex(0xFFFFFF)},
    {"lotus petals", Kind::kPetal, Hex(0xFFC3D9), Hex(0xFFF0F6), Hex(0x9FE3CB)},
    {"sweetheart wings", Kind::kHeart, Hex(0xF7897E), Hex(0xFFD0CB), Hex(0xFFFFFF)},
    {"lemon butterfly", Kind::kButterfly, Hex(0xFFE680), Hex(0xFFF8D2), Hex(0xF9A65A)},
    {"sunset fairy", Kind::kFairy, Hex(0xFFC3A0), Hex(0xFFE7B0), Hex(0xFFFFFF)},
    {"starry feathers", Kind::kFeather, Hex(0x8E9BE0), Hex(0x6F7FD0), Hex(0xF7D774), true},
    {"emerald crystal", Kind::kCrystal, Hex(0x8FDDB5), Hex(0xD8F7E6), Hex(0xFFFFFF)},
    {"sunflower petals", Kind::kPetal, Hex(0xFFD54F), Hex(0xFFF0A0), Hex(0xF9A65A)},
    {"star wings", Kind::kStar, Hex(0xB9DDFA), Hex(0xE8F5FF), Hex(0xF7D774)},
}};

// The outline width of the wing being drawn: the skeleton's pictures use the usual 3 px, the
// option cards (drawn at a quarter of the size) a wider line, so that every card shows the
// same outline as the rest of the game's art.
thread_local double tLine = pal::kLine;

// From root-relative (u outwards, v down) to canvas.
// Shapes are laid out at 1/kScale size and spread by kScale, so outlines keep their width.
constexpr double kScale = 1.32;
// Mirrors u, because the wing spreads to the left while canvas x grows to the right. With s at
// 1.32, the point (100, -50) lands 132 px left of the root and 66 px above it. Lengths that do not
// pass through the operator have to be multiplied by s by hand, as Dragonfly, Petal and HeartWings
// do.
struct Frame {
  Pt o;
  double s = kScale;
  Pt operator()(double u, double v) const { return {o.x - u * s, o.y + v * s}; }
};

Frame Root() {
  return {rig::BoneCanvas("wingR"), kScale};
}

std::vector<Pt> Map(const Frame& f, const std::vector<Pt>& uv) {
  std::vector<Pt> out;
  for (const Pt& p : uv) out.push_back(f(p.x, p.y));
  return out;
}

// A sheer membrane: translucent fill, a lighter inner window, veins, the outline.
void Membrane(cairo_t* cr, const std::vector<Pt>& outline, const std::vector<Pt>& inner,
              const WingDesign& d, const Frame& f, const std::vector<std::vector<Pt>>& veins) {
  // The coordinate spaces are mixed here: outline and inner arrive already mapped to the canvas,
  // while veins are still root-relative and go through f below. Mapping the veins in the caller as
  // well would scale and mirror them twice.
  const PathFn path = [&](cairo_t* k) { Blob(k, outline, 0.9); };
  Fabric(cr, path, Cloth{WithAlpha(d.main, 0.8), Pattern::kNone, {}, 1, 10, 8, false});
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  // An empty inner list leaves out the window and keeps the plain membrane.
  if (!inner.empty()) {
    cairo_new_path(cr);
    Blob(cr, inner, 0.9);
    SetColour(cr, WithAlpha(d.second, 0.75));
    cairo_fill(cr);
  }
  for (const std::vector<Pt>& v : veins) {
    Line(
        cr, [&](cairo_t* k) { Curve(k, Map(f, v)); }, WithAlpha(d.detail, 0.8), 2.5);
  }
  cairo_restore(cr);
  // The outline is stroked after the restore because the clip follows the same path and would cut
  // away the outer half of the line. The other shape functions keep this order too.
  Line(cr, path, pal::kOutline, tLine);
}

void Fairy(cairo_t* cr, const WingDesign& d, Rng& rng, bool stars) {
  const Frame f = Root();
  // Lower lobe first: the upper one overlaps it.
  Membrane(cr, Map(f, {{6, 8}, {60, 34}, {118, 92}, {138, 150}, {104, 170}, {62, 126}, {24, 50}}),
           Map(f, {{30, 40}, {80, 70}, {108, 126}, {86, 134}, {50, 90}}), d, f,
           {{{8, 14}, {70, 80}, {110, 148}}, {{8, 14}, {48, 70}, {66, 118}}});
  Membrane(cr,
           Map(f, {{6, -4},
                   {48, -70},
                   {112, -150},
                   {176, -186},
                   {204, -150},
                   {182, -82},
                   {118, -24},
                   {40, 10}}),
           Map(f, {{40, -30}, {100, -100}, {160, -150}, {168, -110}, {116, -54}}), d, f,
           {{{8, -2}, {90, -80}, {180, -160}},
            {{8, -2}, {100, -46}, {170, -100}},
            {{8, -2}, {60, -90}, {120, -150}}});
  // The eight points of the upper lobe appear three times in this function: for the membrane, for
  // this clip and for the redrawn outline. They have to change together, along with the 0.9 passed
  // to Blob, or the bands will no longer fit the lobe.
  if (d.special) {
    // The rainbow fairy: bands of colour across the upper lobe.
    const Rgb bands[3] = {Hex(0xF9C5DA), Hex(0xFFF0A0), Hex(0xA9D6F7)};
    cairo_save(cr);
    cairo_new_path(cr);
    Blob(cr,
         Map(f, {{6, -4},
                 {48, -70},
                 {112, -150},
                 {176, -186},
                 {204, -150},
                 {182, -82},
                 {118, -24},
                 {40, 10}}),
         0.9);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
      Line(
          cr,
          [&](cairo_t* k) {
            // Each band is the same curve moved 40 units outwards, which is 52.8 px on the canvas.
            // At 26 px wide the bands stay apart and the membrane shows between them.
            Curve(k, Map(f, {{20 + i * 40.0, 20}, {60 + i * 40.0, -90}, {120 + i * 40.0, -200}}));
          },
          WithAlpha(bands[i], 0.8), 26);
    }
    cairo_restore(cr);
    // The bands were painted over the inner half of the membrane's outline, so the line is drawn
    // again on top.
    Line(
        cr,
        [&](cairo_t* k) {
          Blob(k,
               Map(f, {{6, -4},
                       {48, -70},
                       {112, -150},
                       {176, -186},
                       {204, -150},
                       {182, -82},
                       {118, -24},
                       {40, 10}}),
               0.9);
        },
        pal::kOutline, tLine);
  }
  if (stars) {
    for (int i = 0; i < 7; ++i) {
      // The first five stars fall on the upper lobe, with v from -150 to -40. The last two are
      // moved down by 160, to between 10 and 120, which puts them on the lower lobe.
      const Pt p = f(rng.Uniform(60, 170), rng.Uniform(-150, -40) + (i > 4 ? 160 : 0));
      Look look = Flat(d.detail, 1.5, 1.5);
      look.lineWidth = 2;
      Shape(
          cr, [&](cairo_t* k) { Star(k, p.x, p.y, rng.Uniform(7, 11), 4, 5, rng.Uniform(0, 1)); },
          look);
    }
  }
  for (int i = 0; i < 6; ++i) {
    const Pt p = f(rng.Uniform(50, 180), rng.Uniform(-160, 120));
    Sparkle(cr, p.x, p.y, rng.Uniform(4, 8));
  }
}

void Butterfly(cairo_t* cr, const WingDesign& d) {
  const Frame f = Root();
  const std::vector<Pt> lower = Map(
      f, {{6, 8}, {70, 36}, {140, 100}, {142, 160}, {104, 186}, {70, 160}, {40, 110}, {16, 44}});
  const std::vector<Pt> upper = Map(f, {{6, -4},
                                        {60, -100},
                                        {150, -176},
                                        {206, -160},
                                        {214, -100},
                                        {176, -40},
                                        {100, -4},
                                        {30, 10}});
  // The lower wing comes first so that the upper one overlaps it. Everything inside the loop up to
  // the restore is clipped to the current wing, which lets the border, spots and veins run past
  // the edge.
  for (const std::vector<Pt>* w : {&lower, &upper}) {
    const PathFn path = [&](cairo_t* k) { Blob(k, *w, 0.85); };
    Fabric(cr, path, Cloth{d.main, Pattern::kNone, {}, 1, 10, 8, false});
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // The border with light spots: a band of the detail colour, softened towards the fill so
    // it never reads as a second, heavier outline.
    Line(cr, path, Mix(d.detail, d.main, 0.3), 18);
    // The outline list begins and ends near the root, so leaving out two samples at either end
    // keeps the spots away from the joint. Writing the test as i + 2 < size also avoids unsigned
    // wrap-around when there are few samples.
    const std::vector<Pt> rim = AlongCurve(*w, 14);
    for (std::size_t i = 2; i + 2 < rim.size(); ++i) {
      cairo_new_path(cr);
      Circle(cr, rim[i].x, rim[i].y, 4.5);
      SetColour(cr, d.second);
      cairo_fill(cr);
    }
    // Veins.
    for (int i = 0; i < 4; ++i) {
      // Vein angles fan away from the horizontal: -0.5, -0.78, -1.06 and -1.34 radians on the
      // upper wing, and the same values positive on the lower one, since v grows downwards. The
      // length of 230 is meant to overshoot, and the clip trims it at the edge.
      const double a = (w == &upper ? -0.5 : 0.5) + (w == &upper ? -1 : 1) * i * 0.28;
      Line(
          cr,
          [&](cairo_t* k) {
            const Pt a0 = f(8, 0), a1 = f(std::cos(a) * 230, std::sin(a) * 230);
            Curve(k, {a0, {(a0.x + a1.x) / 2, (a0.y + a1.y) / 2 + 6}, a1});
          },
          Shade(d.main, 0.22), 2);
    }
    cairo_restore(cr);
    Line(cr, path, pal::kOutline, tLine);
  }
  // Eye spots, or hearts.
  const bool hearts = d.special;
  // The spots are drawn after both wings, one on the upper and one on the lower, so neither wing
  // can cover them.
  const Pt spots[2] = {f(138, -110), f(92, 120)};
  for (const Pt& s : spots) {
    if (hearts) {
      Shape(
          cr, [&](cairo_t* k) { Heart(k, s.x, s.y, 30); }, Flat(d.detail, 3, 3));
      Gloss(cr, s.x - 6, s.y - 5, 4, 2.5);
    } else {
      Shape(
          cr, [&](cairo_t* k) { Circle(k, s.x, s.y, 15); }, Flat(d.second, 3, 3));
      Shape(
          cr, [&](cairo_t* k) { Circle(k, s.x, s.y, 7); }, Flat(d.detail, 2, 2));
      Gloss(cr, s.x - 3, s.y - 3, 2.5, 1.8);
    }
  }
}

void Dragonfly(cairo_t* cr, const WingDesign& d, Rng& rng) {
  const Frame f = Root();
  // The centre (cu, cv) and the sizes are in root units, with len and width measured from the
  // centre, so a blade spans twice each. A positive angle tips the outer end down.
  struct Blade {
    double cu, cv, len, width, angle;
  };
  const Blade blades[2] = {{104, 44, 100, 24, 0.3}, {110, -50, 118, 28, -0.32}};
  for (const Blade& b : blades) {
    const Pt c = f(b.cu, b.cv);
    // Subtracting from pi turns the long axis to the left. For an angle of 0.3 the direction is
    // about (-0.96, 0.30), outwards and slightly down; for -0.32 it points outwards and up. After
    // the rotation below, local +x therefore runs towards the wing tip.
    const double ang = kPi - b.angle;  // pointing outwards (screen left)
    const double len = b.len * f.s, width = b.width * f.s;
    const PathFn path = [&](cairo_t* k) { Ellipse(k, c.x, c.y, len, width, ang); };
    Fabric(cr, path, Cloth{WithAlpha(d.main, 0.72), Pattern::kNone, {}, 1, 8, 6, false});
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, ang);
    SetColour(cr, WithAlpha(d.second, 0.7));
    cairo_new_path(cr);
    Ellipse(cr, 10, -4, len * 0.7, width * 0.45);
    cairo_fill(cr);
    // A net of veins.
    cairo_set_line_width(cr, 1.8);
    SetColour(cr, WithAlpha(d.detail, 0.85));
    cairo_move_to(cr, -len, 0);
    cairo_line_to(cr, len, 0);
    // Slanted ribs every 20 px. On the first blade len is 100 * 1.32 = 132, so x runs from -114 to
    // 126 and gives 13 ribs. They join the midline in one path with a single stroke, so the
    // translucent colour does not build up where the lines cross.
    for (double x = -len + 18; x < len; x += 20) {
      cairo_move_to(cr, x, -width);
      cairo_line_to(cr, x + 8, width);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Line(cr, path, pal::kOutline, tLine);
    Sparkle(cr, c.x - std::cos(b.angle) * len * 0.5, c.y - 6, rng.Uniform(5, 8));
  }
}

void Feather(cairo_t* cr, const WingDesign& d, Rng& rng) {
  const Frame f = Root();
  // The arm (leading edge) rises from the root to the tip; rows of feathers hang from it, each
  // row a shape with a scalloped edge, the long flight feathers outermost.
  const std::vector<Pt> arm = {{0, -4}, {50, -72}, {120, -134}, {196, -164}, {238, -152}};
  const std::vector<Pt> tips = {{238, -152}, {226, -92}, {196, -30}, {156, 30},
                                {106, 80},   {56, 108},  {16, 92},   {2, 30}};
  // The three rows share this pivot and the arm. A row's lower edge is the tips list drawn in
  // towards the pivot by its reach: the tip (156, 30) becomes (130.2, -12) at 0.7. The longest row
  // is drawn first, and the shorter ones are laid over its upper part.
  const Pt pivot = {70, -110};
  const Rgb tones[3] = {d.second, d.main, Tint(d.main, 0.35)};
  const double reach[3] = {1.0, 0.7, 0.42};
  for (int r = 0; r < 3; ++r) {
    std::vector<Pt> edge;
    for (const Pt& t : tips) {
      edge.push_back({pivot.x + (t.x - pivot.x) * reach[r], pivot.y + (t.y - pivot.y) * reach[r]});
    }
    const std::vector<Pt> scallops = AlongCurve(edge, 8 - r);
    // The path follows the arm from root to tip, crosses to the first scallop, returns along the
    // scalloped edge towards the root and closes. This relies on tips being listed from the wing
    // tip back to the root, the reverse of arm.
    const PathFn path = [&](cairo_t* k) {
      cairo_new_sub_path(k);
      AppendCurve(k, Map(f, arm), 0.9);
      const Pt first = f(scallops.front().x, scallops.front().y);
      cairo_line_to(k, first.x, first.y);
      for (std::size_t i = 0; i + 1 < scallops.size(); ++i) {
        const Pt a0 = scallops[i], a1 = scallops[i + 1];
        // Bulge away from the pivot.
        const Pt m = {(a0.x + a1.x) / 2, (a0.y + a1.y) / 2};
        const double dx = m.x - pivot.x, dy = m.y - pivot.y, l = std::hypot(dx, dy);
        // Both control points are pushed out by half the chord, and a cubic reaches three quarters
        // of that at its middle. A chord of 40 gives a bulge of 20 and a scallop up to 15 deep.
        // The push is divided by l, so the pivot must not lie on the midpoint of a chord.
        const double bulge = 0.5 * std::hypot(a1.x - a0.x, a1.y - a0.y);
        const Pt c1 = f(a0.x + dx / l * bulge, a0.y + dy / l * bulge);
        const Pt c2 = f(a1.x + dx / l * bulge, a1.y + dy / l * bulge);
        const Pt e = f(a1.x, a1.y);
        cairo_curve_to(k, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
      }
      cairo_close_path(k);
    };
    Look featherLook = Flat(tones[r], 6, 4);
    featherLook.lineWidth = tLine;
    Shape(cr, path, featherLook);
    // A quill line in each outer feather.
    if (r == 0) {
      for (std::size_t i = 0; i + 1 < scallops.size(); ++i) {
        const Pt m = {(scallops[i].x + scallops[i + 1].x) / 2,
                      (scallops[i].y + scallops[i + 1].y) / 2};
        Line(
            cr,
            [&](cairo_t* k) {
              const Pt a0 = f(m.x, m.y);
              // The quill runs 30 percent of the way to the pivot and so ends at 0.7 of the
              // distance. That is the reach of the second row, whose scallops are drawn later and
              // cover the inner ends.
              const Pt a1 = f(m.x + (pivot.x - m.x) * 0.3, m.y + (pivot.y - m.y) * 0.3);
              Curve(k, {a0, a1});
            },
            Shade(tones[r], 0.18), 2);
      }
    }
  }
  if (d.special) {
    for (int i = 0; i < 9; ++i) {
      const Pt p = f(rng.Uniform(40, 200), rng.Uniform(-140, 60));
      Sparkle(cr, p.x, p.y, rng.Uniform(5, 9), d.detail);
    }
  } else {
    Gloss(cr, f(120, -120).x, f(120, -120).y, 16, 5, 0.6, 0.6);
    for (int i = 0; i < 3; ++i) {
      const Pt p = f(rng.Uniform(60, 170), rng.Uniform(-100, 40));
      Sparkle(cr, p.x, p.y, rng.Uniform(4, 6));
    }
  }
}

void Crystal(cairo_t* cr, const WingDesign& d, Rng& rng) {
  const Frame f = Root();
  // The first point of each shard is its corner at the root. The facets and rays below fan out
  // from pts[0], so a new shard has to keep that order.
  const std::vector<std::vector<Pt>> shards = {
      {{4, 8}, {66, 50}, {132, 128}, {96, 160}, {36, 82}},
      {{4, -2}, {60, -120}, {150, -196}, {206, -164}, {180, -76}, {92, -14}},
  };
  for (const std::vector<Pt>& uv : shards) {
    const std::vector<Pt> pts = Map(f, uv);
    const PathFn path = [&](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, pts[0].x, pts[0].y);
      for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(k, pts[i].x, pts[i].y);
      cairo_close_path(k);
    };
    Fabric(cr, path, Cloth{WithAlpha(d.main, 0.85), Pattern::kNone, {}, 1, 8, 6, false});
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // Lighter facets from the root to every other corner.
    for (std::size_t i = 1; i + 1 < pts.size(); i += 2) {
      // Fills every second triangle of the fan. The five-cornered shard lights corners 1-2 and
      // 3-4, and so does the six-cornered one, where the bound stops i = 5 from reading past the
      // end.
      cairo_new_path(cr);
      cairo_move_to(cr, pts[0].x, pts[0].y);
      cairo_line_to(cr, pts[i].x, pts[i].y);
      cairo_line_to(cr, pts[i + 1].x, pts[i + 1].y);
      cairo_close_path(cr);
      SetColour(cr, WithAlpha(d.second, 0.6));
      cairo_fill(cr);
    }
    for (std::size_t i = 1; i < pts.size(); ++i) {
      Line(
          cr,
          [&](cairo_t* k) {
            cairo_move_to(k, pts[0].x, pts[0].y);
            cairo_line_to(k, pts[i].x, pts[i].y);
          },
          WithAlpha(d.detail, 0.9), 2);
    }
    cairo_restore(cr);
    Line(cr, path, pal::kOutline, tLine);
  }
  Gloss(cr, f(150, -150).x, f(150, -150).y, 14, 4, 0.7, 0.8);
  for (int i = 0; i < 5; ++i) {
    const Pt p = f(rng.Uniform(50, 170), rng.Uniform(-150, 110));
    Sparkle(cr, p.x, p.y, rng.Uniform(5, 9));
  }
}

void Petal(cairo_t* cr, const WingDesign& d, Rng& rng) {
  const Frame f = Root();
  // Positive angles point down, so the petals are laid from the lowest to the highest, each over
  // the one before.
  const double angles[4] = {0.55, 0.1, -0.35, -0.8};  // down-out .. up-out
  const double lengths[4] = {120, 150, 180, 170};
  for (int i = 0; i < 4; ++i) {
    const double a = angles[i];
    const double len = lengths[i] * f.s;
    const Pt base = f(6, i < 2 ? 6 : -4);
    const Pt dir = {-std::cos(a), std::sin(a)};
    const Pt nrm = {-dir.y, dir.x};
    // Gives a point in the petal's own axes: along runs from base to tip, across to the side. Both
    // are canvas pixels, because len already includes f.s. The third petal has len = 180 * 1.32 =
    // 237.6 and w of about 85.5, making it roughly 171 px across at its widest control points.
    auto P = [&](double along, double across) {
      return Pt{base.x + dir.x * along + nrm.x * across, base.y + dir.y * along + nrm.y * across};
    };
    const double w = len * 0.36;
    const PathFn path = [&](cairo_t* k) {
      // The middle tip point sits at 0.93 of the length, between two neighbours at full length,
      // which gives the petal its notched end.
      Blob(k,
           {P(0, 0), P(len * 0.3, -w * 0.8), P(len * 0.75, -w), P(len, -w * 0.35), P(len * 0.93, 0),
            P(len, w * 0.35), P(len * 0.75, w), P(len * 0.3, w * 0.8)},
           0.9);
    };
    const Rgb fill = i % 2 ? d.main : Mix(d.main, d.second, 0.35);
    Fabric(cr, path, Cloth{fill, Pattern::kNone, {}, 1, 8, 6, true});
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    Blob(cr, {P(len * 0.1, 0), P(len * 0.4, -w * 0.35), P(len * 0.7, 0), P(len * 0.4, w * 0.35)},
         0.9);
    SetColour(cr, WithAlpha(d.second, 0.8));
    cairo_fill(cr);
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {P(4, 0), P(len * 0.5, 2), P(len * 0.85, 0)});
        },
        Shade(fill, 0.18), 2);
    cairo_restore(cr);
    Line(cr, path, pal::kOutline, tLine);
  }
  // A flower where the petals meet.
  const Pt c = f(16, 0);
  // Drawn after the petals to cover the point where their bases crowd together.
  Flower(cr, c.x, c.y, 14, d.detail);
  for (int i = 0; i < 3; ++i) {
    const Pt p = f(rng.Uniform(70, 160), rng.Uniform(-120, 90));
    Sparkle(cr, p.x, p.y, rng.Uniform(4, 7));
  }
}

void HeartWings(cairo_t* cr, const WingDesign& d, Rng& rng) {
  const Frame f = Root();
  struct H {
    double u, v, size, rot;
  };
  // Tips towards the root, lobes outwards.
  const H hearts[2] = {{48, 46, 150, -2.34}, {78, -54, 220, -0.96}};
  for (const H& h : hearts) {
    const Pt c = f(h.u, h.v);
    const double size = h.size * f.s;
    const PathFn path = [&](cairo_t* k) {
      // Cairo fixes path points under the matrix in force when they are added, so the heart keeps
      // its turn after this restore. The caller gets its own matrix back, and the same path can be
      // used for the fill, the clip and the outline.
      cairo_save(k);
      cairo_translate(k, c.x, c.y);
      cairo_rotate(k, h.rot);
      Heart(k, 0, 0, size);
      cairo_restore(k);
    };
    Fabric(cr, path, Cloth{WithAlpha(d.main, 0.85), Pattern::kNone, {}, 1, 9, 7, true});
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, h.rot);
    cairo_new_path(cr);
    Heart(cr, 0, -size * 0.03, size * 0.62);
    SetColour(cr, WithAlpha(d.second, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
    Line(cr, path, pal::kOutline, tLine);
  }
  for (int i = 0; i < 6; ++i) {
    const Pt p = f(rng.Uniform(50, 180), rng.Uniform(-160, 130));
    Sparkle(cr, p.x, p.y, rng.Uniform(4, 8));
  }
}

}  // namespace

// Uses the same lookup as WingRight, so label and picture agree for the same n. Numbers start at
// 1, and those past the end of the table begin again at the first row.
const char* WingLabel(int n) {
  return kTable[static_cast<std::size_t>(n - 1) % kTable.size()].label;
}

void WingRight(cairo_t* cr, int n, double line) {
  tLine = line;
  const std::size_t index = static_cast<std::size_t>(n - 1) % kTable.size();
  const WingDesign& d = kTable[index];
  // The seed comes from the label alone, not from n or the line width, so a card and a full-size
  // picture of one design start from the same seed.
  Rng rng(std::string("wing ") + d.label);
  // Wings of one kind differ in their set as well as their colours: the second of a kind is
  // raised and longer, the third lowered and rounder, the fourth swept up.
  int sameKind = 0;
  // Counts earlier rows of this kind. For n = 14, the heart butterfly, two butterflies come before
  // it, so it takes kSets[2] and the gradient pattern. The remainder by 4 keeps the index in range
  // if a kind ever gets a fifth row.
  for (std::size_t i = 0; i < index; ++i) sameKind += kTable[i].kind == d.kind ? 1 : 0;
  struct Set {
    double angle, sx, sy;
  };
  constexpr Set kSets[4] = {{0, 1, 1}, {-0.16, 1.1, 0.92}, {0.12, 0.9, 1.08}, {-0.3, 1.0, 1.0}};
  const Set set = kSets[sameKind % 4];
  const Pt root = rig::BoneCanvas("wingR");
  // The wing is recorded first, so that a pattern can be multiplied over it afterwards, bounded
  // by the wing's own extent.
  cairo_t* const target = cr;
  // With null extents the recording is unbounded, so no part of the wing is cut off however far
  // the set turns or stretches it.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cr = cairo_create(rec);
  cairo_save(cr);
  // Moving the root to the origin and back makes the turn and stretch pivot on the bone, so the
  // joint stays in place whichever set is used.
  cairo_translate(cr, root.x, root.y);
  cairo_rotate(cr, -set.angle);  // the right wing spreads to the screen's left
  cairo_scale(cr, set.sx, set.sy);
  cairo_translate(cr, -root.x, -root.y);
  // Strokes are scaled along with the shape, so the width is divided by the geometric mean of the
  // two factors. For 1.1 and 0.92 that is about 1.006, turning a 3 px line into 2.98 before
  // scaling.
  tLine = line / std::sqrt(set.sx * set.sy);  // the outline keeps its width
  switch (d.kind) {
    case Kind::kFairy:
      Fairy(cr, d, rng, false);
      break;
    case Kind::kStar:
      Fairy(cr, d, rng, true);
      break;
    case Kind::kButterfly:
      Butterfly(cr, d);
      break;
    case Kind::kDragonfly:
      Dragonfly(cr, d, rng);
      break;
    case Kind::kFeather:
      Feather(cr, d, rng);
      break;
    case Kind::kCrystal:
      Crystal(cr, d, rng);
      break;
    case Kind::kPetal:
      Petal(cr, d, rng);
      break;
    case Kind::kHeart:
      HeartWings(cr, d, rng);
      break;
  }
  cairo_restore(cr);
  cairo_destroy(cr);
  cr = target;
  // The recording began with an identity matrix, so these extents are in the caller's coordinates
  // and the surface can be painted at (0, 0). The clip set from them stays in force until the last
  // restore and also limits the size of the pattern group.
  double ex, ey, ew, eh;
  cairo_recording_surface_ink_extents(rec, &ex, &ey, &ew, &eh);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, ex, ey, ew, eh);
  cairo_clip(cr);
  cairo_set_source_surface(cr, rec, 0, 0);
  cairo_paint(cr);
  // Past the first of a kind, each pair also wears a pattern of its own, multiplied over it so
  // that the outline stays as it is: polka dots, a deeper colour towards the tips, or stripes.
  if (sameKind % 4 != 0) {
    const Rgb ink = Shade(d.main, 0.3);
    // The pattern is collected in a group so that it can be blended in one step. cairo_pop_group
    // hands back a pattern that this function owns and has to destroy.
    cairo_push_group(cr);
    if (sameKind % 4 == 1) {
      for (int row = 0; row < 22; ++row) {
        for (int col = 0; col < 15; ++col) {
          cairo_new_path(cr);
          // Odd rows are shifted by 12, half the 24 px column spacing, so the dots sit in a
          // staggered grid.
          Circle(cr, root.x - 330 + col * 24 + (row % 2) * 12, root.y - 280 + row * 26, 6.5);
          SetColour(cr, ink);
          cairo_fill(cr);
        }
      }
    } else if (sameKind % 4 == 2) {
      // White leaves colours unchanged when multiplied, so the wing keeps its own colour within 90
      // px of the root. It then deepens steadily to the full ink at 300 px and stays there beyond.
      cairo_pattern_t* g = cairo_pattern_create_radial(root.x, root.y, 90, root.x, root.y, 300);
      cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
      cairo_pattern_add_color_stop_rgb(g, 1, ink.r, ink.g, ink.b);
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
    } else {
      for (int k = -8; k < 8; ++k) {
        Line(
            cr,
            [&](cairo_t* q) {
              cairo_move_to(q, root.x - 340, root.y + k * 40.0 - 120);
              cairo_line_to(q, root.x + 40, root.y + k * 40.0 + 120);
            },
            ink, 12);
      }
    }
    cairo_pattern_t* pattern = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source(cr, pattern);
    // The recording's alpha limits the multiply to the wing. Without it, dots or stripes would
    // also mark the canvas around the wing inside the clip rectangle. Translucent parts take the
    // pattern more weakly. The recording is needed up to this point, so it is destroyed only at
    // the end.
    cairo_mask_surface(cr, rec, 0, 0);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
  }
  cairo_restore(cr);
  cairo_surface_destroy(rec);
}

}  // namespace artgen::wear

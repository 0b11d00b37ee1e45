/*
 * Draws jewellery parts with cairo: metal shapes, mounts, pearls, chains, small ornaments and cut
 * gems. Shapes are passed around as path callbacks that add a contour to a context, so one outline
 * can be filled, clipped, flattened and stroked in turn. Metal parts take their colours from a
 * Metal and go through MetalShape, with Engrave and Shine adding lines on top. Chains and faceted
 * gems flatten their curve to points and resample it at even steps to place links or facets. Frame
 * turns jewel coordinates, with y upwards, into image coordinates, with y downwards.
 */
#include "jewel_draw.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bg_draw.hpp"

namespace artgen::jewel {

namespace {
constexpr double kPi = std::numbers::pi;

// The shadow offset is a fixed 5 units down and right, so it does not shrink with small parts.
Look MetalLook(const Metal& m) {
  Look look;
  look.fill = m.fill;
  look.shadow = m.shadow;
  look.shadowDx = 5;
  look.shadowDy = 5;
  return look;
}

// The outline of the current path as a polygon (flattened), in user space.
std::vector<Pt> Flatten(cairo_t* cr, const PathFn& path) {
  // Cairo's flattening tolerance is in device units, so the identity matrix makes the number of
  // points independent of the caller's scale. The current path is not part of the saved state:
  // whatever path the caller had built is lost.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  std::vector<Pt> pts;
  // An element's length counts its header and its points, so the first point sits at i + 1. Close
  // elements have no point and are skipped, and separate sub-paths run together into one list.
  for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t& d = flat->data[i];
    if (d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO) {
      pts.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
    }
  }
  cairo_path_destroy(flat);
  cairo_new_path(cr);
  cairo_restore(cr);
  return pts;
}

// Points every `step` along a polyline (open), with the direction there.
struct Sample {
  Pt p;
  double angle;
};
// Walks the line and puts a sample at its start and then one each `step` of arc length. `step`
// must be positive, or the inner loop would not end. A closed line gets its first point again at
// the end so that the closing edge is walked too.
std::vector<Sample> Resample(const std::vector<Pt>& line, double step, bool closed) {
  std::vector<Pt> pts = line;
  if (closed && !pts.empty()) pts.push_back(pts.front());
  std::vector<Sample> out;
  double carry = 0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const double dx = pts[i + 1].x - pts[i].x, dy = pts[i + 1].y - pts[i].y;
    const double len = std::hypot(dx, dy);
    // Repeated points give zero-length segments, which have no direction and would divide by zero.
    if (len <= 0) continue;
    double at = carry;
    while (at <= len) {
      out.push_back({{pts[i].x + dx * at / len, pts[i].y + dy * at / len}, std::atan2(dy, dx)});
      at += step;
    }
    // The distance left over goes into the next segment, so spacing ignores corners. With step 10
    // and segments of 25 and 15, samples fall at 0, 10 and 20, then at 5 and 15 of the second
    // segment, which is 30 and 40 overall.
    carry = at - len;
  }
  return out;
}

}  // namespace

// Turns the point by `angle` degrees, moves it by (ox, oy), then flips y about the image centre.
// With centre (50, 50), origin (10, 0) and angle 90, the point (5, 0) becomes (10, 5) and lands at
// (60, 45).
Pt Frame::operator()(double x, double y) const {
  const double a = angle * kPi / 180, c = std::cos(a), s = std::sin(a);
  const double jx = ox + x * c - y * s, jy = oy + x * s + y * c;
  return {cx + jx, cy - jy};
}

// Replaces the origin and angle instead of adding to them, so the origin is given in unturned
// jewel coordinates and repeated calls do not accumulate.
Frame Frame::Turned(double originX, double originY, double degrees) const {
  Frame f = *this;
  f.ox = originX;
  f.oy = originY;
  f.angle = degrees;
  return f;
}

Frame ImageFrame(int width, int height) {
  return {width / 2.0, height / 2.0, 0, 0, 0};
}

// `overlapping` is set for paths made of several pieces that should read as one body, such as the
// claws of a mount or the petals of a fleur.
void MetalShape(cairo_t* cr, const PathFn& path, const Metal& m, bool overlapping) {
  if (overlapping) {
    bg::UnionShape(cr, path, MetalLook(m));
  } else {
    Shape(cr, path, MetalLook(m));
  }
}

void Engrave(cairo_t* cr, const PathFn& path, const Metal& m, double width) {
  Line(cr, path, m.engrave, width);
}

void Shine(cairo_t* cr, const PathFn& path, double width, double alpha) {
  Line(cr, path, WithAlpha(pal::kWhite, alpha), width);
}

void Mount(cairo_t* cr, Pt p, double s, const Metal& m) {
  const double r = kGemWidth * s / 2;
  // The claws stand on the diagonals at r + 2 and the bezel reaches r + 4, so claw - 2 of each
  // shows. For r = 50 the claw radius is 12 and its tip reaches 64, past the bezel's 54. The
  // minimum of 3.5 keeps claws visible on small mounts.
  const double claw = std::max(3.5, r * 0.24);
  // Claws first, then the bezel over their roots.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        for (int i = 0; i < 4; ++i) {
          const double a = kPi / 4 + i * kPi / 2;
          Circle(q, p.x + std::cos(a) * (r + 2), p.y + std::sin(a) * (r + 2), claw);
        }
      },
      m, true);
  MetalShape(
      cr, [&](cairo_t* q) { Circle(q, p.x, p.y, r + 4); }, m);
  cairo_save(cr);
  cairo_new_path(cr);
  Circle(cr, p.x, p.y, r - 1);
  SetColour(cr, m.seat);
  cairo_fill(cr);
  cairo_new_path(cr);
  Circle(cr, p.x, p.y, r * 0.62);
  SetColour(cr, Shade(m.seat, 0.18));
  cairo_set_line_width(cr, std::max(1.5, r * 0.08));
  cairo_stroke(cr);
  cairo_restore(cr);
  // With y downwards these angles run from just above the left side to just before the top. The
  // radius r + 1.5 is midway between the seat's edge at r - 1 and the bezel's at r + 4.
  Shine(
      cr, [&](cairo_t* q) { cairo_arc(q, p.x, p.y, r + 1.5, kPi * 1.05, kPi * 1.45); }, 2.5, 0.8);
}

void Pearl(cairo_t* cr, Pt p, double r) {
  Look look = Flat(Hex(0xFBF4FB));
  look.shadow = Hex(0xE4D6EA);
  // Below r = 5 the minimum takes over, so that tiny pearls keep a visible shadow; the outline
  // gets thinner below r = 6 for the same scale reason.
  look.shadowDx = look.shadowDy = std::max(1.5, r * 0.3);
  look.lineWidth = r < 6 ? 2 : 3;
  Shape(
      cr, [&](cairo_t* q) { Circle(q, p.x, p.y, r); }, look);
  Gloss(cr, p.x - r * 0.35, p.y - r * 0.38, r * 0.32, r * 0.2, -0.7, 0.95);
}

// `size` is both the spacing and the scale of the links, and must be positive. Flattening clears
// the context's current path. Pearls are drawn after their thread and hide it except in the gaps:
// their diameter is 0.92 of the spacing.
void Chain(cairo_t* cr, const std::vector<Pt>& pts, const Metal& m, double size, bool pearls) {
  const std::vector<Pt> line = Flatten(cr, [&](cairo_t* q) { Curve(q, pts); });
  const std::vector<Sample> beads = Resample(line, size, false);
  if (pearls) {
    Line(
        cr, [&](cairo_t* q) { Curve(q, pts); }, pal::kOutline, 2.5);
    for (const Sample& b : beads) Pearl(cr, b.p, size * 0.46);
    return;
  }
  // Links alternate between face-on ovals and edge-on bars.
  for (std::size_t i = 0; i < beads.size(); ++i) {
    const Sample& b = beads[i];
    cairo_save(cr);
    cairo_translate(cr, b.p.x, b.p.y);
    cairo_rotate(cr, b.angle);
    cairo_new_path(cr);
    // An oval reaches 0.62 of `size` from its centre and a bar 0.55, which together exceed the
    // spacing, so neighbours overlap and the chain has no gaps. The oval is stroked wide in the
    // outline colour, then narrower in metal, leaving a 1.5 rim on both sides and an open middle.
    if (i % 2 == 0) {
      Ellipse(cr, 0, 0, size * 0.62, size * 0.36);
      cairo_set_line_width(cr, 6);
      SetColour(cr, pal::kOutline);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 3);
      SetColour(cr, m.fill);
      cairo_stroke(cr);
    } else {
      RoundedRect(cr, -size * 0.55, -2.5, size * 1.1, 5, 2.5);
      SetColour(cr, m.fill);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      SetColour(cr, pal::kOutline);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
}

// Adds an open contour from a to the tip t and back to b; the caller paints it. A bow of 0 gives
// straight sides, a positive one pulls them towards the middle and a negative one swells them. For
// a = (0, 0), b = (20, 0), t = (10, 100) and bow 0.5, the first control point is (8.5, 55) instead
// of (5.5, 55).
void Spike(cairo_t* cr, Pt a, Pt t, Pt b, double bow) {
  const Pt mid = {(a.x + b.x) / 2, (a.y + b.y) / 2};
  auto ctrl = [&](Pt from) {
    return Pt{from.x + (t.x - from.x) * 0.55 + (mid.x - from.x) * bow * 0.6,
              from.y + (t.y - from.y) * 0.55 + (mid.y - from.y) * bow * 0.6};
  };
  const Pt c1 = ctrl(a), c2 = ctrl(b);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, c1.x, c1.y, c1.x, c1.y, t.x, t.y);
  cairo_curve_to(cr, c2.x, c2.y, c2.x, c2.y, b.x, b.y);
}

void Ornament(cairo_t* cr, Pt p, double size, int kind, const Metal& m) {
  switch (kind) {
    case 0:
      MetalShape(
          cr, [&](cairo_t* q) { Heart(q, p.x, p.y, size); }, m);
      Gloss(cr, p.x - size * 0.22, p.y - size * 0.2, size * 0.1, size * 0.06, -0.8, 0.8);
      break;
    case 1: {
      // The saved state keeps the round line join from reaching the caller's later strokes.
      cairo_save(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      MetalShape(
          cr, [&](cairo_t* q) { Star(q, p.x, p.y, size / 2, size * 0.22, 5); }, m);
      cairo_restore(cr);
      break;
    }
    case 2:
      // A fleur: three petals and a band.
      MetalShape(
          cr,
          [&](cairo_t* q) {
            Teardrop(q, p.x, p.y + size * 0.05, size * 0.16, size * 0.55, -kPi / 2);
            Teardrop(q, p.x - size * 0.12, p.y + size * 0.12, size * 0.12, size * 0.4, -kPi * 0.85);
            Teardrop(q, p.x + size * 0.12, p.y + size * 0.12, size * 0.12, size * 0.4, -kPi * 0.15);
          },
          m, true);
      MetalShape(
          cr,
          [&](cairo_t* q) {
            RoundedRect(q, p.x - size * 0.22, p.y + size * 0.1, size * 0.44, size * 0.12,
                        size * 0.05);
          },
          m);
      break;
    default:
      MetalShape(
          cr, [&](cairo_t* q) { Circle(q, p.x, p.y, size / 2); }, m);
      Gloss(cr, p.x - size * 0.15, p.y - size * 0.17, size * 0.12, size * 0.08, -0.7, 0.9);
      break;
  }
}

// Adds the part of circle 1 that lies outside circle 2 as a closed path. The centres must differ,
// since their distance is a divisor.
void Crescent(cairo_t* cr, Pt c1, double r1, Pt c2, double r2) {
  const double dx = c2.x - c1.x, dy = c2.y - c1.y, dist = std::hypot(dx, dy);
  // `a` is the distance from c1 along the line of centres to the chord through the crossings, and
  // `h` is half that chord. For radii 50 and 40 with centres 30 apart, a = 30 and h = 40. The
  // clamp keeps the square root real when the circles do not cross.
  const double a = (r1 * r1 - r2 * r2 + dist * dist) / (2 * dist);
  const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const Pt base = {c1.x + a * dx / dist, c1.y + a * dy / dist};
  Pt p1 = {base.x - h * dy / dist, base.y + h * dx / dist};
  Pt p2 = {base.x + h * dy / dist, base.y - h * dx / dist};
  const double toC2 = std::atan2(dy, dx);
  double t1 = std::atan2(p1.y - c1.y, p1.x - c1.x), t2 = std::atan2(p2.y - c1.y, p2.x - c1.x);
  auto positiveSpan = [](double from, double to) {
    double s = to - from;
    while (s < 0) s += 2 * kPi;
    return s;
  };
  // The outer arc runs the positive way from p1 to p2 on the side away from c2.
  if (std::cos(t1 + positiveSpan(t1, t2) / 2 - toC2) > 0) {
    std::swap(p1, p2);
    std::swap(t1, t2);
  }
  const double u1 = std::atan2(p1.y - c2.y, p1.x - c2.x), u2 = std::atan2(p2.y - c2.y, p2.x - c2.x);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c1.x, c1.y, r1, t1, t1 + positiveSpan(t1, t2));
  // Back along the inner circle, the way that stays inside the outer one (towards c1).
  const double toC1 = toC2 + kPi;
  // The middle of the candidate arc is compared with the direction to c1 to pick the way round.
  if (std::cos(u2 - positiveSpan(u1, u2) / 2 - toC1) > 0 || positiveSpan(u1, u2) > kPi) {
    cairo_arc_negative(cr, c2.x, c2.y, r2, u2, u2 - positiveSpan(u1, u2));
  } else {
    cairo_arc(cr, c2.x, c2.y, r2, u2, u2 + positiveSpan(u2, u1));
  }
  cairo_close_path(cr);
}

void Leaf(cairo_t* cr, Pt p, double length, double width, double angle, const Metal& m) {
  auto path = [=](cairo_t* q) {
    cairo_save(q);
    cairo_translate(q, p.x, p.y);
    cairo_rotate(q, angle);
    cairo_new_sub_path(q);
    cairo_move_to(q, 0, 0);
    // A cubic reaches only part of the way to its control points: offsets of 0.75 and 0.6 of the
    // width bring each side out to about half of it. The points are transformed as they are added,
    // so the restore leaves the finished path in place.
    cairo_curve_to(q, length * 0.3, -width * 0.75, length * 0.75, -width * 0.6, length, 0);
    cairo_curve_to(q, length * 0.75, width * 0.6, length * 0.3, width * 0.75, 0, 0);
    cairo_close_path(q);
    cairo_restore(q);
  };
  MetalShape(cr, path, m);
  Engrave(
      cr,
      [=](cairo_t* q) {
        cairo_save(q);
        cairo_translate(q, p.x, p.y);
        cairo_rotate(q, angle);
        cairo_move_to(q, length * 0.12, 0);
        cairo_line_to(q, length * 0.8, 0);
        cairo_restore(q);
      },
      m, 2);
}

// ---- Gems ----

const char* CutName(Cut cut) {
  // Indexed by the enumerator's value, as is the size table in GemSize, so both must follow the
  // order of Cut and grow with it.
  static const char* names[] = {"round",  "heart", "oval",     "pear",
                                "square", "star",  "marquise", "drop"};
  return names[static_cast<int>(cut)];
}

void GemSize(Cut cut, int& width, int& height) {
  static const int sizes[][2] = {{100, 100}, {104, 96},  {84, 108}, {84, 112},
                                 {96, 96},   {104, 100}, {72, 112}, {80, 108}};
  width = sizes[static_cast<int>(cut)][0];
  height = sizes[static_cast<int>(cut)][1];
}

namespace {

// Adds one closed outline, roughly filling the w by h box around (cx, cy), without painting it.
void CutPath(cairo_t* cr, Cut cut, double cx, double cy, double w, double h) {
  switch (cut) {
    case Cut::kRound:
    case Cut::kOval:
      Ellipse(cr, cx, cy, w / 2, h / 2);
      break;
    case Cut::kHeart:
      Heart(cr, cx, cy + 0.02 * w, w * 0.98);
      break;
    case Cut::kPear:
    case Cut::kDrop: {
      // The round end is placed so that its lowest point meets the bottom of the box. A pear of 84
      // by 112 at the origin has r = 42, by = 14 and top = -56, and the arc ends at 14 + 42 = 56.
      // The control points straight above the arc's ends make the sides join it smoothly.
      const double r = w / 2, by = cy + h / 2 - r, top = cy - h / 2;
      const double k = cut == Cut::kPear ? 0.18 : 0.32;  // the drop is fuller near its point
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, top);
      cairo_curve_to(cr, cx + w * k, top + h * 0.18, cx + r, by - r * 0.9, cx + r, by);
      cairo_arc(cr, cx, by, r, 0, kPi);
      cairo_curve_to(cr, cx - r, by - r * 0.9, cx - w * k, top + h * 0.18, cx, top);
      cairo_close_path(cr);
      break;
    }
    case Cut::kSquare: {
      const double c = w * 0.2, x0 = cx - w / 2, y0 = cy - h / 2, x1 = cx + w / 2, y1 = cy + h / 2;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x0 + c, y0);
      cairo_line_to(cr, x1 - c, y0);
      cairo_line_to(cr, x1, y0 + c);
      cairo_line_to(cr, x1, y1 - c);
      cairo_line_to(cr, x1 - c, y1);
      cairo_line_to(cr, x0 + c, y1);
      cairo_line_to(cr, x0, y1 - c);
      cairo_line_to(cr, x0, y0 + c);
      cairo_close_path(cr);
      break;
    }
    case Cut::kStar:
      Star(cr, cx, cy + h * 0.05, w / 2, w * 0.25, 5);
      break;
    case Cut::kMarquise:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, cy - h / 2);
      // Controls at 0.68 of the width bring the sides out to about 0.51 of it, close to the edge
      // of the box.
      cairo_curve_to(cr, cx + w * 0.68, cy - h * 0.3, cx + w * 0.68, cy + h * 0.3, cx, cy + h / 2);
      cairo_curve_to(cr, cx - w * 0.68, cy + h * 0.3, cx - w * 0.68, cy - h * 0.3, cx, cy - h / 2);
      cairo_close_path(cr);
      break;
  }
}

}  // namespace

void Gem(cairo_t* cr, Cut cut, Rgb colour, double cx, double cy, double w, double h) {
  const PathFn path = [=](cairo_t* q) { CutPath(q, cut, cx, cy, w, h); };
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (cut == Cut::kDrop) {
    // A smooth cabochon: base, the shadow tone, a big soft shine.
    Look look = Flat(colour, 0.18);
    look.shadowDx = w * 0.12;
    look.shadowDy = h * 0.1;
    ShapeFill(cr, path, look);
    // The clip keeps the inner glow within the stone. It is undone before the outline, whose outer
    // half would otherwise be cut away.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    Ellipse(cr, cx + w * 0.1, cy + h * 0.22, w * 0.22, h * 0.12, -0.4);
    SetColour(cr, WithAlpha(Tint(colour, 0.45), 0.9));
    cairo_fill(cr);
    cairo_restore(cr);
    Line(cr, path, pal::kOutline, 3);
    Gloss(cr, cx - w * 0.16, cy - h * 0.02, w * 0.12, h * 0.2, 0.35, 0.9);
    Gloss(cr, cx - w * 0.05, cy - h * 0.28, w * 0.04, h * 0.05, 0.3, 0.9);
    cairo_restore(cr);
    return;
  }
  // Faceted: a ring of facets between the girdle and the table, lit from the upper left.
  const std::vector<Pt> outline = Flatten(cr, path);
  double perimeter = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Pt a = outline[i], b = outline[(i + 1) % outline.size()];
    perimeter += std::hypot(b.x - a.x, b.y - a.y);
  }
  // Both counts are even, so the alternating tones and the line on every second facet carry on
  // evenly where the ring closes.
  const int facets = cut == Cut::kStar ? 20 : 16;
  std::vector<Sample> ring = Resample(outline, perimeter / facets, true);
  // The closing edge can end in a sample on top of the first: a perimeter of 320 with 16 facets
  // gives samples from 0 to 320, which is 17. Dropping the extra one avoids an empty facet.
  if (ring.size() > static_cast<std::size_t>(facets)) ring.resize(static_cast<std::size_t>(facets));
  const Pt tc = {cx - w * 0.03, cy - h * 0.04};
  const double tableScale = cut == Cut::kStar ? 0.42 : 0.54;
  std::vector<Pt> table;
  for (const Sample& s : ring) {
    // The table is the ring shrunk about the gem's centre and moved slightly up and left. For a
    // round gem of 100 by 100 at the origin, (50, 0) becomes (24, -4).
    table.push_back({tc.x + (s.p.x - cx) * tableScale, tc.y + (s.p.y - cy) * tableScale});
  }
  ShapeFill(cr, path, Flat(colour));
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt a = ring[i].p, b = ring[(i + 1) % n].p;
    const Pt ta = table[i], tb = table[(i + 1) % n];
    const double mx = (a.x + b.x) / 2 - cx, my = (a.y + b.y) / 2 - cy;
    // The facet's direction from the centre is compared with the upper left. An odd facet there
    // gets about 0.99 * 0.5 + 0.12 = 0.615 and is tinted by 0.34; an even one opposite gets -0.615
    // and is shaded by 0.18. The divisor's minimum of 1 covers a facet centred on the gem.
    const double light = -(mx * 0.7 + my * 0.7) / std::max(1.0, std::hypot(mx, my));  // -1..1
    const double t = std::clamp(light * 0.5 + (i % 2 ? 0.12 : -0.12), -1.0, 1.0);
    const Rgb tone = t > 0 ? Tint(colour, t * 0.55) : Shade(colour, -t * 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, tb.x, tb.y);
    cairo_line_to(cr, ta.x, ta.y);
    cairo_close_path(cr);
    // Overshoot a little outwards so no seam shows at the girdle.
    SetColour(cr, tone);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The table and the facet lines.
  cairo_new_path(cr);
  for (std::size_t i = 0; i < n; ++i) {
    if (i == 0) {
      cairo_move_to(cr, table[i].x, table[i].y);
    } else {
      cairo_line_to(cr, table[i].x, table[i].y);
    }
  }
  cairo_close_path(cr);
  SetColour(cr, Tint(colour, 0.28));
  cairo_fill_preserve(cr);
  const Rgb lines = Shade(colour, 0.32);
  SetColour(cr, lines);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  for (std::size_t i = 0; i < n; i += 2) {
    cairo_move_to(cr, ring[i].p.x, ring[i].p.y);
    cairo_line_to(cr, table[i].x, table[i].y);
  }
  SetColour(cr, WithAlpha(lines, 0.8));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The shadow side, over the facets.
  cairo_new_path(cr);
  // Under the even-odd rule, the rectangle and the outline moved up and left by 7% fill what lies
  // outside that moved outline. The clip still in force reduces this to a band along the lower
  // right edge. The restore further down undoes both clip and fill rule before the outline is
  // drawn.
  cairo_rectangle(cr, cx - w, cy - h, w * 2, h * 2);
  cairo_save(cr);
  cairo_translate(cr, -w * 0.07, -h * 0.07);
  path(cr);
  cairo_restore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColour(cr, WithAlpha(Shade(colour, 0.4), 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  Line(cr, path, pal::kOutline, 3);
  Gloss(cr, tc.x - w * 0.12, tc.y - h * 0.1, w * 0.11, h * 0.06, -0.6, 0.9);
  Sparkle(cr, cx + w * 0.2, cy - h * 0.2, std::min(w, h) * 0.12, pal::kWhite);
  cairo_restore(cr);
}

}  // namespace artgen::jewel

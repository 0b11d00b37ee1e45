// The pony's own body (the leg_down and leg_up skeletons) and the small pieces every option
// uses: locks of hair, bows, flowers, stars and hearts.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bg_draw.hpp"
#include "pony_parts.hpp"

namespace artgen::pony {

namespace {
// Paints the pony part by part at fixed coordinates in one shared space, and offers small
// ornaments that can be placed anywhere. Head, eyes and ears are shifted by the same kHeadDrop so
// they stay together, and CoatLook gives the coat parts one colouring. Legs holds the measurements
// that DrawLeg reads by index. Lock smooths a few spine points through SampleSpine and builds a
// tapering ribbon around the result. The functions paint over what is already there, so the
// caller's order of calls decides which part is in front.
constexpr double kPi = std::numbers::pi;

// Catmull-Rom samples along the spine, `per` per segment, ends included.
std::vector<Pt> SampleSpine(const std::vector<Pt>& p, int per) {
  std::vector<Pt> out;
  const std::size_t n = p.size();
  // Too few points to form a segment, so they are returned unchanged; Lock then draws nothing.
  if (n < 2) return p;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // At either end a neighbour is missing, so the end point stands in for it. The curve still
    // passes through every given point.
    const Pt p0 = i == 0 ? p[0] : p[i - 1], p1 = p[i], p2 = p[i + 1];
    const Pt p3 = i + 2 < n ? p[i + 2] : p[n - 1];
    // Stops short of t = 1 because the next segment begins with that point; the very last point is
    // added after the loops. Four spine points at 8 per segment give 3 * 8 + 1 = 25 samples with
    // no repeats from the joins.
    for (int k = 0; k < per; ++k) {
      const double t = static_cast<double>(k) / per, t2 = t * t, t3 = t2 * t;
      // Interpolates one coordinate between b and c, with a and d bending the curve. For 0, 0, 10,
      // 20 at t = 0.5 it gives 4.375, not 5, as the doubled first point makes the start slower.
      auto cr = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(p[n - 1]);
  return out;
}
}  // namespace

// Base and shadow are darkened by the same fraction, so a far leg keeps the same contrast as the
// near ones. Zero gives the plain coat.
Look CoatLook(double darker) {
  Look look = Flat(Shade(kCoat, darker));
  look.shadow = Shade(kCoatShadow, darker);
  look.shadowDx = 8;
  look.shadowDy = 8;
  return look;
}

// The table is built on the first call and shared afterwards. Its order is the index DrawLeg
// takes. Far legs stand 28 px to the right of their near partner, are 4 px narrower and end 8 px
// higher, which gives depth. The tops reach above the belly's lower edge, near y = 838, so no gap
// opens at the joint.
const std::array<Leg, 4>& Legs() {
  static const std::array<Leg, 4> legs = {{
      {"legBN", "hoofBN", 290, 800, 1000, 54, false},
      {"legBF", "hoofBF", 318, 794, 992, 50, true},
      {"legFN", "hoofFN", 432, 800, 1000, 54, false},
      {"legFF", "hoofFF", 460, 794, 992, 50, true},
  }};
  return legs;
}

void DrawBody(cairo_t* cr) {
  bg::UnionShape(
      cr,
      [](cairo_t* p) {
        // Torso and neck go into one path, since two separate shapes would each carry an outline
        // across the chest.
        Blob(p, {{230, 754},
                 {250, 700},
                 {320, 680},
                 {420, 682},
                 {478, 704},
                 {500, 760},
                 {478, 816},
                 {400, 836},
                 {300, 838},
                 {248, 812}});
        // The neck rising to the head (the head covers its top).
        Blob(p, {{414, 712}, {426, 640}, {452, 580}, {522, 580}, {534, 650}, {506, 744}});
      },
      CoatLook());
  // A soft belly shade and a little heart mark on the flank.
  cairo_save(cr);
  cairo_new_path(cr);
  // There is no clip here, so the ellipse (x 260 to 460, y 792 to 824) has to stay inside the
  // torso's outline.
  Ellipse(cr, 360, 808, 100, 16);
  SetColour(cr, WithAlpha(kCoatShadow, 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
  Shape(
      cr, [](cairo_t* p) { Heart(p, 296, 752, 34); }, Flat(Hex(0xF7B7D2)));
  Gloss(cr, 330, 706, 46, 9, -0.1, 0.6);
}

void DrawHead(cairo_t* cr) {
  cairo_save(cr);
  // The coordinates below are written before this shift. DrawEye and DrawEar apply the same one,
  // so the face moves as a whole when kHeadDrop changes.
  cairo_translate(cr, 0, kHeadDrop);
  Shape(
      cr,
      [](cairo_t* p) {
        // The points mirror about x = 490: 560 pairs with 420 and 598 with 382. Muzzle, nostrils
        // and cheeks use the same axis.
        Blob(p, {{490, 440},
                 {560, 452},
                 {598, 510},
                 {594, 578},
                 {556, 632},
                 {490, 646},
                 {424, 632},
                 {386, 578},
                 {382, 510},
                 {420, 452}});
      },
      CoatLook());
  // Muzzle, nostrils and a smile.
  Shape(
      cr, [](cairo_t* p) { Ellipse(p, 490, 602, 64, 38); }, Flat(kMuzzle));
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, 470, 596, 5, 3.5, 0.3);
  Ellipse(cr, 510, 596, 5, 3.5, -0.3);
  SetColour(cr, Hex(0xC98AA6));
  cairo_fill(cr);
  cairo_restore(cr);
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 474, 614);
        cairo_curve_to(p, 482, 624, 498, 624, 506, 614);
      },
      pal::kOutline, 3);
  // Cheeks.
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, 424, 586, 20, 12);
  Ellipse(cr, 556, 586, 20, 12);
  // This colour is partly transparent, so the coat shows through and the cheeks must come after
  // the head.
  SetColour(cr, pal::kCheek);
  cairo_fill(cr);
  cairo_restore(cr);
  Gloss(cr, 430, 480, 22, 9, -0.6, 0.7);
  cairo_restore(cr);
}

void DrawEye(cairo_t* cr, bool left) {
  cairo_save(cr);
  cairo_translate(cr, 0, kHeadDrop);
  // The eyes sit 40 px either side of x = 490. The sign s points towards the middle of the face,
  // so +s moves inwards and -s outwards; DrawEar uses the opposite sign.
  const double x = left ? 450 : 530, y = 540, s = left ? 1 : -1;
  Shape(
      cr, [=](cairo_t* p) { Ellipse(p, x, y, 27, 34); }, Flat(pal::kWhite));
  // The iris looks a little towards the player's middle.
  const double ix = x + s * 3, iy = y + 4;
  // The iris stays 3 px inside the white at its inner side and at the bottom. Nothing clips it, so
  // a larger shift would carry it over the edge.
  Shape(
      cr, [=](cairo_t* p) { Ellipse(p, ix, iy, 21, 27); }, Flat(kIris, 0.2));
  cairo_save(cr);
  cairo_new_path(cr);
  // The pale patch is painted before the pupil, which covers its upper part and leaves a glow in
  // the lower iris.
  Ellipse(cr, ix, iy + 14, 15, 9);
  SetColour(cr, WithAlpha(Tint(kIris, 0.45), 0.9));
  cairo_fill(cr);
  cairo_new_path(cr);
  Ellipse(cr, ix, iy, 10, 13);
  SetColour(cr, Hex(0x3E2552));
  cairo_fill(cr);
  cairo_restore(cr);
  // The shine offsets are not multiplied by s, so the light falls from the same side on both eyes.
  Gloss(cr, ix - 7, iy - 11, 8, 8, 0, 0.95);
  Gloss(cr, ix + 8, iy + 10, 3.5, 3.5, 0, 0.9);
  // Upper lid with lashes sweeping outwards.
  Line(
      cr,
      [=](cairo_t* p) {
        // Without a fresh subpath cairo would join a previous current point to the start of the
        // arc with a straight line. The arc runs over the top of the eye, evenly about 1.5 pi.
        cairo_new_sub_path(p);
        cairo_arc(p, x, y + 2, 30, kPi * 1.12, kPi * 1.88);
        const double ex = x - s * 27, ey = y - 14;
        // The first lash starts at the outer corner: x = 423 to 411 for the left eye, 557 to 569
        // for the right.
        cairo_move_to(p, ex, ey);
        cairo_line_to(p, ex - s * 12, ey - 8);
        cairo_move_to(p, ex + s * 5, ey - 9);
        cairo_line_to(p, ex - s * 5, ey - 20);
      },
      pal::kOutline, 4.5);
  cairo_restore(cr);
}

void DrawEar(cairo_t* cr, bool left) {
  cairo_save(cr);
  cairo_translate(cr, 0, kHeadDrop);
  // Here s points outwards and leans the tip, to x = 404 on the left and 576 on the right. The
  // base stays at bx - 26 to bx + 26, low enough to overlap the head.
  const double s = left ? -1 : 1, bx = left ? 432 : 548;
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, bx - 26, 472);
        cairo_curve_to(p, bx - 24, 430, bx + s * 12, 400, bx + s * 28, 384);
        cairo_curve_to(p, bx + s * 36, 410, bx + 30, 440, bx + 26, 472);
        cairo_close_path(p);
      },
      CoatLook());
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, bx - 12, 466);
        cairo_curve_to(p, bx - 12, 440, bx + s * 10, 418, bx + s * 22, 404);
        cairo_curve_to(p, bx + s * 26, 424, bx + 18, 446, bx + 14, 466);
        cairo_close_path(p);
      },
      [] {
        // The inner ear has no outline of its own, so it reads as a tint within the ear and not as
        // a second shape.
        Look l = Flat(kInnerEar);
        l.outline = false;
        return l;
      }());
  cairo_restore(cr);
}

void DrawLeg(cairo_t* cr, int leg) {
  // The index must be 0 to 3, as the array access does not check it.
  const Leg& l = Legs()[static_cast<std::size_t>(leg)];
  const double darker = l.far ? 0.07 : 0;
  const double w = l.width, x = l.x;
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - w / 2, l.top);
        cairo_curve_to(p, x - w / 2 - 2, l.top + 80, x - w * 0.42, l.bottom - 60, x - w * 0.44,
                       l.bottom - 34);
        // The coat ends 34 px above the leg's bottom while the hoof starts at 36 px, so the two
        // overlap by 2 px. The hoof is 1.04 w wide against 0.88 w here and so sticks out on both
        // sides.
        cairo_line_to(p, x + w * 0.44, l.bottom - 34);
        cairo_curve_to(p, x + w * 0.42, l.bottom - 60, x + w / 2 + 2, l.top + 80, x + w / 2, l.top);
        cairo_close_path(p);
      },
      CoatLook(darker));
  // The hoof, rounded at the front.
  Shape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - w * 0.52, l.bottom - 36, w * 1.04, 38, 12); },
      Flat(Shade(kHoof, darker)));
}

// Draws a lock of hair along a spine given from root to tip, with w0 the width at the root and w1
// the one it moves towards. Points are set off to both sides of the smoothed spine and joined into
// one closed outline.
void Lock(cairo_t* cr, const std::vector<Pt>& spine, double w0, double w1, Rgb fill, bool shine) {
  const std::vector<Pt> s = SampleSpine(spine, 8);
  const std::size_t n = s.size();
  // Also protects the division by n - 1 and the use of s[1] below.
  if (n < 2) return;
  std::vector<Pt> left, right;
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a sample comes from its two neighbours, or from one at the ends, and is
    // turned by 90 degrees to point sideways.
    const Pt a = s[i == 0 ? 0 : i - 1], b = s[i + 1 < n ? i + 1 : n - 1];
    double nx = -(b.y - a.y), ny = b.x - a.x;
    // The floor avoids dividing by zero where neighbours coincide; the two edges then meet on the
    // spine.
    const double len = std::max(1e-6, std::hypot(nx, ny));
    nx /= len;
    ny /= len;
    // Position by sample count, not by length. For w0 = 20 and w1 = 10 the width is 15 * 1.25 =
    // 18.75 halfway. Past 0.8 a factor falls from 1 to 0.1, so the tip is 1 px wide and the taper
    // starts without a jump.
    const double t = static_cast<double>(i) / (n - 1);
    // Full near the root, swelling a little, then tapering to the tip.
    const double w = (w0 + (w1 - w0) * t) * (1 + 0.25 * std::sin(kPi * t)) *
                     (t > 0.8 ? (1 - t) / 0.2 * 0.9 + 0.1 : 1);
    left.push_back({s[i].x + nx * w / 2, s[i].y + ny * w / 2});
    right.push_back({s[i].x - nx * w / 2, s[i].y - ny * w / 2});
  }
  // The root is rounded off backwards, so a lock never shows a cut end.
  const double dx = s[1].x - s[0].x, dy = s[1].y - s[0].y, dl = std::max(1e-6, std::hypot(dx, dy));
  // Both control points of the closing curve are pushed back by 0.6 w0, which makes the root bulge
  // by three quarters of that, 9 px for w0 = 20.
  const Pt back = {-dx / dl * w0 * 0.6, -dy / dl * w0 * 0.6};
  auto path = [&](cairo_t* p) {
    cairo_new_sub_path(p);
    cairo_move_to(p, left[0].x, left[0].y);
    for (std::size_t i = 1; i < n; ++i) cairo_line_to(p, left[i].x, left[i].y);
    // The test comes before the decrement, so index 0 is included and the unsigned counter cannot
    // wrap inside the loop.
    for (std::size_t i = n; i-- > 0;) cairo_line_to(p, right[i].x, right[i].y);
    cairo_curve_to(p, right[0].x + back.x, right[0].y + back.y, left[0].x + back.x,
                   left[0].y + back.y, left[0].x, left[0].y);
    cairo_close_path(p);
  };
  Look look = Flat(fill);
  look.shadowDx = std::max(3.0, w0 * 0.14);
  look.shadowDy = look.shadowDx;
  Shape(cr, path, look);
  // A strand line along the middle, and a shine near the root.
  std::vector<Pt> strand;
  // With 25 samples this takes 4 to 19, keeping the line clear of the root and the thin tip. It
  // runs a third of the way from the spine to the left edge; the shine lies on the right.
  for (std::size_t i = n / 6; i < n * 4 / 5; ++i) {
    strand.push_back({(s[i].x * 2 + left[i].x) / 3, (s[i].y * 2 + left[i].y) / 3});
  }
  if (strand.size() >= 2) {
    Line(
        cr,
        [&](cairo_t* p) {
          cairo_move_to(p, strand[0].x, strand[0].y);
          for (const Pt& q : strand) cairo_line_to(p, q.x, q.y);
        },
        Shade(fill, 0.22), 2);
  }
  if (shine && n > 8) {
    Line(
        cr,
        [&](cairo_t* p) {
          const std::size_t a = n / 8, b = n / 3;
          cairo_move_to(p, (s[a].x + right[a].x) / 2, (s[a].y + right[a].y) / 2);
          for (std::size_t i = a; i <= b; ++i)
            cairo_line_to(p, (s[i].x + right[i].x) / 2, (s[i].y + right[i].y) / 2);
        },
        WithAlpha(pal::kWhite, 0.6), 3);
  }
}

void Bow(cairo_t* cr, double x, double y, double size, Rgb c, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // The loops reach about s to either side of the knot, so size is roughly the full width.
  const double s = size / 2;
  bg::UnionShape(
      cr,
      [=](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_move_to(p, 0, 0);
        cairo_curve_to(p, -s * 0.6, -s * 0.9, -s * 1.1, -s * 0.6, -s, 0);
        cairo_curve_to(p, -s * 1.1, s * 0.6, -s * 0.6, s * 0.9, 0, 0);
        cairo_close_path(p);
        cairo_new_sub_path(p);
        cairo_move_to(p, 0, 0);
        cairo_curve_to(p, s * 0.6, -s * 0.9, s * 1.1, -s * 0.6, s, 0);
        cairo_curve_to(p, s * 1.1, s * 0.6, s * 0.6, s * 0.9, 0, 0);
        cairo_close_path(p);
      },
      [&] {
        Look l = Flat(c);
        l.shadowDx = l.shadowDy = std::max(2.0, s * 0.15);
        // Small bows get a thinner outline so the line does not swamp the colour.
        l.lineWidth = size < 30 ? 2 : 3;
        return l;
      }());
  Shape(
      cr, [=](cairo_t* p) { Ellipse(p, 0, 0, s * 0.26, s * 0.3); }, Flat(Shade(c, 0.08)));
  Gloss(cr, -s * 0.55, -s * 0.28, s * 0.16, s * 0.08, -0.5, 0.75);
  cairo_restore(cr);
}

void LittleFlower(cairo_t* cr, double x, double y, double r, Rgb petal) {
  bg::UnionShape(
      cr,
      [=](cairo_t* p) {
        for (int i = 0; i < 5; ++i) {
          const double a = -kPi / 2 + i * 2 * kPi / 5;
          // The first petal points up and the others follow at 72 degrees. They reach 1.03 r and
          // overlap their neighbours, but leave a tiny hole in the middle (0.55 - 0.48 = 0.07 r),
          // which the gold centre of 0.3 r covers.
          Circle(p, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.48);
        }
      },
      [&] {
        Look l = Flat(petal);
        l.shadowDx = l.shadowDy = std::max(1.5, r * 0.12);
        l.lineWidth = r < 10 ? 2 : 3;
        return l;
      }());
  cairo_save(cr);
  cairo_new_path(cr);
  Circle(cr, x, y, r * 0.3);
  SetColour(cr, pal::kGold);
  cairo_fill_preserve(cr);
  SetColour(cr, pal::kOutline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void LittleStar(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_save(cr);
  // Rounds the corners of the star's outline; the restore gives the caller's join style back.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Look l = Flat(c);
  l.shadowDx = l.shadowDy = std::max(1.5, r * 0.15);
  l.lineWidth = r < 10 ? 2 : 3;
  Shape(
      cr, [=](cairo_t* p) { Star(p, x, y, r, r * 0.48, 5); }, l);
  cairo_restore(cr);
  Gloss(cr, x - r * 0.2, y - r * 0.25, r * 0.14, r * 0.08, -0.6, 0.8);
}

void LittleHeart(cairo_t* cr, double x, double y, double size, Rgb c) {
  Look l = Flat(c);
  l.shadowDx = l.shadowDy = std::max(1.5, size * 0.08);
  // The limit of 20 on the size plays the part of the radius limit of 10 in LittleStar.
  l.lineWidth = size < 20 ? 2 : 3;
  Shape(
      cr, [=](cairo_t* p) { Heart(p, x, y, size); }, l);
  Gloss(cr, x - size * 0.22, y - size * 0.2, size * 0.1, size * 0.06, -0.8, 0.8);
}

}  // namespace artgen::pony

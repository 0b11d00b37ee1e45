/*
 * Supplies the seeded generator, the two outline styles and the reusable shapes from which the
 * menu pictures are put together. Larger shapes are path callbacks passed with a Look to DrawShape
 * or UnionShape, while small details such as eyes and twinkles are painted straight onto the
 * context. Nothing is remembered between calls except what drawing leaves on the cairo context,
 * and later calls cover earlier ones. A portrait therefore needs BackHair before Face, both with
 * the same centre, radius and style, so that the hair behind the head meets the fringe in front.
 */
#include "menu_draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace artgen::menu {

using namespace ui;

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

std::mt19937 JobRng(std::string_view jobName) {
  // FNV-1a: a fixed, platform-independent hash of the name.
  std::uint32_t h = 2166136261u;
  for (char ch : jobName) {
    // The cast keeps characters above 127 from being sign-extended, which would make the hash
    // depend on whether char is signed. The xor comes before the multiplication, and the unsigned
    // product wraps modulo 2^32 as the hash requires. An empty name simply yields the starting
    // value.
    h ^= static_cast<unsigned char>(ch);
    h *= 16777619u;
  }
  return std::mt19937(h);
}

Look Bold(Rgb base, double lift, double outline) {
  // Fields not named here, such as the outline colour, keep the defaults of Look. Designated
  // initialisers have to follow the order in which Look declares its fields.
  return {.base = base, .lift = lift, .outline = outline};
}

Look Soft(Rgb base, double lift, double outline) {
  return {.base = base, .lift = lift, .outline = outline, .outlineColor = Shade(base, 0.28)};
}

void UnionShape(cairo_t* cr, const PathFn& path, const Look& look) {
  // The stroke is centred on the path, so half of its width falls inside the shape. With outline 3
  // the pen is 6 wide; the fill then covers the inner half and the lines where pieces overlap,
  // leaving 3 px outside.
  if (look.outline > 0) {
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, look.outlineColor);
    cairo_set_line_width(cr, look.outline * 2);
    cairo_stroke(cr);
  }
  // The outline is switched off in a copy, since a second one drawn over the fill would bring back
  // the inner edges. The path callback runs again here, so it must give the same path each time.
  Look inner = look;
  inner.outline = 0;
  DrawShape(cr, path, inner);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  // The scaling applies only while the path is built. Restoring the matrix keeps the finished path
  // but lets a later stroke use an even pen width. Both radii must be non-zero, because cairo
  // rejects a scale of 0 and puts the context into an error state.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s, Rgb fill, Rgb shadow, Rgb line) {
  auto shape = [=](cairo_t* p) {
    cairo_new_sub_path(p);
    cairo_move_to(p, x - 0.95 * s, y + 0.4 * s);
    // cairo_arc links each arc to the end of the previous one with a straight line, so the four
    // puffs form a single outline. The last arc ends at y + 0.4 s, the height of the starting
    // point, and closing the path draws the flat bottom.
    cairo_arc(p, x - 0.62 * s, y + 0.1 * s, 0.36 * s, kPi * 0.78, kPi * 1.62);
    cairo_arc(p, x - 0.05 * s, y - 0.16 * s, 0.5 * s, kPi * 1.12, kPi * 1.9);
    cairo_arc(p, x + 0.58 * s, y + 0.06 * s, 0.38 * s, kPi * 1.32, kPi * 2.2);
    cairo_arc(p, x + 0.82 * s, y + 0.3 * s, 0.1 * s, -kPi * 0.1, kPi * 0.5);
    cairo_close_path(p);
  };
  DrawShape(cr, shape,
            {.base = fill,
             .lift = 0.14 * s,
             .outline = 3,
             .outlineColor = line,
             .ownShadow = true,
             .shadow = shadow});
}

void Flower(cairo_t* cr, double x, double y, double r, Rgb petal) {
  const double pr = 0.5 * r;
  auto petals = [=](cairo_t* p) {
    for (int k = 0; k < 5; ++k) {
      // The first petal points straight up and the others follow at 72 degrees. Neighbouring petal
      // centres are about 0.65 r apart while a petal is r wide, so they overlap and need
      // UnionShape.
      const double a = -kPi / 2 + k * 2 * kPi / 5;
      Circle(p, x + 0.55 * r * std::cos(a), y + 0.55 * r * std::sin(a), pr);
    }
  };
  // The lower limits keep the outlines visible on small flowers. Both this one and the one for the
  // heart take over below r = 12.5.
  UnionShape(cr, petals, Soft(petal, 0.18 * r, std::max(2.0, 0.16 * r)));
  DrawShape(
      cr, [=](cairo_t* p) { Circle(p, x, y, 0.34 * r); },
      Soft(Hex(0xF9D877), 0.1 * r, std::max(1.5, 0.12 * r)));
  Highlight(cr, x - 0.1 * r, y - 0.12 * r, 0.08 * r, 0.1 * r, -0.6, 0.8);
}

void Sparkle(cairo_t* cr, double x, double y, double r, Rgb fill, double line, double alpha) {
  cairo_new_path(cr);
  Twinkle(cr, x, y, r);
  SetColor(cr, fill, alpha);
  // Filling consumes the path, so the version with an outline has to use fill_preserve to keep it
  // for the stroke.
  if (line <= 0) {
    cairo_fill(cr);
    return;
  }
  cairo_fill_preserve(cr);
  SetColor(cr, pal::kOutline, alpha);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void Gem(cairo_t* cr, double cx, double cy, double r, Rgb base, double line) {
  DrawShape(
      cr, [=](cairo_t* p) { Circle(p, cx, cy, r); }, Bold(base, 0.3 * r, line));
  // A lighter table facet in the middle, then the shine.
  cairo_new_path(cr);
  // The facet is raised by 0.08 r and reaches 0.58 r above the centre, so a ring of the base
  // colour stays visible all round.
  Circle(cr, cx, cy - 0.08 * r, 0.5 * r);
  SetColor(cr, Tint(base, 0.35));
  cairo_fill(cr);
  Highlight(cr, cx - 0.34 * r, cy - 0.36 * r, 0.26 * r, 0.22 * r, -0.8, 0.95);
}

namespace {

// Skin with its own shadow tone (the icons are not tinted at run time).
Look SkinLook(Rgb skin, double lift) {
  return {.base = skin, .lift = lift, .ownShadow = true, .shadow = Shade(skin, 0.12)};
}

void HairShine(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_new_path(cr);
  // With y pointing down, these angles, about 202 to 248 degrees, lie at the upper left. The
  // stroke is never thinner than 3.5, a limit that applies below r = 35.
  cairo_arc(cr, cx, cy, r, kPi * 1.12, kPi * 1.38);
  cairo_set_line_width(cr, std::max(3.5, 0.1 * r));
  SetColor(cr, pal::kWhite, 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// r is the half-width of the face, not of the eye: at r = 100 the eye's half-axes are 25 and 32.
// `left` means left in the picture and decides the side on which the lashes sit.
void Eye(cairo_t* cr, double x, double y, double r, Rgb iris, bool left) {
  const double w = 0.25 * r, h = 0.32 * r;
  // Dark iris ring, colour, pupil, then two highlights.
  cairo_new_path(cr);
  Ellipse(cr, x, y, w, h);
  SetColor(cr, pal::kOutline);
  cairo_fill(cr);
  cairo_new_path(cr);
  Ellipse(cr, x, y + 0.05 * r, 0.78 * w, 0.74 * h);
  SetColor(cr, iris);
  cairo_fill(cr);
  cairo_new_path(cr);
  Ellipse(cr, x, y + 0.12 * r, 0.6 * w, 0.42 * h);
  SetColor(cr, Tint(iris, 0.35));
  cairo_fill(cr);
  cairo_new_path(cr);
  Ellipse(cr, x, y + 0.03 * r, 0.4 * w, 0.42 * h);
  SetColor(cr, pal::kOutline);
  cairo_fill(cr);
  cairo_new_path(cr);
  Circle(cr, x - 0.4 * w, y - 0.36 * h, 0.36 * w);
  Circle(cr, x + 0.42 * w, y + 0.42 * h, 0.17 * w);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  // Upper lid along the top of the eye, two lashes at its outer end.
  cairo_save(cr);
  cairo_new_path(cr);
  // The inner save and restore confine the stretched matrix to the lid's arc. If it were still
  // active at the stroke, the line would be scaled along with it.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1.08 * w, 1.08 * h);
  cairo_arc(cr, 0, 0, 1, kPi * 1.08, kPi * 1.92);
  cairo_restore(cr);
  const double side = left ? -1 : 1;
  for (double a : {0.14, 0.28}) {
    // The angles mirror each other, 1.14 pi and 1.28 pi for the left eye, 1.86 pi and 1.72 pi for
    // the right. All four lie within the lid's arc, so the lashes grow out of it.
    const double ang = left ? kPi * (1 + a) : kPi * (2 - a);
    const double px = x + 1.08 * w * std::cos(ang), py = y + 1.08 * h * std::sin(ang);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + side * 0.09 * r, py - 0.07 * r);
  }
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 0.06 * r);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void BackHair(cairo_t* cr, double cx, double cy, double r, const FaceStyle& s) {
  const Look hair = Bold(s.hair, 0.16 * r);
  // The buns come before the bob, which covers their lower parts. This branch returns early, so a
  // style has either buns or long hair.
  if (s.buns) {
    for (double side : {-1.0, 1.0}) {
      DrawShape(
          cr, [=](cairo_t* p) { Circle(p, cx + side * 0.78 * r, cy - 0.86 * r, 0.42 * r); }, hair);
      HairShine(cr, cx + side * 0.78 * r, cy - 0.86 * r, 0.3 * r);
    }
    // A short bob behind the face.
    DrawShape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, cx - 1.12 * r, cy + 0.55 * r);
          cairo_curve_to(p, cx - 1.25 * r, cy - 0.6 * r, cx - 0.7 * r, cy - 1.12 * r, cx,
                         cy - 1.12 * r);
          cairo_curve_to(p, cx + 0.7 * r, cy - 1.12 * r, cx + 1.25 * r, cy - 0.6 * r, cx + 1.12 * r,
                         cy + 0.55 * r);
          cairo_curve_to(p, cx + 0.9 * r, cy + 0.72 * r, cx - 0.9 * r, cy + 0.72 * r, cx - 1.12 * r,
                         cy + 0.55 * r);
          cairo_close_path(p);
        },
        hair);
    return;
  }
  // Long hair falling past the shoulders, wavy ends.
  DrawShape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, cx - 1.22 * r, cy + 1.3 * r);
        cairo_curve_to(p, cx - 1.32 * r, cy + 0.2 * r, cx - 1.3 * r, cy - 1.18 * r, cx,
                       cy - 1.18 * r);
        cairo_curve_to(p, cx + 1.3 * r, cy - 1.18 * r, cx + 1.32 * r, cy + 0.2 * r, cx + 1.22 * r,
                       cy + 1.3 * r);
        cairo_curve_to(p, cx + 1.1 * r, cy + 1.42 * r, cx + 0.95 * r, cy + 1.38 * r, cx + 0.86 * r,
                       cy + 1.26 * r);
        cairo_curve_to(p, cx + 0.72 * r, cy + 1.4 * r, cx + 0.5 * r, cy + 1.36 * r, cx + 0.44 * r,
                       cy + 1.2 * r);
        // The straight middle edge is at cy + 1.2 r, the height at which the neck drawn by Face
        // ends, so there is hair behind the whole neck.
        cairo_line_to(p, cx - 0.44 * r, cy + 1.2 * r);
        cairo_curve_to(p, cx - 0.5 * r, cy + 1.36 * r, cx - 0.72 * r, cy + 1.4 * r, cx - 0.86 * r,
                       cy + 1.26 * r);
        cairo_curve_to(p, cx - 0.95 * r, cy + 1.38 * r, cx - 1.1 * r, cy + 1.42 * r, cx - 1.22 * r,
                       cy + 1.3 * r);
        cairo_close_path(p);
      },
      hair);
}

void Face(cairo_t* cr, double cx, double cy, double r, const FaceStyle& s) {
  // Neck and ears first, then the face over them.
  DrawShape(
      cr,
      [=](cairo_t* p) { RoundedRect(p, cx - 0.26 * r, cy + 0.6 * r, 0.52 * r, 0.6 * r, 0.12 * r); },
      SkinLook(Shade(s.skin, 0.06), 0.05 * r));
  // The ears reach out to 1.09 r, and the face, r wide on each side, is drawn over their inner
  // parts.
  for (double side : {-1.0, 1.0}) {
    DrawShape(
        cr, [=](cairo_t* p) { Circle(p, cx + side * 0.92 * r, cy + 0.12 * r, 0.17 * r); },
        SkinLook(s.skin, 0.05 * r));
  }
  DrawShape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, cx - r, cy - 0.1 * r);
        cairo_curve_to(p, cx - r, cy - 0.75 * r, cx - 0.55 * r, cy - 0.98 * r, cx, cy - 0.98 * r);
        cairo_curve_to(p, cx + 0.55 * r, cy - 0.98 * r, cx + r, cy - 0.75 * r, cx + r,
                       cy - 0.1 * r);
        cairo_curve_to(p, cx + r, cy + 0.5 * r, cx + 0.5 * r, cy + 0.86 * r, cx, cy + 0.86 * r);
        cairo_curve_to(p, cx - 0.5 * r, cy + 0.86 * r, cx - r, cy + 0.5 * r, cx - r, cy - 0.1 * r);
        cairo_close_path(p);
      },
      SkinLook(s.skin, 0.08 * r));
  // Cheeks, eyes, nose and an open smile.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    Ellipse(cr, cx + side * 0.62 * r, cy + 0.46 * r, 0.17 * r, 0.1 * r);
    SetColor(cr, pal::kCheek, 0.6);
    cairo_fill(cr);
    // The eye receives the face's r and scales itself from it; the negative side is the left one.
    Eye(cr, cx + side * 0.4 * r, cy + 0.13 * r, r, s.iris, side < 0);
  }
  cairo_new_path(cr);
  // With y pointing down, this sweep is the lower part of a small circle, which reads as a nose
  // tip.
  cairo_arc(cr, cx, cy + 0.34 * r, 0.05 * r, 0.2 * kPi, 0.8 * kPi);
  SetColor(cr, Shade(s.skin, 0.3));
  cairo_set_line_width(cr, 0.04 * r);
  cairo_stroke(cr);
  DrawShape(cr,
            [=](cairo_t* p) {
              // Both lips sag between the same two corners, the lower one further: in the middle
              // they are at about 0.56 r and 0.68 r below the centre, so the mouth is open by 0.12
              // r.
              cairo_move_to(p, cx - 0.16 * r, cy + 0.53 * r);
              cairo_curve_to(p, cx - 0.06 * r, cy + 0.57 * r, cx + 0.06 * r, cy + 0.57 * r,
                             cx + 0.16 * r, cy + 0.53 * r);
              cairo_curve_to(p, cx + 0.14 * r, cy + 0.73 * r, cx - 0.14 * r, cy + 0.73 * r,
                             cx - 0.16 * r, cy + 0.53 * r);
              cairo_close_path(p);
            },
            {.base = Hex(0xE0607F), .lift = 0.05 * r, .outline = 0.045 * r});
  // Fringe: a cap over the forehead whose lower edge falls in four soft locks.
  const Look hair = Bold(s.hair, 0.1 * r);
  DrawShape(
      cr,
      [=](cairo_t* p) {
        // The cap rises to cy - 1.1 r, above the top of the face at 0.98 r but inside the back
        // hair, which reaches 1.12 r with buns and 1.18 r when long. Raising it further would make
        // it stick out over the back hair.
        cairo_move_to(p, cx - 1.08 * r, cy + 0.3 * r);
        cairo_curve_to(p, cx - 1.18 * r, cy - 0.7 * r, cx - 0.6 * r, cy - 1.1 * r, cx,
                       cy - 1.1 * r);
        cairo_curve_to(p, cx + 0.6 * r, cy - 1.1 * r, cx + 1.18 * r, cy - 0.7 * r, cx + 1.08 * r,
                       cy + 0.3 * r);
        cairo_curve_to(p, cx + 0.92 * r, cy - 0.05 * r, cx + 0.8 * r, cy - 0.3 * r, cx + 0.66 * r,
                       cy - 0.42 * r);
        cairo_curve_to(p, cx + 0.56 * r, cy - 0.28 * r, cx + 0.4 * r, cy - 0.22 * r, cx + 0.26 * r,
                       cy - 0.26 * r);
        // The lower edge is highest here, just right of the centre, which forms the parting; the
        // locks on the two sides are deliberately not mirrored.
        cairo_curve_to(p, cx + 0.2 * r, cy - 0.45 * r, cx + 0.12 * r, cy - 0.56 * r, cx + 0.02 * r,
                       cy - 0.62 * r);
        cairo_curve_to(p, cx - 0.08 * r, cy - 0.42 * r, cx - 0.28 * r, cy - 0.26 * r, cx - 0.46 * r,
                       cy - 0.26 * r);
        cairo_curve_to(p, cx - 0.58 * r, cy - 0.28 * r, cx - 0.68 * r, cy - 0.36 * r, cx - 0.74 * r,
                       cy - 0.46 * r);
        cairo_curve_to(p, cx - 0.84 * r, cy - 0.3 * r, cx - 0.96 * r, cy - 0.05 * r, cx - 1.08 * r,
                       cy + 0.3 * r);
        cairo_close_path(p);
      },
      hair);
  // The shine must follow the fringe, which would otherwise cover it.
  HairShine(cr, cx, cy - 0.2 * r, 0.78 * r);
}

}  // namespace artgen::menu

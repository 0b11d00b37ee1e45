/*
 * Paints background scenery with cairo, from simple fills and glows up to plants, furnishings,
 * floors, skies and walls. Most solid pieces follow one path: a lambda lays out the outline, Soft
 * derives a Look from a base colour, and Shape or UnionShape paints the two together. Larger
 * pieces are composed from smaller ones, as when a floor ends with ContactShadow or FrontBushes
 * calls Bush and Flower. Nothing is kept between calls except what sits in the cairo context and
 * in the Rng passed in, so call order decides both what covers what and which random numbers a
 * piece receives. Coordinates are canvas pixels with y growing downwards.
 */
#include "bg_draw.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen::bg {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

// Shadow and outline colours are both derived from the fill, so a caller picks one colour. A lift
// of 0 switches the shading off and a line of 0 switches the outline off; otherwise lift is the
// shadow's offset in pixels, the same to the right and down.
Look Soft(Rgb fill, double lift, double line) {
  Look look;
  look.fill = fill;
  look.shadow = Shade(fill, 0.12);
  look.line = Shade(fill, 0.3);
  look.lineWidth = line;
  look.shadowDx = lift;
  look.shadowDy = lift;
  look.shade = lift > 0;
  look.outline = line > 0;
  return look;
}

// Paints overlapping parts, such as the circles of a bush, as one silhouette with no outlines
// inside it. The path function runs two or three times, so it must add the same geometry on each
// call and leave painting to this function.
void UnionShape(cairo_t* cr, const PathFn& path, const Look& look) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // With the winding rule, parts running in the same direction merge where they overlap; the
  // even-odd rule would cut holes there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The outline goes first and the fill covers its inner half, which also hides the strokes where
  // parts cross. That is why the width is doubled: a lineWidth of 2 is stroked at 4 and leaves 2
  // visible outside the edge.
  if (look.outline && look.lineWidth > 0) {
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, look.line);
    cairo_set_line_width(cr, look.lineWidth * 2);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  path(cr);
  // When shading is on, the whole silhouette first takes the shadow colour, and the step below
  // leaves only a rim of it showing.
  SetColour(cr, look.shade ? look.shadow : look.fill);
  cairo_fill_preserve(cr);
  if (look.shade) {
    // Clipping to the silhouette keeps the shifted copy from spilling past the upper left edge.
    // The copy moves up and left by the shadow offset, so with an offset of 5 a 5 pixel shadow
    // remains along the lower right.
    cairo_clip(cr);
    cairo_new_path(cr);
    // The shift has to come before the path is laid out again, because cairo transforms points as
    // they are added.
    cairo_translate(cr, -look.shadowDx, -look.shadowDy);
    path(cr);
    SetColour(cr, look.fill);
    cairo_fill(cr);
  }
  // The current path is not part of what cairo_save keeps, so it is cleared by hand or it would
  // leak into the caller's next drawing.
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Fills a band across the full canvas width between y0 and y1, running from top to bottom. Stop
// positions are fractions of that band, and the alpha of each stop counts, so the band can fade
// into what lies beneath it.
void Gradient(cairo_t* cr, double y0, double y1,
              std::initializer_list<std::pair<double, Rgb>> stops) {
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, y0, kW, y1 - y0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// The alpha argument replaces the colour's own alpha. The middle stop holds 0.45 of it at half the
// radius, slightly under a straight fade, so the light gathers in the centre and reaches zero
// exactly at r without a visible rim.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_new_path(cr);
  Circle(cr, x, y, r);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Each sparkle takes four random numbers, for x, y, radius and colour, in that order. Changing the
// number or order of these draws shifts everything drawn later from the same Rng. About 40% of the
// sparkles get colour b.
void Twinkles(cairo_t* cr, Rng& rng, int n, double x0, double y0, double x1, double y1, Rgb a,
              Rgb b, double rmin, double rmax, double alpha) {
  for (int i = 0; i < n; ++i) {
    const double x = rng.Uniform(x0, x1), y = rng.Uniform(y0, y1), r = rng.Uniform(rmin, rmax);
    Sparkle(cr, x, y, r, WithAlpha(rng.Uniform(0, 1) < 0.4 ? b : a, alpha));
  }
}

void Dots(cairo_t* cr, Rng& rng, int n, double x0, double y0, double x1, double y1, Rgb c,
          double rmin, double rmax, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i < n; ++i) {
    Circle(cr, rng.Uniform(x0, x1), rng.Uniform(y0, y1), rng.Uniform(rmin, rmax));
  }
  // The dots share one path and are filled once, so overlapping dots do not add up to a stronger
  // alpha.
  SetColour(cr, WithAlpha(c, alpha));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s, Rgb fill) {
  auto path = [=](cairo_t* p) {
    cairo_new_sub_path(p);
    cairo_move_to(p, x - s, y);
    cairo_arc(p, x - s * 0.55, y - s * 0.3, s * 0.42, kPi * 0.75, kPi * 1.6);
    cairo_arc(p, x - s * 0.05, y - s * 0.52, s * 0.55, kPi * 1.1, kPi * 1.92);
    cairo_arc(p, x + s * 0.55, y - s * 0.28, s * 0.42, kPi * 1.35, kPi * 2.2);
    cairo_line_to(p, x + s, y);
    cairo_close_path(p);
  };
  // With a lift of 0 there is no offset shadow; the soft band drawn near the underside gives the
  // cloud its volume instead. The outline colour is replaced by one mixed with lilac, to stay
  // paler than the usual 0.3 shade.
  Look look = Soft(fill, 0, 2.5);
  look.line = Mix(Shade(fill, 0.12), Hex(0xC9B6DA), 0.5);
  Shape(cr, path, look);
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x - s * 0.75, y - s * 0.16, s * 1.5, s * 0.12, s * 0.06);
  SetColour(cr, WithAlpha(Shade(fill, 0.07), 0.9));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The ridge has height y0 at the left, ym in the middle and y1 at the right. The shape runs 20
// pixels past the sides and bottom of the canvas, so its outline shows only along the ridge.
void Hill(cairo_t* cr, double y0, double ym, double y1, Rgb fill) {
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, -20, kH + 20);
        cairo_line_to(p, -20, y0);
        // The first control point overshoots ym by a fifth of the height difference: y0 = 140 and
        // ym = 70 give 56, which rounds the shoulder. Both curves are level at the middle point,
        // so they join without a kink.
        cairo_curve_to(p, kW * 0.2, y0 - (y0 - ym) * 1.2, kW * 0.35, ym, kW * 0.5, ym);
        cairo_curve_to(p, kW * 0.7, ym, kW * 0.8, y1 + (ym - y1) * 0.3, kW + 20, y1);
        cairo_line_to(p, kW + 20, kH + 20);
        cairo_close_path(p);
      },
      Soft(fill, 10));
}

// Five petals of radius 0.48 r sit 0.55 r from the centre, the first pointing straight up, so the
// flower reaches just past r. They leave a small gap in the middle, which the heart of 0.3 r
// covers.
void Flower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb heart) {
  UnionShape(
      cr,
      [=](cairo_t* p) {
        for (int i = 0; i < 5; ++i) {
          const double a = -kPi / 2 + i * 2 * kPi / 5;
          Circle(p, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.48);
        }
      },
      Soft(petal, r * 0.12, std::clamp(r * 0.12, 1.2, 2.5)));
  cairo_save(cr);
  cairo_new_path(cr);
  Circle(cr, x, y, r * 0.3);
  SetColour(cr, heart);
  cairo_fill_preserve(cr);
  SetColour(cr, Shade(heart, 0.25));
  cairo_set_line_width(cr, std::clamp(r * 0.08, 1.0, 2.0));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Rose(cairo_t* cr, double x, double y, double r, Rgb c) {
  Shape(
      cr, [=](cairo_t* p) { Circle(p, x, y, r); }, Soft(c, r * 0.15, 2));
  cairo_save(cr);
  cairo_new_path(cr);
  // A spiral of petal edges drawn as arcs.
  for (int i = 0; i < 3; ++i) {
    // The arcs shrink from 0.75 r to 0.53 r and 0.31 r. Each is a half circle turned 0.4 pi
    // further than the last and nudged sideways in turn, which reads as a spiral. The new sub-path
    // keeps cairo from joining them with straight lines.
    const double rr = r * (0.75 - i * 0.22);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + (i % 2 ? 1 : -1) * r * 0.06, y + r * 0.04 * i, rr, kPi * (0.9 + i * 0.4),
              kPi * (1.9 + i * 0.4));
  }
  SetColour(cr, Shade(c, 0.3));
  cairo_set_line_width(cr, std::max(1.2, r * 0.1));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  Gloss(cr, x - r * 0.4, y - r * 0.45, r * 0.18, r * 0.1, -0.6, 0.6);
}

// The base of the trunk stands at (x, baseY) and the other measures scale with h. The trunk is
// drawn first and ends inside the crown: for h = 100 it rises to 60, while the crown covers
// roughly 42 to 105 above the base.
void RoundTree(cairo_t* cr, double x, double baseY, double h, Rgb leaf, Rgb trunk) {
  const double w = h * 0.11;
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - w * 0.6, baseY);
        cairo_curve_to(p, x - w * 0.4, baseY - h * 0.3, x - w * 0.5, baseY - h * 0.5, x - w * 0.4,
                       baseY - h * 0.6);
        cairo_line_to(p, x + w * 0.4, baseY - h * 0.6);
        cairo_curve_to(p, x + w * 0.5, baseY - h * 0.5, x + w * 0.4, baseY - h * 0.3, x + w * 0.6,
                       baseY);
        cairo_close_path(p);
      },
      Soft(trunk, 4));
  const double cy = baseY - h * 0.68, s = h * 0.34;
  UnionShape(
      cr,
      [=](cairo_t* p) {
        Circle(p, x - s * 0.55, cy + s * 0.15, s * 0.62);
        Circle(p, x + s * 0.55, cy + s * 0.12, s * 0.6);
        Circle(p, x, cy - s * 0.35, s * 0.75);
      },
      Soft(leaf, s * 0.16));
  Gloss(cr, x - s * 0.3, cy - s * 0.7, s * 0.22, s * 0.1, -0.5, 0.35);
}

// The trunk comes first, so the lowest tier covers its top end.
void Pine(cairo_t* cr, double x, double baseY, double h, Rgb leaf, Rgb trunk) {
  Shape(
      cr,
      [=](cairo_t* p) { cairo_rectangle(p, x - h * 0.04, baseY - h * 0.18, h * 0.08, h * 0.18); },
      Soft(trunk, 3));
  for (int t = 0; t < 3; ++t) {
    // The tiers are painted from the top down, each wider than the last and starting above the
    // previous tier's lower edge. For h = 100 they span 100 to 45, 78 to 31 and 56 to 17 above the
    // base, so no gap opens between them.
    const double top = baseY - h * (1.0 - t * 0.22), bot = baseY - h * (0.45 - t * 0.14);
    const double w = h * (0.2 + t * 0.08);
    Shape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x, top);
          cairo_curve_to(p, x + w * 0.3, top + (bot - top) * 0.4, x + w * 0.8, bot - 10, x + w,
                         bot);
          cairo_curve_to(p, x + w * 0.4, bot + 8, x - w * 0.4, bot + 8, x - w, bot);
          cairo_curve_to(p, x - w * 0.8, bot - 10, x - w * 0.3, top + (bot - top) * 0.4, x, top);
          cairo_close_path(p);
        },
        Soft(leaf, 5));
  }
}

// The point (x, y) is the middle of the bush at ground level; the leaves rise about 1.2 s above it
// and the side circles dip 0.05 s below.
void Bush(cairo_t* cr, double x, double y, double s, Rgb leaf) {
  UnionShape(
      cr,
      [=](cairo_t* p) {
        Circle(p, x - s * 0.55, y - s * 0.4, s * 0.45);
        Circle(p, x + s * 0.55, y - s * 0.38, s * 0.45);
        Circle(p, x, y - s * 0.6, s * 0.6);
      },
      Soft(leaf, s * 0.12));
}

// Here x is the centre line and y the top of the arch. The height must exceed about 0.6 w, or the
// straight sides of the inset glass would turn back on themselves.
void ArchWindow(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rgb glass) {
  auto arch = [=](cairo_t* p, double in) {
    // An inset shrinks the radius but keeps the centre at y + w / 2, so frame and glass stay
    // concentric and the frame is equally thick along the sides, the arch and the sill.
    const double r = w / 2 - in;
    cairo_new_sub_path(p);
    cairo_move_to(p, x - r, y + h - in);
    cairo_line_to(p, x - r, y + w / 2);
    cairo_arc(p, x, y + w / 2, r, kPi, 2 * kPi);
    cairo_line_to(p, x + r, y + h - in);
    cairo_close_path(p);
  };
  Shape(
      cr, [=](cairo_t* p) { arch(p, 0); }, Soft(frame, 5));
  cairo_save(cr);
  cairo_new_path(cr);
  arch(cr, w * 0.1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, glass.r, glass.g, glass.b);
  const Rgb low = Tint(glass, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // The bars and the shine are drawn larger than the glass and cut to shape by this clip. The
  // cross bar, for one, runs a full w to either side.
  cairo_clip(cr);
  // Panes and a slanted shine.
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + h);
  cairo_move_to(cr, x - w, y + h * 0.55);
  cairo_line_to(cr, x + w, y + h * 0.55);
  SetColour(cr, Shade(frame, 0.05));
  cairo_set_line_width(cr, std::max(3.0, w * 0.05));
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x - w * 0.3, y + h);
  cairo_line_to(cr, x + w * 0.2, y);
  cairo_line_to(cr, x + w * 0.34, y);
  cairo_line_to(cr, x - w * 0.16, y + h);
  cairo_close_path(cr);
  SetColour(cr, WithAlpha(pal::kWhite, 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  // Drawn after the restore, since the clip would have removed the outer half of this edge line.
  Line(
      cr, [=](cairo_t* p) { arch(p, w * 0.1); }, Shade(frame, 0.3), 2);
}

void Column(cairo_t* cr, double x, double y0, double y1, double w, Rgb fill) {
  Shape(
      cr, [=](cairo_t* p) { cairo_rectangle(p, x - w / 2, y0, w, y1 - y0); }, Soft(fill, 0));
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 1; i < 4; ++i) {
    // The grooves stand at the quarter points: for a width of 80 they lie 20 left of the centre,
    // on it and 20 right of it. They stop 20 pixels short of both ends, clear of the two slabs.
    const double fx = x - w / 2 + w * i / 4.0;
    cairo_move_to(cr, fx, y0 + 20);
    cairo_line_to(cr, fx, y1 - 20);
  }
  SetColour(cr, Shade(fill, 0.1));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  // The capital and the base are painted last to hide the ends of the shaft. Each is 1.4 w wide,
  // and the base reaches 14 pixels below y1.
  Shape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - w * 0.7, y0 - 14, w * 1.4, 26, 8); },
      Soft(Tint(fill, 0.3), 4));
  Shape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - w * 0.7, y1 - 12, w * 1.4, 26, 8); },
      Soft(Tint(fill, 0.3), 4));
}

void Curtain(cairo_t* cr, bool left, double top, double bottom, double width, Rgb fill) {
  // One set of formulas serves both sides: s points from the canvas edge towards the middle, so a
  // positive fraction of the width always leads inwards. The cloth starts 20 pixels outside the
  // canvas to keep its outer outline out of sight.
  const double s = left ? 1 : -1, edge = left ? 0 : kW;
  // The waist sits 55% of the way down. There the cloth narrows to 0.32 of its width, then widens
  // again to 0.8 at the bottom.
  const double tieY = top + (bottom - top) * 0.55;
  auto path = [=](cairo_t* p) {
    cairo_move_to(p, edge - s * 20, top);
    cairo_line_to(p, edge + s * width, top);
    cairo_curve_to(p, edge + s * width * 0.9, top + (tieY - top) * 0.5, edge + s * width * 0.45,
                   tieY - 40, edge + s * width * 0.32, tieY);
    cairo_curve_to(p, edge + s * width * 0.5, tieY + 80, edge + s * width * 0.7, bottom - 60,
                   edge + s * width * 0.8, bottom);
    cairo_line_to(p, edge - s * 20, bottom);
    cairo_close_path(p);
  };
  Shape(cr, path, Soft(fill, 10));
  // Folds.
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  // The fold lines are only rough followers of the cloth's curves, so they are clipped to its
  // outline.
  cairo_clip(cr);
  cairo_new_path(cr);
  for (int i = 1; i <= 3; ++i) {
    const double f = i / 4.0;
    cairo_move_to(cr, edge + s * width * f, top);
    cairo_curve_to(cr, edge + s * width * f * 0.8, top + 120, edge + s * width * 0.25, tieY - 20,
                   edge + s * width * 0.2 * f, tieY);
    cairo_move_to(cr, edge + s * width * 0.15 * f, tieY + 10);
    cairo_curve_to(cr, edge + s * width * 0.3 * f, tieY + 120, edge + s * width * 0.6 * f,
                   bottom - 80, edge + s * width * 0.75 * f, bottom);
  }
  SetColour(cr, Shade(fill, 0.16));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The tie-back.
  Shape(
      cr,
      [=](cairo_t* p) {
        // The rectangle is given by its left side, which is the canvas edge for a left curtain and
        // the inner end for a right one; min picks the correct one. At 0.36 of the width it
        // reaches slightly past the waist.
        RoundedRect(p, std::min(edge, edge + s * width * 0.36) - 4, tieY - 12, width * 0.36 + 8, 24,
                    12);
      },
      Soft(pal::kGold, 3));
}

void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag,
             const std::vector<Rgb>& colours) {
  auto at = [=](double t) {
    // A straight line between the ends plus a parabola that is zero at both of them. The factor 4
    // makes the middle drop exactly sag, since 4 * 0.5 * 0.5 = 1.
    return Pt{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)};
  };
  Line(
      cr,
      [=](cairo_t* p) {
        const Pt m = at(0.5);
        cairo_move_to(p, x0, y0);
        cairo_curve_to(p, x0 + (m.x - x0) * 0.6, m.y + sag * 0.05, m.x + (x1 - m.x) * 0.4,
                       m.y + sag * 0.05, x1, y1);
      },
      Hex(0xC7A9B8), 2.5);
  // About one flag per 48 pixels of straight distance, with none at the two ends: a span of 480
  // gives n = 10 and nine flags, and one under 96 gives none. As soon as there is a flag, colours
  // must not be empty, because the index is taken modulo its size.
  const int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 48);
  for (int i = 1; i < n; ++i) {
    // Each flag takes 0.7 of its slot, leaving a gap of 0.3 before the next.
    const Pt a = at((i - 0.35) / n), b = at((i + 0.35) / n);
    const Pt tip = {(a.x + b.x) / 2, (a.y + b.y) / 2 + 38};
    Shape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, a.x, a.y);
          cairo_line_to(p, b.x, b.y);
          cairo_line_to(p, tip.x, tip.y);
          cairo_close_path(p);
        },
        Soft(colours[static_cast<std::size_t>(i) % colours.size()], 3, 2));
  }
}

void Rainbow(cairo_t* cr, double cx, double cy, double r, double band, double alpha) {
  const Rgb colours[] = {Hex(0xF7B4C6), Hex(0xF9CFA8), Hex(0xF8E7A6),
                         Hex(0xC4EBC6), Hex(0xB9DDF5), Hex(0xD4C4F3)};
  cairo_save(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // The radius r is the outer edge and the bands go inwards from it: r = 300 and band = 20 put
    // the arcs at 290, 270 and on down to 190. Keep r above 5.5 bands so the innermost radius
    // stays positive.
    cairo_arc(cr, cx, cy, r - band * (i + 0.5), kPi, 2 * kPi);
    SetColour(cr, WithAlpha(colours[i], alpha));
    // The extra 0.6 makes neighbouring bands overlap slightly, so no hairline of background shows
    // between them.
    cairo_set_line_width(cr, band + 0.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void Bubble(cairo_t* cr, double x, double y, double r, Rgb tint) {
  cairo_save(cr);
  cairo_new_path(cr);
  Circle(cr, x, y, r);
  SetColour(cr, WithAlpha(tint, 0.25));
  cairo_fill_preserve(cr);
  SetColour(cr, WithAlpha(pal::kWhite, 0.85));
  cairo_set_line_width(cr, std::max(1.5, r * 0.1));
  cairo_stroke(cr);
  cairo_restore(cr);
  Gloss(cr, x - r * 0.4, y - r * 0.4, r * 0.28, r * 0.14, -0.8, 0.8);
}

// Six arms 60 degrees apart, each with two twigs that leave it at 0.55 r and lean 0.7 radians to
// either side. They form a single path stroked once, so a translucent colour does not thicken
// where the arms meet.
void Snowflake(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3, ca = std::cos(a), sa = std::sin(a);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + ca * r, y + sa * r);
    const double bx = x + ca * r * 0.55, by = y + sa * r * 0.55;
    for (double side : {-1.0, 1.0}) {
      const double b = a + side * 0.7;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + std::cos(b) * r * 0.35, by + std::sin(b) * r * 0.35);
    }
  }
  SetColour(cr, WithAlpha(c, alpha));
  cairo_set_line_width(cr, std::max(1.5, r * 0.14));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Moon(cairo_t* cr, double x, double y, double r, Rgb c) {
  // The glow goes down first so that the crescent lies on top of it.
  Glow(cr, x, y, r * 3, Tint(c, 0.5), 0.5);
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, x, y, r, kPi * 0.35, kPi * 1.65);
        // The outer arc runs round the left side, and this smaller one returns the same way in the
        // opposite direction, with its centre shifted right. What remains is a crescent, thickest
        // at the left, with its horns to the right.
        cairo_arc_negative(p, x + r * 0.45, y - r * 0.1, r * 0.82, kPi * 1.5, kPi * 0.6);
        cairo_close_path(p);
      },
      Soft(c, 5));
}

// The height h covers the wall alone; the roof adds 1.15 w and the pole another 34 pixels. With
// baseY = 800, h = 300 and w = 100 the wall tops out at 500, the roof at 385 and the pole at 351.
// The wall also runs 20 pixels below baseY.
void Tower(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof) {
  const double top = baseY - h, rh = w * 1.15;
  Shape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - w / 2, top, w, h + 20, 6); }, Soft(wall, 0));
  Line(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, top - rh + 4);
        cairo_line_to(p, x, top - rh - 34);
      },
      Shade(roof, 0.3), 3);
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, top - rh - 34);
        cairo_curve_to(p, x + 14, top - rh - 30, x + 20, top - rh - 26, x + 30, top - rh - 26);
        cairo_curve_to(p, x + 20, top - rh - 20, x + 14, top - rh - 18, x, top - rh - 16);
        cairo_close_path(p);
      },
      Soft(Shade(roof, 0.05), 3, 2));
  // The roof follows the pole because it has to cover the pole's foot, which starts 4 pixels below
  // the tip. It overhangs the wall by 10 pixels on each side and hides its upper edge.
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - w / 2 - 10, top + 6);
        cairo_curve_to(p, x - w * 0.3, top - rh * 0.4, x - 5, top - rh * 0.8, x, top - rh);
        cairo_curve_to(p, x + 5, top - rh * 0.8, x + w * 0.3, top - rh * 0.4, x + w / 2 + 10,
                       top + 6);
        cairo_curve_to(p, x + w * 0.2, top + 14, x - w * 0.2, top + 14, x - w / 2 - 10, top + 6);
        cairo_close_path(p);
      },
      Soft(roof, 8));
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x - w * 0.13, top + h * 0.16, w * 0.26, w * 0.42, w * 0.13);
  SetColour(cr, Tint(wall, 0.6));
  cairo_fill_preserve(cr);
  SetColour(cr, Shade(wall, 0.25));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void HeartDeco(cairo_t* cr, double x, double y, double s, Rgb c) {
  Shape(
      cr, [=](cairo_t* p) { Heart(p, x, y, s); }, Soft(c, s * 0.1, 2));
  Gloss(cr, x - s * 0.24, y - s * 0.2, s * 0.1, s * 0.06, -0.8, 0.7);
}

void StarDeco(cairo_t* cr, double x, double y, double s, Rgb c) {
  Look look = Soft(c, s * 0.08, 2);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Shape(
      cr, [=](cairo_t* p) { Star(p, x, y, s / 2, s * 0.24, 5); }, look);
  cairo_restore(cr);
}

// The floor runs from y to the bottom of the canvas. The boards count must be at least 1, as it
// divides the width.
void BoardFloor(cairo_t* cr, double y, Rgb fill, int boards) {
  fill = Richer(fill, 0.5);
  Gradient(cr, y, kH, {{0, fill}, {1, Shade(fill, 0.06)}});
  cairo_save(cr);
  cairo_new_path(cr);
  // Boards converge a little towards the back, for depth.
  for (int i = 0; i <= boards; ++i) {
    const double xb = -200 + (kW + 400.0) * i / boards;
    // The far end of each seam lies at 0.7 of its front distance from the centre, so a seam 300
    // pixels out in front stands 210 out at the back. The front ends start 200 pixels beyond the
    // canvas to keep the narrower back filled.
    const double xt = kW / 2.0 + (xb - kW / 2.0) * 0.7;
    cairo_move_to(cr, xt, y);
    cairo_line_to(cr, xb, kH);
  }
  SetColour(cr, Shade(fill, 0.1));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, y);
  cairo_line_to(cr, kW, y);
  SetColour(cr, Shade(fill, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  ContactShadow(cr, y, fill);
}

void TileFloor(cairo_t* cr, double y, Rgb a, Rgb b) {
  a = Richer(a, 0.4);
  b = Richer(b, 0.4);
  Gradient(cr, y, kH, {{0, a}, {1, Shade(a, 0.04)}});
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, y, kW, kH - y);
  // The last row usually ends below the canvas and the outer columns beyond its sides, so the
  // tiles are clipped to the floor.
  cairo_clip(cr);
  // A checkerboard in perspective: columns converge to a point above the floor, rows grow
  // towards the front.
  const double vx = kW / 2.0, vy = y - 700;
  auto colX = [&](int i, double yy) {
    const double xf = vx + i * 110.0;  // where the column line meets the bottom edge
    return vx + (xf - vx) * (yy - vy) / (kH - vy);
  };
  std::vector<double> rows = {y};
  // Row heights grow by a quarter each time, 30, 37.5, 46.9 and so on, until a row edge reaches
  // the bottom.
  for (double h = 30; rows.back() < kH; h *= 1.25) rows.push_back(rows.back() + h);
  cairo_new_path(cr);
  for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
    for (int i = -8; i < 8; ++i) {
      // Skips every other tile so colour a shows through. Comparing with 0 also works for the
      // negative columns, where the remainder can be -1.
      if ((i + static_cast<int>(r)) % 2 == 0) continue;
      const double y0 = rows[r], y1 = rows[r + 1];
      cairo_move_to(cr, colX(i, y0), y0);
      cairo_line_to(cr, colX(i + 1, y0), y0);
      cairo_line_to(cr, colX(i + 1, y1), y1);
      cairo_line_to(cr, colX(i, y1), y1);
      cairo_close_path(cr);
    }
  }
  SetColour(cr, WithAlpha(b, 0.55));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, y);
  cairo_line_to(cr, kW, y);
  SetColour(cr, Shade(a, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  ContactShadow(cr, y, a);
}

// Three ellipses from large to small: the border, the field that leaves a rim of it visible, and a
// decorative line inside the field.
void Rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb fill, Rgb border) {
  Shape(
      cr, [=](cairo_t* p) { Ellipse(p, cx, cy, rx, ry); }, Soft(border, 0));
  Shape(
      cr, [=](cairo_t* p) { Ellipse(p, cx, cy, rx * 0.86, ry * 0.8); }, Soft(fill, 0, 2));
  Line(
      cr, [=](cairo_t* p) { Ellipse(p, cx, cy, rx * 0.7, ry * 0.6); }, Tint(border, 0.3), 3);
}

void Waves(cairo_t* cr, double y, double h, Rgb fill, int humps) {
  Shape(
      cr,
      [=](cairo_t* p) {
        // The surface is split into equal humps across the canvas plus 20 pixels on each side, so
        // humps must be at least 1. Control points 12 above y lift each crest by 9, because a
        // cubic curve reaches three quarters of that height.
        const double w = (kW + 40.0) / humps;
        cairo_move_to(p, -20, y + h);
        cairo_line_to(p, -20, y);
        for (int i = 0; i < humps; ++i) {
          const double x = -20 + i * w;
          cairo_curve_to(p, x + w * 0.25, y - 12, x + w * 0.75, y - 12, x + w, y);
        }
        cairo_line_to(p, kW + 20, y + h);
        cairo_close_path(p);
      },
      Soft(fill, 0));
}

// A bright day sky with a few clouds high up.
Rgb Richer(Rgb c, double k) {
  // Multiplies each channel's distance from white by 1 + k, which deepens pale colours and spreads
  // their channels apart. With k = 0.5, 0.9 becomes 0.85 and 0.8 becomes 0.7, while 1 stays 1.
  // Dark channels can fall below 0, hence the clamp. Alpha is kept.
  auto f = [k](double v) { return std::clamp(1 - (1 - v) * (1 + k), 0.0, 1.0); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

void ContactShadow(cairo_t* cr, double y, Rgb c, double depth) {
  // Darkest right at y and gone after depth pixels, so a wall seems to rest on the floor. It has
  // to be drawn after the floor it shades.
  Gradient(cr, y, y + depth, {{0, WithAlpha(Shade(c, 0.3), 0.28)}, {1, WithAlpha(c, 0)}});
}

void FrontBushes(cairo_t* cr, Rng& rng, Rgb leaf, std::initializer_list<Rgb> flowers) {
  const std::vector<Rgb> colours(flowers);
  // Left and right, each a big bush low in the corner and a smaller one beside it.
  for (int side = 0; side < 2; ++side) {
    // The right side mirrors the left: sx flips the direction and x0 moves to the other edge.
    const double sx = side == 0 ? 1 : -1, x0 = side == 0 ? 0 : kW;
    const double y = 1150 + rng.Uniform(-20, 20);
    Bush(cr, x0 + sx * 40, y + 120, 120, Shade(leaf, 0.06));
    Bush(cr, x0 + sx * 150, y + 150, 70, leaf);
    // A few flowers only: below her feet the option rows want a calm ground.
    for (int i = 0; i < 3; ++i) {
      const double fx = x0 + sx * rng.Uniform(10, 160), fy = y + rng.Uniform(0, 140);
      // Colours are used in list order, starting over on each side, so a list longer than three
      // shows only its first three. It must not be empty.
      Flower(cr, fx, fy, rng.Uniform(13, 19),
             colours[static_cast<std::size_t>(i) % colours.size()]);
    }
  }
}

void FarHills(cairo_t* cr, double y, Rgb haze) {
  // The paler ridge is painted first and so lies behind. It rises in the middle, just where the
  // nearer one dips to y + 60, so both stay visible.
  Hill(cr, y + 40, y - 30, y + 10, Mix(haze, pal::kWhite, 0.25));
  Hill(cr, y + 30, y + 60, y - 10, haze);
}

void DaySky(cairo_t* cr, Rng& rng, Rgb top, Rgb bottom, double y1) {
  // Deeper overhead than at the horizon: the sky has depth and the clouds show on it.
  Gradient(cr, 0, y1 + 40, {{0, Richer(top, 1.0)}, {0.55, Richer(top, 0.4)}, {1, bottom}});
  Glow(cr, 600, 150, 260, pal::kWhite, 0.5);
  // Each cloud keeps its own spot and only drifts sideways by a random amount, so no draw can make
  // them pile up.
  Cloud(cr, 120 + rng.Uniform(-20, 20), 170, 60);
  Cloud(cr, 620 + rng.Uniform(-20, 20), 110, 48);
  Cloud(cr, 380 + rng.Uniform(-30, 30), 290, 34);
}

// A pale wall with a wainscot strip above the floor.
void Wall(cairo_t* cr, Rgb top, Rgb bottom, Rgb trim) {
  // Richer near the ceiling, lighter where the light falls behind the princess.
  Gradient(cr, 0, kGroundY, {{0, Richer(top, 1.2)}, {0.6, Richer(bottom, 0.5)}, {1, bottom}});
  trim = Richer(trim, 0.6);
  Shape(
      cr, [](cairo_t* p) { cairo_rectangle(p, -10, kGroundY - 150, kW + 20, 150); }, Soft(trim, 0));
  Line(
      cr,
      [](cairo_t* p) {
        // Eight panels 72 wide at steps of 92 leave gaps of 20; the last one ends at 734. They
        // stand inside the 150 pixel strip, from 128 down to 24 above the ground line.
        for (int i = 0; i < 8; ++i) {
          RoundedRect(p, 18 + i * 92, kGroundY - 128, 72, 104, 10);
        }
      },
      Shade(trim, 0.14), 3);
}

// Grass from y to the bottom, paler towards the front so the option rows stay calm.
void Grass(cairo_t* cr, double y, Rgb c) {
  c = Richer(c, 0.45);
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, -20, kH + 20);
        cairo_line_to(p, -20, y + 10);
        cairo_curve_to(p, kW * 0.3, y - 14, kW * 0.7, y - 14, kW + 20, y + 10);
        cairo_line_to(p, kW + 20, kH + 20);
        cairo_close_path(p);
      },
      Soft(c, 0));
  // Deeper at the far edge, a little paler in front where the option rows sit.
  Gradient(cr, y - 14, y + 90, {{0, WithAlpha(Richer(c, 0.9), 0.9)}, {1, WithAlpha(c, 0)}});
  // The fade starts 30 pixels before the one above ends, so the far tone passes into the front
  // tone without a visible band. At the bottom edge the tint covers fully.
  Gradient(cr, y + 60, kH, {{0, WithAlpha(c, 0)}, {1, WithAlpha(Tint(c, 0.2), 1)}});
}

// Small flowers along a band (the top edge of the ground), spaced out.
void FlowerRow(cairo_t* cr, Rng& rng, double y, double spread, int n, std::initializer_list<Rgb> c,
               double r) {
  const std::vector<Rgb> colours(c);
  for (int i = 0; i < n; ++i) {
    // Each flower gets the middle of its own slot of kW / n, moved by up to 18 pixels, so the row
    // stays evenly spread. Colours repeat in list order, and the list must not be empty when n is
    // above 0.
    const double x = (i + 0.5) * kW / n + rng.Uniform(-18, 18);
    Flower(cr, x, y + rng.Uniform(-spread, spread), r * rng.Uniform(0.8, 1.15),
           colours[static_cast<std::size_t>(i) % colours.size()]);
  }
}

// The cake stands on y, is 2 s wide and 0.9 s high, and is layered as sponge, cream and then the
// cherry, which sinks slightly into the top.
void Cake(cairo_t* cr, double x, double y, double s, Rgb cream, Rgb sponge) {
  Shape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - s, y - s * 0.9, s * 2, s * 0.9, s * 0.15); },
      Soft(sponge, 4));
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - s - 4, y - s * 0.6);
        cairo_line_to(p, x - s - 4, y - s * 0.9);
        cairo_line_to(p, x + s + 4, y - s * 0.9);
        cairo_line_to(p, x + s + 4, y - s * 0.6);
        // The outline has just come down the right side, so the drips run from right to left. The
        // cream is 2 s + 8 wide, overhanging by 4 on each side: s = 46 gives 100, or four drips of
        // 25.
        for (int i = 4; i > 0; --i) {
          const double x0 = x - s - 4 + (2 * s + 8) * i / 4,
                       x1 = x - s - 4 + (2 * s + 8) * (i - 1) / 4;
          cairo_curve_to(p, x0, y - s * 0.4, x1, y - s * 0.4, x1, y - s * 0.6);
        }
        cairo_close_path(p);
      },
      Soft(cream, 3));
  Shape(
      cr, [=](cairo_t* p) { Circle(p, x, y - s * 1.05, s * 0.2); }, Soft(Hex(0xF29AAE), 2, 2));
}

}  // namespace artgen::bg

/*
 * Draws the small parts that outfits are built from and turns finished drawings into option cards
 * and atlas entries. The painters work straight on the caller's cairo context and scale their
 * details from one size or radius, so a part keeps its proportions at different sizes. Fabric
 * fills and clips a path, then has PaintPattern strew motifs over the clipped box, and the flower
 * pattern in turn calls Flower. FittedCard goes the other way round: it records a drawing first,
 * measures it, then replays it scaled. ImageSet owns the cropped images that its entries point
 * into, so it must outlive them.
 */
#include "dress_common.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen::wear {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

// Records `draw` once on an unbounded surface, because the scale depends on the painted extent,
// which is known only afterwards. A drawing that leaves no ink gives the bare card, without
// `under`, and skips the divisions by w and h.
Canvas FittedCard(int width, const std::function<void(cairo_t*)>& draw, double margin,
                  double maxScale, const std::function<void(cairo_t*)>& under) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  draw(rc);
  cairo_destroy(rc);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  Canvas card(width, kCard);
  cairo_t* cr = card.cr();
  Card(cr, 0, 0, width, kCard);
  if (w > 0 && h > 0) {
    cairo_save(cr);
    cairo_new_path(cr);
    CardInside(cr, 0, 0, width, kCard);
    cairo_clip(cr);
    if (under) under(cr);
    // The tightest of three limits wins. With width 150, margin 12 and maxScale 0.34, ink of 300 x
    // 600 gives 0.42, 0.21 and 0.34, so 0.21; ink of 250 x 300 gives 0.504, 0.42 and 0.34, so the
    // cap decides.
    const double s = std::min({(width - 2 * margin) / w, (kCard - 2 * margin) / h, maxScale});
    // Cairo applies the last transform to the points first: the ink's centre moves to the origin,
    // is scaled there, and then lands on the card's centre.
    cairo_translate(cr, width / 2.0, kCard / 2.0);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    cairo_set_source_surface(cr, rec, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(rec);
  return card;
}

// The returned reference survives later calls because a deque's push_back leaves existing elements
// in place; a vector could move them and break the pointers DressJob collects. Region names are
// not checked for duplicates.
const Cropped& ImageSet::Add(std::string region, Cropped image) {
  items_.push_back({std::move(region), std::move(image)});
  return items_.back().image;
}

std::vector<AtlasEntry> ImageSet::Entries() const {
  std::vector<AtlasEntry> e;
  for (const Item& i : items_) e.push_back({i.region, &i.image.image});
  return e;
}

// Reflecting in x reverses the sense of rotation as well, so all three signs change together while
// y and scaleY stay: x 12, rotation 30, scaleX 1 becomes -12, -30, -1.
rig::Attachment Mirrored(rig::Attachment a, std::string name) {
  a.name = std::move(name);
  a.x = -a.x;
  a.scaleX = -a.scaleX;
  a.rotation = -a.rotation;
  return a;
}

// `size` must be above 0, since each loop advances by a multiple of it. Motifs may spill over the
// box, which is why the caller's clip matters.
void PaintPattern(cairo_t* cr, Pattern pattern, double x0, double y0, double x1, double y1, Rgb ink,
                  double size) {
  if (pattern == Pattern::kNone) return;
  cairo_save(cr);
  SetColour(cr, ink);
  const double s = size;
  // Staggered lattice: odd rows shift by half a step, and rows lie 0.87 steps apart, close to
  // equilateral spacing. It starts a step before the box and runs up to a step past it, so motifs
  // centred outside still fill the edges. The motif receives row + col to vary its look.
  auto grid = [&](double step, const std::function<void(double, double, int)>& motif) {
    int row = 0;
    for (double y = y0 - step; y < y1 + step; y += step * 0.87, ++row) {
      const double shift = (row % 2) * step / 2;
      int col = 0;
      for (double x = x0 - step + shift; x < x1 + step; x += step, ++col) motif(x, y, row + col);
    }
  };
  switch (pattern) {
    case Pattern::kDots:
      grid(24 * s, [&](double x, double y, int) {
        cairo_new_path(cr);
        Circle(cr, x, y, 5 * s);
        cairo_fill(cr);
      });
      break;
    case Pattern::kStars:
      grid(30 * s, [&](double x, double y, int i) {
        cairo_new_path(cr);
        Star(cr, x, y, 8 * s, 3.8 * s, 5, (i % 3) * 0.2);
        cairo_fill(cr);
      });
      break;
    case Pattern::kHearts:
      grid(28 * s, [&](double x, double y, int) {
        cairo_new_path(cr);
        Heart(cr, x, y, 13 * s);
        cairo_fill(cr);
      });
      break;
    case Pattern::kFlowers:
      grid(34 * s, [&](double x, double y, int) { Flower(cr, x, y, 7 * s, ink, false); });
      break;
    case Pattern::kSparkles:
      grid(30 * s, [&](double x, double y, int i) {
        // The index moves sparkles by -4, 0 or 4 units and alternates sizes 7.5 and 5 (times s),
        // which breaks up the regular grid.
        Sparkle(cr, x + (i % 3 - 1) * 4 * s, y, (i % 2 ? 5 : 7.5) * s, ink);
      });
      break;
    case Pattern::kDiamonds:
      grid(26 * s, [&](double x, double y, int) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 9 * s);
        cairo_line_to(cr, x + 6 * s, y);
        cairo_line_to(cr, x, y + 9 * s);
        cairo_line_to(cr, x - 6 * s, y);
        cairo_close_path(cr);
        cairo_fill(cr);
      });
      break;
    case Pattern::kStripes: {
      const double w = 9 * s;
      for (double x = x0 - w; x < x1 + w; x += 2.4 * w) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y0, w, y1 - y0);
        cairo_fill(cr);
      }
      break;
    }
    case Pattern::kGingham: {
      const double w = 10 * s;
      // Both sets of bars are translucent and filled separately, so crossings come out denser:
      // with opaque ink a bar covers 0.45 and a crossing 1 - 0.55 * 0.55, about 0.70.
      SetColour(cr, WithAlpha(ink, ink.a * 0.45));
      for (double x = x0 - w; x < x1 + w; x += 2 * w) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y0, w, y1 - y0);
        cairo_fill(cr);
      }
      for (double y = y0 - w; y < y1 + w; y += 2 * w) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, y, x1 - x0, w);
        cairo_fill(cr);
      }
      break;
    }
    case Pattern::kLace: {
      // Rows of little scallops with an eyelet in each.
      const double step = 16 * s;
      cairo_set_line_width(cr, 2.2 * s);
      int row = 0;
      for (double y = y0; y < y1 + step; y += step * 1.3, ++row) {
        const double shift = (row % 2) * step / 2;
        cairo_new_path(cr);
        for (double x = x0 - step + shift; x < x1 + step; x += step) {
          // Without a new sub-path cairo would join this arc to the end of the previous one with a
          // straight line. Angles 0 to pi give the lower half, as y grows downwards.
          cairo_new_sub_path(cr);
          cairo_arc(cr, x + step / 2, y, step / 2, 0, kPi);
        }
        cairo_stroke(cr);
        for (double x = x0 - step + shift; x < x1 + step; x += step) {
          cairo_new_path(cr);
          Circle(cr, x + step / 2, y + step * 0.22, 1.8 * s);
          cairo_fill(cr);
        }
      }
      break;
    }
    case Pattern::kScales: {
      const double step = 18 * s;
      cairo_set_line_width(cr, 2 * s);
      int row = 0;
      // At s = 1 the arcs have radius 9 and rows are 9.9 apart, so each arc's bottom nearly
      // touches the row below, where the half-step shift puts the tips of two neighbours.
      for (double y = y0; y < y1 + step; y += step * 0.55, ++row) {
        const double shift = (row % 2) * step / 2;
        cairo_new_path(cr);
        for (double x = x0 - step + shift; x < x1 + step; x += step) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x + step / 2, y, step / 2, 0.15, kPi - 0.15);
        }
        cairo_stroke(cr);
      }
      break;
    }
    case Pattern::kNone:
      break;
  }
  cairo_restore(cr);
}

// `path` is used for the fill and again for the outline, so it must build the same shape on each
// call.
void Fabric(cairo_t* cr, const PathFn& path, const Cloth& cloth) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_path_t* copy = cairo_copy_path(cr);
  SetColour(cr, cloth.fill);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  PaintPattern(cr, cloth.pattern, x0, y0, x1, y1, cloth.ink, cloth.patternSize);
  if (cloth.shadowDx != 0 || cloth.shadowDy != 0) {
    // The crescent is a box around the shape minus the shape moved up and left, taken with the
    // even-odd rule and cut by the clip. A shadow of (8, 5) leaves a strip up to 8 wide on the
    // right and 5 high below.
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8);
    cairo_translate(cr, -cloth.shadowDx, -cloth.shadowDy);
    cairo_append_path(cr, copy);
    // Path points are already in device space once appended, so resetting the matrix does not move
    // them; the restore below brings the caller's matrix back.
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, WithAlpha(Hex(0x4A2C3A), 0.17));
    cairo_fill(cr);
  }
  cairo_path_destroy(copy);
  cairo_new_path(cr);
  cairo_restore(cr);
  // Drawn after the restore, because the clip would cut off the outer half of the line.
  if (cloth.outline) Line(cr, path, pal::kOutline, pal::kLine);
}

// Designed on a 60-unit bow, with loop points 30 * s to either side. `tails` stretches only the
// drop: at size 60, a value of 2 puts the lowest tail point 68 below cy. Tails, loops and knot are
// painted in that order so each covers the joins of the one before.
void Bow(cairo_t* cr, double cx, double cy, double size, Rgb colour, double tails) {
  const double s = size / 60.0;
  const Look look = Flat(colour, 3 * s, 3 * s);
  if (tails > 0) {
    for (int side = -1; side <= 1; side += 2) {
      Shape(
          cr,
          [&](cairo_t* k) {
            Blob(k,
                 {{cx + side * 3 * s, cy + 2 * s},
                  {cx + side * 14 * s, cy + 26 * s * tails},
                  {cx + side * 9 * s, cy + 34 * s * tails},
                  {cx + side * 18 * s, cy + 30 * s * tails},
                  {cx + side * 10 * s, cy + 4 * s}},
                 0.6);
          },
          look);
    }
  }
  for (int side = -1; side <= 1; side += 2) {
    Shape(
        cr,
        [&](cairo_t* k) {
          Blob(k,
               {{cx, cy},
                {cx + side * 18 * s, cy - 17 * s},
                {cx + side * 30 * s, cy - 10 * s},
                {cx + side * 30 * s, cy + 8 * s},
                {cx + side * 18 * s, cy + 14 * s}},
               0.9);
        },
        look);
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{cx + side * 8 * s, cy - 2 * s}, {cx + side * 20 * s, cy - 5 * s}});
        },
        Shade(colour, 0.2), 2.2);
  }
  Shape(
      cr, [&](cairo_t* k) { Ellipse(k, cx, cy, 8 * s, 10 * s); }, Flat(Shade(colour, 0.06), 2, 2));
  Gloss(cr, cx - 18 * s, cy - 6 * s, 5 * s, 2.5 * s, -0.6, 0.7);
}

void Pearl(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  Look look = Flat(colour, r * 0.35, r * 0.35);
  // The outline follows the radius but keeps at least 1.5, unless pal::kLine is thinner: r = 2
  // asks for 0.9 and is raised to 1.5.
  look.lineWidth = std::min(pal::kLine, std::max(1.5, r * 0.45));
  Shape(
      cr, [&](cairo_t* k) { Circle(k, cx, cy, r); }, look);
  Gloss(cr, cx - r * 0.35, cy - r * 0.35, r * 0.32, r * 0.22, -0.6, 0.9);
}

void Gem(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  Look look = Flat(colour, r * 0.3, r * 0.3);
  look.lineWidth = std::min(pal::kLine, std::max(1.5, r * 0.35));
  Shape(
      cr,
      [&](cairo_t* k) {
        cairo_new_sub_path(k);
        for (int i = 0; i < 6; ++i) {
          // Corners start at the top and go round in 60 degree steps; the top and bottom ones (i =
          // 0 and 3) reach 1.1 r, the others 0.95 r, so the stone is slightly tall.
          const double a = i * kPi / 3 - kPi / 2;
          const double rr = r * (i == 0 || i == 3 ? 1.1 : 0.95);
          if (i == 0) {
            cairo_move_to(k, cx + rr * std::cos(a), cy + rr * std::sin(a));
          } else {
            cairo_line_to(k, cx + rr * std::cos(a), cy + rr * std::sin(a));
          }
        }
        cairo_close_path(k);
      },
      look);
  Line(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, cx - r * 0.5, cy - r * 0.1);
        cairo_line_to(k, cx, cy + r * 0.5);
        cairo_line_to(k, cx + r * 0.5, cy - r * 0.1);
      },
      Tint(colour, 0.45), std::max(1.0, r * 0.16));
  Gloss(cr, cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.16, -0.6, 0.9);
}

// Petal circles sit 0.62 r out with radius 0.48 r, so they overlap and reach 1.1 r. The hole they
// leave in the middle is hidden by the golden disc of 0.3 r. Without an outline the petals are one
// flat fill, with no shading.
void Flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, bool outlined) {
  Look look = Flat(petals, r * 0.2, r * 0.2);
  look.outline = outlined;
  look.lineWidth = std::min(pal::kLine, std::max(1.5, r * 0.25));
  auto petalsPath = [&](cairo_t* k) {
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * kPi / 5 - kPi / 2;
      Circle(k, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.48);
    }
  };
  if (outlined) {
    Shape(cr, petalsPath, look);
  } else {
    cairo_save(cr);
    cairo_new_path(cr);
    petalsPath(cr);
    SetColour(cr, petals);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Look mid = Flat(pal::kGold, r * 0.1, r * 0.1);
  mid.outline = outlined;
  mid.lineWidth = look.lineWidth * 0.8;
  Shape(
      cr, [&](cairo_t* k) { Circle(k, cx, cy, r * 0.3); }, mid);
}

// Two open arcs on a disc suggest the rolled petals; they start on opposite sides, and the inner
// one is slightly off centre.
void Rose(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  Shape(
      cr, [&](cairo_t* k) { Circle(k, cx, cy, r); }, Flat(colour, r * 0.2, r * 0.2));
  const Rgb line = Shade(colour, 0.28);
  Line(
      cr,
      [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_arc(k, cx, cy, r * 0.62, 0.4, kPi + 1.2);
      },
      line, std::max(1.2, r * 0.14));
  Line(
      cr,
      [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_arc(k, cx + r * 0.08, cy - r * 0.04, r * 0.3, kPi, 2 * kPi + 1.6);
      },
      line, std::max(1.2, r * 0.14));
}

// Samples the curve densely, measures its running length, then picks points at equal distances
// along it. No points or a count of 0 or less gives an empty result; a single point is repeated
// `count` times.
std::vector<Pt> AlongCurve(const std::vector<Pt>& p, int count) {
  std::vector<Pt> dense;
  const std::size_t n = p.size();
  if (n == 0 || count <= 0) return {};
  if (n == 1) return std::vector<Pt>(static_cast<std::size_t>(count), p[0]);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Catmull-Rom segment from p1 to p2 as a cubic Bezier; at the ends the missing neighbour is
    // replaced by the end point itself.
    const Pt p0 = i == 0 ? p[0] : p[i - 1], p1 = p[i], p2 = p[i + 1];
    const Pt p3 = i + 2 < n ? p[i + 2] : p[n - 1];
    const Pt c1 = {p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
    const Pt c2 = {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
    for (int k = 0; k < 32; ++k) {
      const double t = k / 32.0, u = 1 - t;
      dense.push_back(
          {u * u * u * p1.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p2.x,
           u * u * u * p1.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p2.y});
    }
  }
  // Each segment stops at t = 31/32, since t = 1 is the next one's start, so the final point is
  // added here. Three input points give 65 samples.
  dense.push_back(p[n - 1]);
  std::vector<double> len(dense.size(), 0);
  for (std::size_t i = 1; i < dense.size(); ++i) {
    len[i] = len[i - 1] + std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
  }
  std::vector<Pt> out;
  std::size_t j = 0;
  for (int k = 0; k < count; ++k) {
    // A length of 120 with count 5 gives targets 0, 30, 60, 90 and 120. They never decrease, so j
    // only moves forward. A count of 1 yields the start and avoids dividing by zero.
    const double target = count == 1 ? 0 : len.back() * k / (count - 1);
    while (j + 1 < dense.size() && len[j + 1] < target) ++j;
    // Reached if rounding puts the last target just past the total length.
    if (j + 1 >= dense.size()) {
      out.push_back(dense.back());
      continue;
    }
    const double seg = len[j + 1] - len[j];
    // Coincident samples have no length between them; u = 0 then avoids dividing by zero.
    const double u = seg > 0 ? (target - len[j]) / seg : 0;
    out.push_back({dense[j].x + (dense[j + 1].x - dense[j].x) * u,
                   dense[j].y + (dense[j + 1].y - dense[j].y) * u});
  }
  return out;
}

}  // namespace artgen::wear

#include "hair_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen::hair {

namespace {

// The strands are clipped to the piece's own path, so a line that runs past the edge is cut off
// there.
void Strands(cairo_t* cr, const Piece& p, Rgb colour) {
  if (p.strands.empty()) return;
  cairo_save(cr);
  cairo_new_path(cr);
  p.path(cr);
  cairo_clip(cr);
  for (const std::vector<Pt>& s : p.strands) {
    Line(
        cr, [&](cairo_t* k) { Curve(k, s); }, colour, 2.6);
  }
  cairo_restore(cr);
}

// A highlight in the shape of a lens along `g`: widest in its middle, tapering to points at
// both ends, so it reads as light on the hair and not as a wire lying on it.
// Points along the smooth curve through `g` (Catmull-Rom), so a three-point gloss still
// tapers evenly instead of bulging into a diamond.
std::vector<Pt> Smooth(const std::vector<Pt>& g, int perSpan = 8) {
  std::vector<Pt> out;
  const std::size_t n = g.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Pt p0 = g[i == 0 ? 0 : i - 1], p1 = g[i], p2 = g[i + 1],
             p3 = g[i + 2 < n ? i + 2 : n - 1];
    for (int k = 0; k < perSpan; ++k) {
      const double t = static_cast<double>(k) / perSpan, t2 = t * t, t3 = t2 * t;
      auto at = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (3 * b - a - 3 * c + d) * t3);
      };
      out.push_back({at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(g.back());
  return out;
}

void Lens(cairo_t* cr, const std::vector<Pt>& g, double width, Rgb colour) {
  if (g.size() < 2) return;
  const std::vector<Pt> line = Smooth(g);
  std::vector<Pt> left, right;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Pt a = line[i == 0 ? 0 : i - 1], b = line[i + 1 < line.size() ? i + 1 : i];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    const double u = static_cast<double>(i) / static_cast<double>(line.size() - 1);
    const double half = width / 2 * std::pow(std::sin(u * std::numbers::pi), 0.8);
    left.push_back({line[i].x - dy / len * half, line[i].y + dx / len * half});
    right.push_back({line[i].x + dy / len * half, line[i].y - dx / len * half});
  }
  cairo_new_path(cr);
  Band(cr, left, std::vector<Pt>(right.rbegin(), right.rend()));
  SetColour(cr, colour);
  cairo_fill(cr);
}

void Glosses(cairo_t* cr, const Piece& p) {
  if (p.gloss.empty()) return;
  cairo_save(cr);
  cairo_new_path(cr);
  p.path(cr);
  cairo_clip(cr);
  // A slim lens of light with a brighter core: a broad pale band reads as a grey scratch on
  // dark hair, a thin bright taper as shine on every tint.
  for (const std::vector<Pt>& g : p.gloss) {
    Lens(cr, g, 10, WithAlpha(pal::kWhite, 0.2));
    Lens(cr, g, 4.5, WithAlpha(pal::kWhite, 0.75));
  }
  cairo_restore(cr);
}

Look PieceLook(const Piece& p, Rgb base) {
  Look l = Flat(base, p.shadowDx, p.shadowDy);
  // The outline belongs to the untinted image, so Lines draws it separately.
  l.outline = false;
  return l;
}

}  // namespace

void Fill(cairo_t* cr, const Layer& layer, Rgb base) {
  for (const Piece& p : layer.pieces) {
    ShapeFill(cr, p.path, PieceLook(p, base));
    Strands(cr, p, Shade(base, 0.26));
  }
}

void Lines(cairo_t* cr, const Layer& layer, bool outlines, bool gloss, bool extras) {
  for (const Piece& p : layer.pieces) {
    cairo_save(cr);
    cairo_new_path(cr);
    p.path(cr);
    // Erases what earlier pieces left inside this one. The save and restore around it keep the
    // operator from also erasing the outline drawn next.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    if (outlines) Line(cr, p.path, pal::kOutline, pal::kLine);
    if (gloss) Glosses(cr, p);
  }
  // Drawn after the loop, since the clearing step of a later piece would cut holes in them.
  if (extras) {
    for (const auto& e : layer.extras) e(cr);
  }
}

void Whole(cairo_t* cr, const Layer& layer, Rgb base) {
  for (const Piece& p : layer.pieces) {
    ShapeFill(cr, p.path, PieceLook(p, base));
    Strands(cr, p, Shade(base, 0.26));
    Line(cr, p.path, pal::kOutline, pal::kLine);
    Glosses(cr, p);
  }
  for (const auto& e : layer.extras) e(cr);
}

std::vector<Pt> LockLine(Pt top, Pt bottom, double wave, double waves, double phase, double offset,
                         double from, double to) {
  const int n = 12;
  const double dx = bottom.x - top.x, dy = bottom.y - top.y;
  const double len = std::hypot(dx, dy);
  // For a lock hanging straight down this points to the screen's left, so a positive offset moves
  // left. The two ends must differ, or the length is zero.
  const Pt nrm = {-dy / len, dx / len};
  std::vector<Pt> pts;
  for (int i = 0; i <= n; ++i) {
    const double u = from + (to - from) * i / n;
    // The last factor fades the wave in over the first third, so the lock's root stays at `top`
    // whatever the phase.
    const double w = wave * std::sin((u * waves + phase) * std::numbers::pi) * std::min(1.0, u * 3);
    pts.push_back({top.x + dx * u + nrm.x * (w + offset), top.y + dy * u + nrm.y * (w + offset)});
  }
  return pts;
}

PathFn Lock(Pt top, Pt bottom, double topWidth, double bottomWidth, double wave, double waves,
            double phase, double bulge) {
  return [=](cairo_t* cr) {
    const int n = 24;
    const double dx = bottom.x - top.x, dy = bottom.y - top.y;
    const double len = std::hypot(dx, dy);
    const Pt nrm = {-dy / len, dx / len};
    std::vector<Pt> left, right;
    Pt tip{};
    for (int i = 0; i <= n; ++i) {
      const double u = static_cast<double>(i) / n;
      const double w =
          wave * std::sin((u * waves + phase) * std::numbers::pi) * std::min(1.0, u * 3);
      double half = (topWidth + (bottomWidth - topWidth) * u) / 2 +
                    bulge * std::sin(std::min(1.0, u * 1.6) * std::numbers::pi) / 2;
      // The last quarter tapers along a quarter ellipse into a rounded point: many samples
      // there, so the end reads as a soft curl of hair and never as a square cut.
      if (u > 0.75) {
        const double f = (u - 0.75) / 0.25;
        half *= 0.12 + 0.88 * std::sqrt(std::max(0.0, 1 - f * f));
      }
      const Pt c = {top.x + dx * u + nrm.x * w, top.y + dy * u + nrm.y * w};
      left.push_back({c.x + nrm.x * half, c.y + nrm.y * half});
      right.push_back({c.x - nrm.x * half, c.y - nrm.y * half});
      tip = c;
    }
    // One point just past the centre of the end closes it round.
    const double reach = std::max(2.0, bottomWidth * 0.08);
    left.push_back({tip.x + dx / len * reach, tip.y + dy / len * reach});
    std::vector<Pt> back(right.rbegin(), right.rend());
    Band(cr, left, back);
  };
}

std::vector<std::vector<Pt>> LockStrands(Pt top, Pt bottom, double width, int n, double wave,
                                         double waves, double phase) {
  std::vector<std::vector<Pt>> out;
  for (int i = 0; i < n; ++i) {
    // Three strands get -0.25, 0 and 0.25, so with a width of 63 the outer ones run about 11 from
    // the centre line.
    const double off = (i + 1.0) / (n + 1.0) - 0.5;
    out.push_back(LockLine(top, bottom, wave, waves, phase, off * width * 0.7, 0.15 + 0.1 * (i % 2),
                           0.8 - 0.08 * (i % 3)));
  }
  return out;
}

}  // namespace artgen::hair

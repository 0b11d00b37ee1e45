/*
 * Draws flat, outlined shapes with cairo and writes them, with small text files beside them, under
 * an asset root. Path functions add geometry to a context, and DrawShape replays such a path to
 * lay down shadow band, base colour and outline; buttons, panels, the padlock body and the crown
 * are built on it. ImageJob ties this together: its run function makes a canvas, calls the drawing
 * function, writes the PNG and then calls an optional step for companion files. Drawing changes
 * the context's colour and line width, so later code must set its own. Write failures come back as
 * false and are printed by ImageJob or by the caller, without stopping the run.
 */
#include "ui_draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <numbers>
#include <system_error>
#include <utility>

namespace artgen::ui {

namespace {
constexpr double kPi = std::numbers::pi;

// Uses the error code overload, so a failure gives false instead of an exception. A folder that
// already exists counts as success.
bool MakeParent(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  return !ec;
}

// cairo's font machinery is shared between threads; keep lettering one at a time so a
// parallel run cannot race in the font lookup.
std::mutex& FontMutex() {
  // A function-local static is initialised once even when several threads arrive together.
  static std::mutex m;
  return m;
}
// Shared by TextPath and TextAdvance so that measured widths match the drawn letters. The font and
// size stay set on the context.
void SelectFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}
}  // namespace

Rgb Shade(Rgb c, double amount) {
  const double k = 1.0 - amount;
  return {c.r * k, c.g * k, c.b * k};
}
// Moves a channel the given part of its way to 1: 0.4 tinted by 0.5 becomes 0.7.
Rgb Tint(Rgb c, double amount) {
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount};
}
Rgb Multiply(Rgb a, Rgb b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // These defaults hold for the canvas's whole drawing; helpers that stroke without setting a cap
  // or join depend on them for rounded ends.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  // The context holds its own reference to the surface, so both must be released to free the
  // pixels.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool Canvas::WritePng(const std::filesystem::path& root, const std::string& resource) const {
  // A resource may contain folders: "UI/card" becomes UI/card.png under the root, and the missing
  // folders are made first.
  const auto file = root / (resource + ".png");
  if (!MakeParent(file)) return false;
  // Completes pending drawing so that the pixels are up to date before they are read.
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool WriteText(const std::filesystem::path& root, const std::string& resourceWithExt,
               const std::string& text) {
  const auto file = root / resourceWithExt;
  if (!MakeParent(file)) return false;
  // Binary mode keeps line ends as written on any platform, and truncation replaces an older file.
  // If opening fails, the write does nothing and the result is false.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

bool WriteSpriteBorder(const std::filesystem::path& root, const std::string& resource, int left,
                       int bottom, int right, int top) {
  // The order is left, bottom, right, top, so 40, 44, 40, 40 gives {"border":[40,44,40,40]}.
  // Swapping bottom and top would still be valid JSON but would slice the image wrongly.
  const std::string json = "{\"border\":[" + std::to_string(left) + "," + std::to_string(bottom) +
                           "," + std::to_string(right) + "," + std::to_string(top) + "]}\n";
  return WriteText(root, resource + ".sprite.json", json);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side, since larger corners would overlap. A radius of 60
  // on a 170 by 78 rectangle becomes 39 and gives a capsule.
  r = std::min({r, w / 2, h / 2});
  // Without a new subpath, cairo would draw a line from the current point to the first arc. The
  // straight sides come from the same rule: successive arcs are joined by lines.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double w) {
  // Maps shape coordinates, in units of w around the centre, to canvas positions, so the curves
  // below hold for any size.
  auto p = [&](double x, double y) { return std::pair{cx + x * w, cy + y * w}; };
  auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
    auto [a, b] = p(x1, y1);
    auto [c, d] = p(x2, y2);
    auto [e, f] = p(x3, y3);
    cairo_curve_to(cr, a, b, c, d, e, f);
  };
  cairo_new_sub_path(cr);
  auto [sx, sy] = p(0, 0.40);
  cairo_move_to(cr, sx, sy);
  // Starts at the bottom tip and goes clockwise up the left side, through the dip at (0, -0.26),
  // and down the right as a mirror image. The height is 0.83 w, so a heart 70 wide is about 58
  // high. Change both halves together to keep it symmetric.
  curve(-0.12, 0.30, -0.5, 0.08, -0.5, -0.14);
  curve(-0.5, -0.33, -0.37, -0.43, -0.25, -0.43);
  curve(-0.13, -0.43, -0.04, -0.36, 0, -0.26);
  curve(0.04, -0.36, 0.13, -0.43, 0.25, -0.43);
  curve(0.37, -0.43, 0.5, -0.33, 0.5, -0.14);
  curve(0.5, 0.08, 0.12, 0.30, 0, 0.40);
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? rOuter : rInner;
    // Outer and inner corners alternate at equal steps, and the quarter turn back puts the first
    // point at the top. Five points give ten corners 36 degrees apart.
    const double a = rotation - kPi / 2 + i * kPi / points;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void Twinkle(cairo_t* cr, double cx, double cy, double r) {
  // Both control points of a side share one spot near the centre, which pulls the side inwards.
  // With r = 10 the middle of a side lies 2.6 from the centre along both axes.
  const double k = 0.18 * r;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
  cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
  cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
  cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
  cairo_close_path(cr);
}

Look PaleLook(Rgb fill, Rgb border, double outline, double lift) {
  // Because ownShadow is set, DrawShape takes the soft pink band and ignores the shade amount.
  return {.base = fill,
          .lift = lift,
          .outline = outline,
          .outlineColor = border,
          .ownShadow = true,
          .shadow = pal::kCardShadow};
}

void RaisedRect(cairo_t* cr, double x, double y, double w, double h, double r, const Look& look,
                Drop drop) {
  // The shadow has the rectangle's size and radius and is merely offset, so it shows just where it
  // sticks out past the body drawn over it.
  cairo_new_path(cr);
  RoundedRect(cr, x + drop.dx, y + drop.dy, w, h, r);
  SetColor(cr, drop.color, drop.alpha);
  cairo_fill(cr);
  DrawShape(
      cr, [=](cairo_t* p) { RoundedRect(p, x, y, w, h, r); }, look);
}

void Panel(Canvas& c, const PanelStyle& s) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // The height leaves the inset above and the larger bottom margin below, where the drop shadow
  // falls. With the defaults that is 20 pixels of margin for a shadow 8 lower.
  RaisedRect(cr, s.inset, s.inset, w - 2 * s.inset, h - s.inset - s.bottom, s.radius,
             PaleLook(pal::kPanelFill, s.border, 7, 12), s.drop);
  Highlight(cr, w / 2, s.inset + 22, w - 2 * s.radius - 18, 9.5, 0, 1.0);
}

void OutlinedTwinkle(cairo_t* cr, double cx, double cy, double r, Rgb fill, double line) {
  cairo_new_path(cr);
  Twinkle(cr, cx, cy, r);
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void DrawShape(cairo_t* cr, const PathFn& path, const Look& look) {
  // The path function runs up to three times, so it must build the same shape on each call and not
  // depend on earlier calls.
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  // The clip keeps the paint and the raised fill inside the shape. Cairo can only narrow a clip,
  // so the save and restore around it are needed to remove it again.
  cairo_clip(cr);
  SetColor(cr, look.ownShadow ? look.shadow : Shade(look.base, look.shade));
  cairo_paint(cr);
  // Filling the shape again, moved up by the lift, leaves the shadow colour visible along its
  // lower edges. A lift of 9 on a round button gives a band 9 pixels high at the foot.
  cairo_translate(cr, 0, -look.lift);
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, look.base);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline comes after the restore, unclipped and unshifted, so its full width shows, half
  // inside the edge and half outside. Zero or less means no outline.
  if (look.outline > 0) {
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, look.outlineColor);
    cairo_set_line_width(cr, look.outline);
    cairo_stroke(cr);
  }
}

void Highlight(cairo_t* cr, double cx, double cy, double length, double thickness, double angle,
               double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  // The stroke is centred on the origin so that it turns about its middle. The round caps add half
  // the thickness at both ends: length 100 and thickness 8 cover 108.
  cairo_move_to(cr, -length / 2, 0);
  cairo_line_to(cr, length / 2, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, thickness);
  SetColor(cr, pal::kWhite, alpha);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void RoundButton(cairo_t* cr, double cx, double cy, double d, Rgb base) {
  // Derives the shadow band from the base colour. On white this would give grey, which is why the
  // other overload takes a shadow colour.
  RoundButton(cr, cx, cy, d, base, Shade(base, pal::kShade));
}

void RoundButton(cairo_t* cr, double cx, double cy, double d, Rgb base, Rgb shadow) {
  const double r = d / 2;
  // Soft contact shadow under the button.
  cairo_new_path(cr);
  Circle(cr, cx, cy + 3, r);
  SetColor(cr, pal::kOutline, 0.18);
  cairo_fill(cr);
  DrawShape(cr, [&](cairo_t* c) { Circle(c, cx, cy, r); },
            {.base = base, .lift = d * 0.09, .ownShadow = true, .shadow = shadow});
  // A gentle arc of light along the upper left rim.
  cairo_save(cr);
  cairo_new_path(cr);
  // With y pointing down, pi is the left and 1.5 pi the top, so 1.08 to 1.42 pi lies in the upper
  // left. For d = 100 the arc has radius 37 and width 7.
  cairo_arc(cr, cx, cy, r * 0.74, kPi * 1.08, kPi * 1.42);
  cairo_set_line_width(cr, d * 0.07);
  SetColor(cr, pal::kWhite, 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void IconFill(cairo_t* cr, const PathFn& path, Rgb fill, Rgb rim, double rimWidth) {
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, rim);
  // Twice the rim width, because the inner half of the stroke is covered by the fill that follows.
  cairo_set_line_width(cr, rimWidth * 2);
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
}

namespace {
// A stroked icon: a dark rim under a lighter stroke, round caps and joins.
void StrokeIcon(cairo_t* cr, const PathFn& path, double width, Rgb fill, Rgb rim,
                double rimWidth = 3) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, rim);
  cairo_set_line_width(cr, width + 2 * rimWidth);
  // The whole path gets its dark stroke before the light one, so where lines meet or cross, as in
  // the cross icon, no rim cuts through the other line.
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}
}  // namespace

void ArrowPath(cairo_t* cr, double cx, double cy, double s, bool right) {
  // The sign mirrors the x offsets, so both directions share one set of numbers. For s = 70 the
  // arrow reaches 19.6 either side of the centre, before the stroke width.
  const double d = right ? 1 : -1;
  StrokeIcon(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx - d * 0.28 * s, cy);
        cairo_line_to(c, cx + d * 0.26 * s, cy);
        cairo_move_to(c, cx + d * 0.02 * s, cy - 0.25 * s);
        cairo_line_to(c, cx + d * 0.28 * s, cy);
        cairo_line_to(c, cx + d * 0.02 * s, cy + 0.25 * s);
      },
      0.15 * s, pal::kWhite, pal::kOutline);
}

void HousePath(cairo_t* cr, double cx, double cy, double s) {
  auto body = [&](cairo_t* c) {
    cairo_move_to(c, cx, cy - 0.36 * s);
    cairo_line_to(c, cx + 0.34 * s, cy - 0.04 * s);
    cairo_line_to(c, cx + 0.24 * s, cy - 0.04 * s);
    cairo_line_to(c, cx + 0.24 * s, cy + 0.30 * s);
    cairo_line_to(c, cx - 0.24 * s, cy + 0.30 * s);
    cairo_line_to(c, cx - 0.24 * s, cy - 0.04 * s);
    cairo_line_to(c, cx - 0.34 * s, cy - 0.04 * s);
    cairo_close_path(c);
  };
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Rounded corners: stroke the fill colour wide over the rim.
  cairo_new_path(cr);
  body(cr);
  SetColor(cr, pal::kOutline);
  // The white stroke reaches 0.04 s outside the walls and the dark one 3 pixels further, so the
  // rim stays 3 pixels at any size.
  cairo_set_line_width(cr, 0.08 * s + 6);
  cairo_stroke_preserve(cr);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 0.08 * s);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // The door: a little rounded arch in pink.
  cairo_new_path(cr);
  // The door ends at 0.32 s below the centre, just inside the white edge at 0.34 s.
  RoundedRect(cr, cx - 0.08 * s, cy + 0.06 * s, 0.16 * s, 0.26 * s, 0.07 * s);
  SetColor(cr, pal::kPink);
  cairo_fill_preserve(cr);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PlayPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.22 * s, cy - 0.3 * s);
  cairo_line_to(cr, cx + 0.32 * s, cy);
  cairo_line_to(cr, cx - 0.22 * s, cy + 0.3 * s);
  cairo_close_path(cr);
  // Stroking and filling in the same colour rounds the corners and enlarges the triangle by 0.06
  // s. No colour is set here, so the caller must choose it first.
  cairo_set_line_width(cr, 0.12 * s);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CheckPath(cairo_t* cr, double cx, double cy, double s, double width) {
  StrokeIcon(
      cr,
      [&](cairo_t* c) {
        // One unbroken line, so the elbow gets a round join. The stroke width is in pixels and
        // does not scale with s.
        cairo_move_to(c, cx - 0.32 * s, cy + 0.02 * s);
        cairo_line_to(c, cx - 0.08 * s, cy + 0.26 * s);
        cairo_line_to(c, cx + 0.34 * s, cy - 0.24 * s);
      },
      width, pal::kWhite, pal::kOutline);
}

void CrossPath(cairo_t* cr, double cx, double cy, double s, double width) {
  StrokeIcon(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx - 0.26 * s, cy - 0.26 * s);
        cairo_line_to(c, cx + 0.26 * s, cy + 0.26 * s);
        cairo_move_to(c, cx + 0.26 * s, cy - 0.26 * s);
        cairo_line_to(c, cx - 0.26 * s, cy + 0.26 * s);
      },
      width, pal::kWhite, pal::kOutline);
}

void Padlock(cairo_t* cr, double cx, double cy, double s, Rgb body, bool open) {
  const double bw = 0.72 * s, bh = 0.54 * s;
  const double bx = cx - bw / 2, by = cy - 0.06 * s;
  // Shackle: a thick rounded arch behind the body; open, it lifts and swings right with its
  // left leg hanging free.
  const double sr = 0.22 * s;
  // Open, with s = 100, the arch rises 16 and moves 12 to the right. The left leg then ends 20
  // above the body's top, while the right one still reaches 5 into it.
  const double lift = open ? 0.16 * s : 0;
  const double shift = open ? 0.12 * s : 0;
  const double top = by - 0.14 * s - lift;
  const double leftEnd = open ? top + 0.1 * s : by + 0.05 * s;
  StrokeIcon(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx - sr + shift, leftEnd);
        cairo_line_to(c, cx - sr + shift, top);
        cairo_arc(c, cx + shift, top, sr, kPi, 2 * kPi);
        cairo_line_to(c, cx + sr + shift, by + 0.05 * s);
      },
      0.11 * s, Hex(0xE8DDF0), pal::kOutline, 2.5);
  // Drawn after the shackle so that the body hides the ends of its legs.
  DrawShape(cr, [&](cairo_t* c) { RoundedRect(c, bx, by, bw, bh, 0.14 * s); },
            {.base = body, .lift = 0.12 * s, .outline = 3});
  Highlight(cr, bx + bw * 0.3, by + bh * 0.22, bw * 0.28, 0.06 * s, 0, 0.8);
  // Keyhole.
  cairo_new_path(cr);
  // The circle and the tapered slot overlap in one path and run in the same direction, so a single
  // fill merges them.
  Circle(cr, cx, by + bh * 0.45, 0.07 * s);
  cairo_move_to(cr, cx - 0.035 * s, by + bh * 0.5);
  cairo_line_to(cr, cx + 0.035 * s, by + bh * 0.5);
  cairo_line_to(cr, cx + 0.05 * s, by + bh * 0.78);
  cairo_line_to(cr, cx - 0.05 * s, by + bh * 0.78);
  cairo_close_path(cr);
  SetColor(cr, pal::kOutline);
  cairo_fill(cr);
}

void Crown(cairo_t* cr, double cx, double baseY, double w) {
  const double h = 0.62 * w;
  const double x0 = cx - w / 2;
  // X counts from the left edge in parts of the width, Y upwards from the base in parts of the
  // height. For w = 100 the height is 62, and the middle tip at 0.98 stands about 61 above the
  // base.
  auto X = [&](double f) { return x0 + f * w; };
  auto Y = [&](double f) { return baseY - f * h; };
  auto shape = [&](cairo_t* c) {
    cairo_move_to(c, X(0.08), Y(0.0));
    cairo_line_to(c, X(0.0), Y(0.78));
    cairo_line_to(c, X(0.27), Y(0.45));
    cairo_line_to(c, X(0.5), Y(0.98));
    cairo_line_to(c, X(0.73), Y(0.45));
    cairo_line_to(c, X(1.0), Y(0.78));
    cairo_line_to(c, X(0.92), Y(0.0));
    cairo_close_path(c);
  };
  const Rgb gold = pal::kGold;
  DrawShape(cr, shape, {.base = gold, .lift = h * 0.16});
  // Band across the bottom.
  DrawShape(cr, [&](cairo_t* c) { RoundedRect(c, X(0.06), Y(0.2), w * 0.88, h * 0.24, h * 0.08); },
            {.base = Shade(gold, 0.05), .lift = h * 0.07});
  // Balls on the tips.
  for (auto [fx, fy] : {std::pair{0.0, 0.78}, {0.5, 0.98}, {1.0, 0.78}}) {
    // The init captures copy the structured bindings into ordinary variables, since capturing
    // bindings directly was not allowed before C++20.
    DrawShape(cr,
              [&, fx = fx, fy = fy](cairo_t* c) { Circle(c, X(fx), Y(fy) - 0.02 * w, 0.055 * w); },
              {.base = gold, .lift = 0.03 * w, .outline = 3});
  }
  // Gems: a heart in the middle, round gems to the sides.
  DrawShape(cr, [&](cairo_t* c) { Heart(c, X(0.5), Y(0.5), 0.2 * w); },
            {.base = pal::kPink, .lift = 0.03 * w, .outline = 3});
  Highlight(cr, X(0.46), Y(0.57), 0.04 * w, 0.025 * w, -0.6, 0.9);
  for (auto [fx, col] : {std::pair{0.2, pal::kSky}, {0.8, pal::kMint}}) {
    // The band spans -0.04 to 0.2 of the height, so gems at 0.08 sit on its middle line.
    DrawShape(cr, [&, fx = fx](cairo_t* c) { Circle(c, X(fx), Y(0.08), 0.05 * w); },
              {.base = col, .lift = 0.025 * w, .outline = 2.5});
  }
  for (double fx : {0.35, 0.65}) {
    DrawShape(cr, [&](cairo_t* c) { Circle(c, X(fx), Y(0.08), 0.032 * w); },
              {.base = pal::kLilac, .lift = 0.015 * w, .outline = 2.5});
  }
  Highlight(cr, X(0.13), Y(0.44), 0.08 * w, 0.028 * w, -1.0, 0.7);
}

void TextPath(cairo_t* cr, const std::string& text, double size) {
  // The lock covers both selecting the font and using it, since the lookup may happen in either
  // step. The text starts at the current point, on the baseline, so callers move there first.
  std::lock_guard lock(FontMutex());
  SelectFont(cr, size);
  cairo_text_path(cr, text.c_str());
}

double TextAdvance(cairo_t* cr, const std::string& text, double size) {
  std::lock_guard lock(FontMutex());
  SelectFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The advance is how far the pen moves, so it counts trailing spaces that the inked extents
  // would leave out.
  return e.x_advance;
}

void ReportWriteFailure(const std::string& what) {
  std::fprintf(stderr, "artgen: could not write %s\n", what.c_str());
}

Job ImageJob(const std::string& family, const std::string& label, const std::string& resource,
             int w, int h, std::function<void(Canvas&)> draw,
             std::function<void(const Context&)> extra) {
  Job job;
  // Family and resource together form the name, for example "UI:UI/card"; the label appears on the
  // sheet entry alone.
  job.name = family + ":" + resource;
  job.sheet.push_back({family, label, resource});
  // The job outlives this call, so its data is copied or moved into the function. A fresh canvas
  // on each run means jobs share no drawing surface.
  job.run = [resource, w, h, draw = std::move(draw), extra = std::move(extra)](const Context& ctx) {
    Canvas canvas(w, h);
    draw(canvas);
    if (!canvas.WritePng(ctx.assetRoot, resource)) ReportWriteFailure(resource + ".png");
    // An empty function must not be called, hence the test. This step also runs after a failed PNG
    // write, so the companion file does not prove that the image exists.
    if (extra) extra(ctx);
  };
  return job;
}

}  // namespace artgen::ui

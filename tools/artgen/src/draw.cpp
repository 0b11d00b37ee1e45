/*
 * Draws with cairo: path helpers lay down outlines, style helpers fill, shade and stroke them, and
 * rendering helpers turn drawing callbacks into Canvas images that can be saved as PNG. A PathFn
 * callback adds its outline to the context it is given; ShapeFill and Line clear the path, run the
 * callback and paint the result. The cropping helpers record a drawing first, since its ink box
 * must be known before the image can be sized. Cairo's save and restore leave the current path
 * alone, so a path helper can build under a temporary matrix and still hand its path to the
 * caller.
 */
#include "draw.hpp"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <system_error>
#include <utility>

namespace artgen {

namespace {
// Atomic so that jobs on several threads can count their files without a lock.
std::atomic<std::size_t> gWritten{0};
}  // namespace

void CountWrittenFile() {
  // Relaxed order is enough because the number stands alone; no other data is published through
  // it.
  gWritten.fetch_add(1, std::memory_order_relaxed);
}
std::size_t WrittenFiles() {
  return gWritten.load();
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)),
      width_(width),
      height_(height) {}

// A null or failed surface leaves the members at their defaults, so valid() is false and width and
// height are 0. Ownership passes in either case: a failed surface is destroyed here, and the
// caller must not release it.
Canvas::Canvas(cairo_surface_t* adopted) {
  if (adopted == nullptr || cairo_surface_status(adopted) != CAIRO_STATUS_SUCCESS) {
    if (adopted != nullptr) cairo_surface_destroy(adopted);
    return;
  }
  surface_ = adopted;
  cr_ = cairo_create(surface_);
  width_ = cairo_image_surface_get_width(surface_);
  height_ = cairo_image_surface_get_height(surface_);
}

Canvas::~Canvas() {
  // The handles are null in a default-constructed or moved-from Canvas, which then has nothing to
  // release.
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

// The source is left null and 0 by 0, so its destructor cannot release the handles a second time.
Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  // Without this test a self-move would destroy the handles and then keep using them.
  if (this != &other) {
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    surface_ = std::exchange(other.surface_, nullptr);
    cr_ = std::exchange(other.cr_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
  if (surface_ == nullptr) return false;
  std::error_code ec;
  // The error code is not examined here: if the folder could not be made, the PNG write below
  // fails and reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  // Finishes pending drawing so that the pixels about to be encoded are complete.
  cairo_surface_flush(surface_);
  const cairo_status_t status = cairo_surface_write_to_png(surface_, file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(),
                 cairo_status_to_string(status));
    return false;
  }
  // Reached after a successful write, so failed files stay out of the total.
  CountWrittenFile();
  return true;
}

std::filesystem::path ResourceFile(const Context& ctx, std::string_view path,
                                   std::string_view ext) {
  std::string file(path);
  // The extension is appended as text, not swapped in, so a dot inside the resource path survives:
  // "A/B.c" with ".png" gives "A/B.c.png".
  file += ext;
  return ctx.assetRoot / file;
}

bool WriteImage(const Context& ctx, std::string_view path, const Canvas& image) {
  return image.WritePng(ResourceFile(ctx, path, ".png"));
}

Canvas LoadPng(const std::filesystem::path& file) {
  // For an unreadable file cairo returns a surface in an error state rather than null; the
  // adopting constructor turns that into an invalid Canvas.
  return Canvas(cairo_image_surface_create_from_png(file.c_str()));
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // A radius above half the shorter side would make the corner arcs overlap, so it is capped: a 40
  // by 10 box with radius 8 gets 5.
  const double r = std::min(radius, std::min(w, h) / 2);
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  // The corners run clockwise on screen from the top right. The straight sides need no calls of
  // their own, because cairo_arc draws a line from the current point to the start of its arc.
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
  // A zero scale has no inverse and would put the context into an error state, so an empty ellipse
  // adds no path at all.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  // The matrix is restored before the caller strokes; otherwise the pen would be stretched by rx
  // and ry along with the circle.
  cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  Ellipse(cr, cx, cy, r, r);
}

void Heart(cairo_t* cr, double cx, double cy, double size) {
  // The outline is written in fractions of size around the centre. With size 100 the tip lies 42
  // below cy, the notch 26 above it, and the sides reach 50 to the left and right.
  auto P = [&](double u, double v) { return Pt{cx + u * size, cy + v * size}; };
  auto C = [&](Pt a, Pt b, Pt c) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y); };
  const Pt tip = P(0, 0.42);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, tip.x, tip.y);
  C(P(-0.2, 0.26), P(-0.5, 0.06), P(-0.5, -0.15));
  C(P(-0.5, -0.35), P(-0.36, -0.46), P(-0.25, -0.46));
  C(P(-0.1, -0.46), P(0, -0.36), P(0, -0.26));
  C(P(0, -0.36), P(0.1, -0.46), P(0.25, -0.46));
  C(P(0.36, -0.46), P(0.5, -0.35), P(0.5, -0.15));
  C(P(0.5, 0.06), P(0.2, 0.26), tip);
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  const int n = points * 2;
  for (int i = 0; i < n; ++i) {
    // Outer and inner corners alternate at half the angle between two points: five points give ten
    // corners 36 degrees apart. Subtracting a quarter turn puts corner 0 at the top.
    const double a = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double r = (i % 2 == 0) ? outer : inner;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

namespace {
void CatmullSegment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double t) {
  // A Catmull-Rom tangent is half the distance between the neighbours, and a Bézier handle is a
  // third of the tangent, hence the 6. For x values 0, 10, 20, 30 and t = 1 the handles fall at
  // 13.33 and 16.67. With t = 0 the segment is straight. The current point must already be p1.
  const double k = t / 6.0;
  cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                 p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}
}  // namespace

void Blob(cairo_t* cr, const std::vector<Pt>& p, double tension) {
  const std::size_t n = p.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 0; i < n; ++i) {
    // Indices wrap so that the seam is as smooth as the rest; for n = 5 the first segment uses
    // points 4, 0, 1, 2. Adding n before subtracting 1 keeps the unsigned index from wrapping
    // below zero.
    CatmullSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n], tension);
  }
  cairo_close_path(cr);
}

void Curve(cairo_t* cr, const std::vector<Pt>& p, double tension) {
  const std::size_t n = p.size();
  if (n < 2) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // An open curve has no neighbour beyond its ends, so the end point itself stands in for the
    // missing one.
    const Pt p0 = i == 0 ? p[0] : p[i - 1];
    const Pt p3 = i + 2 < n ? p[i + 2] : p[n - 1];
    CatmullSegment(cr, p0, p[i], p[i + 1], p3, tension);
  }
}

void AppendCurve(cairo_t* cr, const std::vector<Pt>& p, double tension) {
  const std::size_t n = p.size();
  if (n == 0) return;
  // This choice lets Band chain two curves into one outline, where Curve would start a separate
  // sub-path. A single point adds just the line or the move.
  if (cairo_has_current_point(cr)) {
    cairo_line_to(cr, p[0].x, p[0].y);
  } else {
    cairo_move_to(cr, p[0].x, p[0].y);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Pt p0 = i == 0 ? p[0] : p[i - 1];
    const Pt p3 = i + 2 < n ? p[i + 2] : p[n - 1];
    CatmullSegment(cr, p0, p[i], p[i + 1], p3, tension);
  }
}

void Band(cairo_t* cr, const std::vector<Pt>& there, const std::vector<Pt>& back, double tension) {
  // Clears the current point, so the first curve begins with a move; the second then joins it with
  // a line, and closing the path draws the other end of the band.
  cairo_new_sub_path(cr);
  AppendCurve(cr, there, tension);
  AppendCurve(cr, back, tension);
  cairo_close_path(cr);
}

void Teardrop(cairo_t* cr, double cx, double cy, double r, double length, double angle) {
  const double pi = std::numbers::pi;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // From here the x axis points at the tip, so the shape can be written once for any angle. With y
  // down, an angle of pi / 2 puts the tip straight below the centre.
  cairo_rotate(cr, angle);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, length, 0);
  // The last control point is level with (0, r), so the side meets the half circle without a
  // corner. The return side mirrors this.
  cairo_curve_to(cr, length * 0.55, r * 0.35, r * 0.9, r, 0, r);
  cairo_arc(cr, 0, 0, r, pi / 2, 3 * pi / 2);
  cairo_curve_to(cr, r * 0.9, -r, length * 0.55, -r * 0.35, length, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void SetColour(cairo_t* cr, Rgb c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

Look Flat(Rgb fill, double shadowAmount) {
  Look look;
  look.fill = fill;
  look.shadow = Shade(fill, shadowAmount);
  return look;
}

Look Flat(Rgb fill, double dx, double dy) {
  // With one argument this picks the other overload, so the usual shadow tone is kept and just the
  // offset changes.
  Look look = Flat(fill);
  look.shadowDx = dx;
  look.shadowDy = dy;
  return look;
}

void ShapeFill(cairo_t* cr, const PathFn& path, const Look& look) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  // The clip below consumes the path, so a copy is kept for building the shadow. It has to be
  // destroyed whether or not the shading branch runs.
  cairo_path_t* copy = cairo_copy_path(cr);
  SetColour(cr, look.fill);
  cairo_fill_preserve(cr);
  if (look.shade && (look.shadowDx != 0 || look.shadowDy != 0)) {
    cairo_clip(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    // The rectangle extends 4 units past the clip so that its own edges stay out of sight.
    cairo_rectangle(cr, x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8);
    // The copy is appended shifted by the negative offset. Under the even-odd rule the area inside
    // both rectangle and copy stays empty, so the shadow covers what the shifted copy leaves bare:
    // with offsets of 7, a strip along the lower right inside the clip.
    cairo_translate(cr, -look.shadowDx, -look.shadowDy);
    cairo_append_path(cr, copy);
    // Path points are already stored in device space, so resetting the matrix does not move the
    // shifted copy.
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, look.shadow);
    cairo_fill(cr);
  }
  cairo_path_destroy(copy);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Shape(cairo_t* cr, const PathFn& path, const Look& look) {
  ShapeFill(cr, path, look);
  // The stroke comes last because it is centred on the edge and must cover the rims of fill and
  // shadow. The path callback runs once for the fill and again here, so it must produce the same
  // outline both times.
  if (look.outline && look.lineWidth > 0) Line(cr, path, look.line, look.lineWidth);
}

void Line(cairo_t* cr, const PathFn& path, Rgb colour, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, colour);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, rx, ry, angle);
  SetColour(cr, WithAlpha(pal::kWhite, alpha));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
  cairo_save(cr);
  cairo_new_path(cr);
  // The control points lie near the centre, which pulls the sides inward between the four tips; a
  // larger factor makes a fatter sparkle.
  const double s = size, w = size * 0.22;
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + w * 0.3, cy - w, cx + w, cy - w * 0.3, cx + s, cy);
  cairo_curve_to(cr, cx + w, cy + w * 0.3, cx + w * 0.3, cy + w, cx, cy + s);
  cairo_curve_to(cr, cx - w * 0.3, cy + w, cx - w, cy + w * 0.3, cx - s, cy);
  cairo_curve_to(cr, cx - w, cy - w * 0.3, cx - w * 0.3, cy - w, cx, cy - s);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Label(cairo_t* cr, std::string_view text, double cx, double baseline, double size, Rgb fill,
           Rgb outline, double outlineWidth, bool bold) {
  // cairo needs a terminated string, which a string_view does not promise.
  const std::string s(text);
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_new_path(cr);
  // Centres the visible ink rather than the pen advance. With cx 100, ink width 40 and bearing 2
  // the pen starts at 78, so the ink runs from 80 to 120.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, baseline);
  cairo_text_path(cr, s.c_str());
  if (outlineWidth > 0) {
    SetColour(cr, outline);
    // The stroke is centred on the glyph edge and the fill then covers its inner half, so the
    // width is doubled to leave outlineWidth showing outside.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Card(cairo_t* cr, double x, double y, double w, double h) {
  const double r = std::min(w, h) * 0.16;
  cairo_save(cr);
  cairo_new_path(cr);
  // With a 4-unit border centred 3 units in, the stroke covers 1 to 5 units from the edge and
  // stays inside the given box.
  RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, r);
  SetColour(cr, pal::kWhite);
  cairo_fill_preserve(cr);
  SetColour(cr, pal::kPanelBorder);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x + 9, y + 9, w - 18, h * 0.18, r * 0.6);
  SetColour(cr, WithAlpha(pal::kPanel, 0.9));
  cairo_fill(cr);
  cairo_restore(cr);
}

void CardInside(cairo_t* cr, double x, double y, double w, double h) {
  // Starts 6 units in, just past the inner edge of the border that Card draws, so clipped content
  // leaves the border intact.
  RoundedRect(cr, x + 6, y + 6, w - 12, h - 12, std::min(w, h) * 0.13);
}

Cropped DrawCropped(const std::function<void(cairo_t*)>& draw, int pad) {
  // No extents are given, so the recording is unbounded and the drawing may use negative
  // coordinates.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  draw(rc);
  cairo_destroy(rc);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  Cropped out;
  // Nothing was drawn: a transparent 1 by 1 image at (0, 0) gives callers a usable Canvas.
  if (w <= 0 || h <= 0) {
    out.image = Canvas(1, 1);
    cairo_surface_destroy(rec);
    return out;
  }
  // Rounding outward keeps partly covered edge pixels. Ink from 10.4 to 20.2 with pad 2 gives x =
  // 8 and a right edge of 23, so the image is 15 wide.
  out.x = static_cast<int>(std::floor(x)) - pad;
  out.y = static_cast<int>(std::floor(y)) - pad;
  const int x1 = static_cast<int>(std::ceil(x + w)) + pad;
  const int y1 = static_cast<int>(std::ceil(y + h)) + pad;
  out.image = Canvas(x1 - out.x, y1 - out.y);
  cairo_set_source_surface(out.image.cr(), rec, -out.x, -out.y);
  cairo_paint(out.image.cr());
  cairo_surface_destroy(rec);
  return out;
}

std::vector<Cropped> DrawCroppedTogether(const std::vector<std::function<void(cairo_t*)>>& draws,
                                         int pad) {
  std::vector<cairo_surface_t*> recs;
  // The box starts inside out so that the first drawing with ink sets all four sides.
  double bx0 = 1e9, by0 = 1e9, bx1 = -1e9, by1 = -1e9;
  for (const auto& draw : draws) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rc = cairo_create(rec);
    draw(rc);
    cairo_destroy(rc);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    if (w > 0 && h > 0) {
      bx0 = std::min(bx0, x);
      by0 = std::min(by0, y);
      bx1 = std::max(bx1, x + w);
      by1 = std::max(by1, y + h);
    }
    // An empty drawing does not widen the box but is still kept, so results match the input by
    // index.
    recs.push_back(rec);
  }
  // No drawing had ink, so a unit box is used; with pad 2 the images are 5 by 5 at (-2, -2).
  if (bx1 < bx0) {
    bx0 = by0 = 0;
    bx1 = by1 = 1;
  }
  const int x0 = static_cast<int>(std::floor(bx0)) - pad,
            y0 = static_cast<int>(std::floor(by0)) - pad;
  const int x1 = static_cast<int>(std::ceil(bx1)) + pad,
            y1 = static_cast<int>(std::ceil(by1)) + pad;
  std::vector<Cropped> out;
  // This needs a second pass because the common box is final only after all drawings are recorded.
  for (cairo_surface_t* rec : recs) {
    Cropped c;
    c.x = x0;
    c.y = y0;
    c.image = Canvas(x1 - x0, y1 - y0);
    cairo_set_source_surface(c.image.cr(), rec, -x0, -y0);
    cairo_paint(c.image.cr());
    cairo_surface_destroy(rec);
    out.push_back(std::move(c));
  }
  return out;
}

Canvas DrawFixed(int width, int height, const std::function<void(cairo_t*)>& draw, double x0,
                 double y0) {
  Canvas c(width, height);
  cairo_save(c.cr());
  // Canvas point (x0, y0) lands on the top-left pixel; whatever falls outside the image is cut
  // off.
  cairo_translate(c.cr(), -x0, -y0);
  draw(c.cr());
  cairo_restore(c.cr());
  return c;
}

void PaintFit(cairo_t* cr, cairo_surface_t* src, double x, double y, double w, double h) {
  const int sw = cairo_image_surface_get_width(src), sh = cairo_image_surface_get_height(src);
  if (sw <= 0 || sh <= 0) return;
  // The smaller ratio keeps the proportions. A 200 by 100 source in a 100 by 100 box gets scale
  // 0.5 and is moved down 25 to centre it.
  const double s = std::min(w / sw, h / sh);
  cairo_save(cr);
  cairo_translate(cr, x + (w - sw * s) / 2, y + (h - sh * s) / 2);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, src, 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void MultiplyInPlace(Canvas& image, Rgb colour) {
  if (!image.valid()) return;
  cairo_surface_t* s = image.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // Scaling by 256 pairs with the shift by 8 below: a factor of 1.0 leaves a channel unchanged,
  // and 0.5 turns 200 into 100.
  const int mr = static_cast<int>(std::lround(colour.r * 256));
  const int mg = static_cast<int>(std::lround(colour.g * 256));
  const int mb = static_cast<int>(std::lround(colour.b * 256));
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      const std::uint32_t r = (((p >> 16) & 0xFF) * static_cast<std::uint32_t>(mr)) >> 8;
      const std::uint32_t g = (((p >> 8) & 0xFF) * static_cast<std::uint32_t>(mg)) >> 8;
      const std::uint32_t b = ((p & 0xFF) * static_cast<std::uint32_t>(mb)) >> 8;
      // Pixels are premultiplied, so no channel may exceed alpha; the minimum keeps that rule for
      // factors above 1.
      row[x] = (a << 24) | (std::min(r, a) << 16) | (std::min(g, a) << 8) | std::min(b, a);
    }
  }
  // Tells cairo that the pixels changed behind its back, so it drops anything it has cached.
  cairo_surface_mark_dirty(s);
}

std::uint64_t SeedOf(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;
  for (const char c : name) {
    // The cast makes bytes above 127 hash alike whether char is signed or not.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t Rng::Next() {
  // The state moves by a fixed step and the mixing works on a copy. Unsigned overflow wraps by
  // definition, so the sequence is the same everywhere.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Uniform(double lo, double hi) {
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd for a
  // fraction below 1.
  return lo + (hi - lo) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int Rng::Int(int lo, int hi) {
  // Needs hi >= lo. For 3 to 6 the span is 4, and remainders 0 to 3 map to 3 to 6.
  const auto span = static_cast<std::uint64_t>(hi - lo + 1);
  return lo + static_cast<int>(Next() % span);
}

}  // namespace artgen

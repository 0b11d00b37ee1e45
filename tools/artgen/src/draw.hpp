#pragma once
// Drawing helpers in the house style: flat fills, one shadow tone, constant dark outlines,
// small white highlights. Coordinates are canvas units (1 unit = 1 pixel, y down).
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "job.hpp"
#include "palette.hpp"

namespace artgen {

struct Pt {
  double x = 0, y = 0;
};
inline Pt operator-(Pt a, Pt b) {
  return {a.x - b.x, a.y - b.y};
}

// An ARGB32 cairo image surface with its drawing context; starts fully transparent.
// Owns both; move-only. Use one Canvas per thread (cairo surfaces are not shared).
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);
  // Takes ownership of an image surface (e.g. one loaded from PNG).
  explicit Canvas(cairo_surface_t* adopted);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool valid() const { return surface_ != nullptr; }

  // Writes the image as PNG (no timestamp chunk), creating parent folders. Returns false and
  // prints the reason on failure.
  bool WritePng(const std::filesystem::path& file) const;

 private:
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int width_ = 0, height_ = 0;
};

// The file of resource path "A/B" with extension ".png" or ".json": <assetRoot>/A/B.<ext>.
std::filesystem::path ResourceFile(const Context& ctx, std::string_view path, std::string_view ext);
// Writes a Canvas as the image of resource path `path`; false (and a message) on failure.
bool WriteImage(const Context& ctx, std::string_view path, const Canvas& image);

// Loads a PNG into a Canvas; invalid Canvas when the file is missing or broken.
Canvas LoadPng(const std::filesystem::path& file);

// --- Paths (each starts a new sub-path; nothing is filled or stroked) ---
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void Circle(cairo_t* cr, double cx, double cy, double r);
// Heart with its widest part `size` across, centred on (cx, cy).
void Heart(cairo_t* cr, double cx, double cy, double size);
// Star with rounded-looking points; rotation in radians, 0 = first point straight up.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
// Smooth closed curve through the points (Catmull-Rom as cubic Béziers).
void Blob(cairo_t* cr, const std::vector<Pt>& points, double tension = 1.0);
// Smooth open curve through the points.
void Curve(cairo_t* cr, const std::vector<Pt>& points, double tension = 1.0);
// Continues the current path with a smooth curve through the points (a line to the first).
void AppendCurve(cairo_t* cr, const std::vector<Pt>& points, double tension = 1.0);
// A closed band: a smooth curve through `there`, then a curve through `back` (which should
// start near the end of `there` and end near its start).
void Band(cairo_t* cr, const std::vector<Pt>& there, const std::vector<Pt>& back,
          double tension = 1.0);
// A teardrop: round end at (cx, cy) with radius r, point at distance `length` along `angle`.
void Teardrop(cairo_t* cr, double cx, double cy, double r, double length, double angle);

void SetColour(cairo_t* cr, Rgb c);

// --- Drawing in the house style ---
using PathFn = std::function<void(cairo_t*)>;

struct Look {
  Rgb fill;
  Rgb shadow;  // the second tone; see Flat()
  Rgb line = pal::kOutline;
  double lineWidth = pal::kLine;
  double shadowDx = 7, shadowDy = 7;  // the lit copy is shifted up-left by this much
  bool outline = true;
  bool shade = true;
};
// A look with the usual shadow tone (15 % darker) and the standard outline.
Look Flat(Rgb fill, double shadowAmount = pal::kShadow);
Look Flat(Rgb fill, double dx, double dy);

// Fills the path, adds the shadow crescent on the lower right (light comes from the upper
// left) and strokes the outline with round joins.
void Shape(cairo_t* cr, const PathFn& path, const Look& look);
// Only the fill and shadow, no outline (for shapes whose outline is drawn elsewhere).
void ShapeFill(cairo_t* cr, const PathFn& path, const Look& look);
// Strokes a path with round caps and joins.
void Line(cairo_t* cr, const PathFn& path, Rgb colour, double width);
// Small white gloss: an ellipse at (cx, cy), `alpha` opacity.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = -0.6,
           double alpha = 0.85);
// A four-point sparkle (gems, magic).
void Sparkle(cairo_t* cr, double cx, double cy, double size, Rgb colour = pal::kWhite);

// Text with the toy API in DejaVu Sans, centred on cx; optional outline (width 0 = none).
void Label(cairo_t* cr, std::string_view text, double cx, double baseline, double size, Rgb fill,
           Rgb outline = {}, double outlineWidth = 0, bool bold = true);

// An option card: rounded white card with a soft pink border (x, y: top-left; canvas units).
void Card(cairo_t* cr, double x, double y, double w, double h);
// The inside of a card as a path (for clipping the option drawn on it).
void CardInside(cairo_t* cr, double x, double y, double w, double h);

// --- Rendering helpers ---
// Draws with canvas coordinates into a recording and returns the drawn pixels cropped to their
// ink plus `pad` units; `x`, `y` are the canvas coordinates of the image's top-left corner.
struct Cropped {
  Canvas image;
  int x = 0, y = 0;
};
Cropped DrawCropped(const std::function<void(cairo_t*)>& draw, int pad = 2);
// Several drawings cropped to one common box (the union of their ink), one image each; e.g. a
// tinted fill and its untinted lines that must line up. Each drawing gets its own transparent
// target, so it may use CLEAR. Do not paint unbounded (cairo_paint) inside them.
std::vector<Cropped> DrawCroppedTogether(const std::vector<std::function<void(cairo_t*)>>& draws,
                                         int pad = 2);
// Draws into a fixed-size image (canvas coordinates offset by -x0, -y0).
Canvas DrawFixed(int width, int height, const std::function<void(cairo_t*)>& draw, double x0 = 0,
                 double y0 = 0);
// Paints `src` into the box, scaled to fit and centred (thumbnails, option cards).
void PaintFit(cairo_t* cr, cairo_surface_t* src, double x, double y, double w, double h);
// Multiplies every pixel by the colour (like a slot tint); alpha kept.
void MultiplyInPlace(Canvas& image, Rgb colour);

// --- Determinism ---
// A per-job seed from its name (FNV-1a), so runs do not depend on thread order.
std::uint64_t SeedOf(std::string_view name);
// Small fast generator (splitmix64); same seed, same numbers on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  explicit Rng(std::string_view name) : state_(SeedOf(name)) {}
  std::uint64_t Next();
  double Uniform(double lo, double hi);  // [lo, hi)
  int Int(int lo, int hi);               // [lo, hi]
 private:
  std::uint64_t state_;
};

// Counts files the generator writes (for the summary line); WritePng and WriteJson add to it.
void CountWrittenFile();
std::size_t WrittenFiles();

}  // namespace artgen

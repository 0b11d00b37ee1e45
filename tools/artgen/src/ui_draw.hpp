#pragma once
// Small drawing kit shared by the interface, wheel, ad and scene families: colours of the
// art direction, a cairo canvas that writes PNGs, path builders and the flat two-tone look
// (base colour, a shadow band 15 % darker, a white highlight, a constant dark outline).
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>

#include "job.hpp"
#include "skin_tones.hpp"

namespace artgen::ui {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// 0xRRGGBB to a colour with channels in 0..1.
constexpr Rgb Hex(unsigned hex) {
  return {static_cast<double>((hex >> 16) & 0xFF) / 255.0,
          static_cast<double>((hex >> 8) & 0xFF) / 255.0, static_cast<double>(hex & 0xFF) / 255.0};
}
// Darker by `amount` (0.15 = 15 % darker).
Rgb Shade(Rgb c, double amount);
// Blend towards white by `amount` (0 = unchanged, 1 = white).
Rgb Tint(Rgb c, double amount);
// Channel-wise product: what a run-time tint does to a near-white drawing.
Rgb Multiply(Rgb a, Rgb b);

// The palette of the art direction.
namespace pal {
inline constexpr Rgb kOutline = Hex(0x4A2C3A);
inline constexpr Rgb kPanelFill = Hex(0xFFF4FA);
inline constexpr Rgb kPanelBorder = Hex(0xF29AC2);
inline constexpr Rgb kWhite = Hex(0xFFFFFF);
inline constexpr Rgb kPink = Hex(0xF06FA8);
inline constexpr Rgb kLilac = Hex(0xB58CF0);
inline constexpr Rgb kMint = Hex(0x7FD8BE);
inline constexpr Rgb kGold = Hex(0xF7C948);
inline constexpr Rgb kSky = Hex(0x7CC3F5);
inline constexpr Rgb kText = Hex(0x5A3350);
inline constexpr Rgb kTextOutline = Hex(0xB0487A);
inline constexpr Rgb kSkin = Hex(0xFFF6F0);
inline constexpr Rgb kSkinShadow = Hex(0xF3DAD0);
inline constexpr Rgb kCheek = Hex(0xF7B7C0);
inline constexpr Rgb kToneTint[4] = {Hex(kToneTintHex[0]), Hex(kToneTintHex[1]),
                                     Hex(kToneTintHex[2]), Hex(kToneTintHex[3])};
inline constexpr Rgb kGreen = Hex(0x5CC98A);  // the Yes button: the mint accent, a step greener
inline constexpr Rgb kOff = Hex(0xC9BBD6);    // switched-off toggles: a greyed lilac
inline constexpr Rgb kCardShadow = Hex(0xFCE6F0);  // the shadow band of white cards and panels
inline constexpr double kShade = 0.15;             // shadow tone, within the 12-18 % of the look
inline constexpr double kIconLine = 4.0;           // outline width of interface art, in pixels
}  // namespace pal

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// An ARGB32 cairo surface with a context; pixels are canvas units one to one.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Writes <root>/<resource>.png, creating folders. Returns false on failure.
  bool WritePng(const std::filesystem::path& root, const std::string& resource) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Writes `text` to <root>/<resource><ext>, creating folders. Returns false on failure.
bool WriteText(const std::filesystem::path& root, const std::string& resourceWithExt,
               const std::string& text);
// Nine-slice metadata beside image `resource`: {"border":[left,bottom,right,top]} in pixels.
bool WriteSpriteBorder(const std::filesystem::path& root, const std::string& resource, int left,
                       int bottom, int right, int top);

// Path builders: they add to the current path and do not fill or stroke.
using PathFn = std::function<void(cairo_t*)>;
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
// A heart whose bounding box is about `w` wide, centred on (cx, cy).
void Heart(cairo_t* cr, double cx, double cy, double w);
void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
          double rotation = 0);
// A four-pointed twinkle with curved sides.
void Twinkle(cairo_t* cr, double cx, double cy, double r);

// The flat two-tone look: fills `path` with `base`, a shadow band `shade` darker along the
// bottom (the part not covered by the shape lifted by `lift` pixels), and strokes the outline.
struct Look {
  Rgb base;
  double shade = pal::kShade;
  double lift = 8;  // height of the shadow band, pixels
  double outline = pal::kIconLine;
  Rgb outlineColor = pal::kOutline;
  bool ownShadow = false;  // use `shadow` instead of `base` darkened (white shapes)
  Rgb shadow{};
};
void DrawShape(cairo_t* cr, const PathFn& path, const Look& look);
// The look of white cards and pale panels: `fill` with the soft pink shadow band and a
// coloured border `outline` wide.
Look PaleLook(Rgb fill, Rgb border, double outline, double lift);
// Where a raised shape's drop shadow falls: this far from the shape, in `color` at `alpha`.
struct Drop {
  double dx = 0, dy = 8, alpha = 0.2;
  Rgb color = pal::kOutline;
};
// A raised rounded rectangle: its drop shadow first, then the rectangle in `look`.
void RaisedRect(cairo_t* cr, double x, double y, double w, double h, double r, const Look& look,
                Drop drop = {});
// A sliced panel (dialogs, the gate): pale pink with a coloured border, raised on its drop
// shadow, `inset` from the canvas's sides and top and `bottom` from its foot, and the white
// highlight strip along its top.
struct PanelStyle {
  double inset = 6, bottom = 20, radius = 48;
  Rgb border = pal::kPanelBorder;
  Drop drop{};
};
void Panel(Canvas& c, const PanelStyle& style);
// A twinkle filled with `fill` and outlined `line` wide.
void OutlinedTwinkle(cairo_t* cr, double cx, double cy, double r, Rgb fill, double line = 2);
// A soft white highlight: a rotated capsule at (cx, cy).
void Highlight(cairo_t* cr, double cx, double cy, double length, double thickness, double angle,
               double alpha = 0.75);

// A round button: disc of diameter `d` centred on (cx, cy) in `base` with two-tone shading,
// an outline and a highlight on the upper left.
void RoundButton(cairo_t* cr, double cx, double cy, double d, Rgb base);
// The same for white buttons, whose shadow is a soft pink rather than grey.
void RoundButton(cairo_t* cr, double cx, double cy, double d, Rgb base, Rgb shadow);

// White icon strokes with a thin darker rim so they read on any fill.
void IconFill(cairo_t* cr, const PathFn& path, Rgb fill, Rgb rim, double rimWidth = 3);

// Lettering through the packaged sans font (bold), as a path; thread-safe.
void TextPath(cairo_t* cr, const std::string& text, double size);
// Width of `text` at `size` in the lettering font.
double TextAdvance(cairo_t* cr, const std::string& text, double size);

// Icons shared by several families, drawn in a box of `s` pixels centred on (cx, cy).
void ArrowPath(cairo_t* cr, double cx, double cy, double s, bool right);
void HousePath(cairo_t* cr, double cx, double cy, double s);
void PlayPath(cairo_t* cr, double cx, double cy, double s);
void CheckPath(cairo_t* cr, double cx, double cy, double s, double width);
void CrossPath(cairo_t* cr, double cx, double cy, double s, double width);
// A padlock, `open` lifts the shackle; body colour `body`.
void Padlock(cairo_t* cr, double cx, double cy, double s, Rgb body, bool open);
// A crown of width `w` with its base at y = `baseY`, centred on x = `cx`.
void Crown(cairo_t* cr, double cx, double baseY, double w);

// A job that draws one image of `w` x `h` pixels and writes it as `resource`; `extra` writes
// companion files (slice metadata). The image goes on the `family` contact sheet as `label`.
Job ImageJob(const std::string& family, const std::string& label, const std::string& resource,
             int w, int h, std::function<void(Canvas&)> draw,
             std::function<void(const Context&)> extra = {});
// Reports a file that could not be written (the run goes on).
void ReportWriteFailure(const std::string& what);

}  // namespace artgen::ui

#pragma once
// Drawing kit of the background family: full-canvas places (752 x 1336, y down) in calm pastel
// tones, paler than the princess. Outlines are a darker shade of their own fill so the scenery
// sits back. The bottom third (below kGroundY) stays simple: the princess stands there and the
// option rows sit below her feet.
#include <cairo.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "draw.hpp"
#include "palette.hpp"

namespace artgen::bg {

inline constexpr int kW = 752, kH = 1336;
inline constexpr double kGroundY = 900;  // where the quiet floor or ground begins

// The scenery look: fill, a shadow tone 12 % darker shifted by `lift`, a thin outline in a
// darker shade of the fill.
Look Soft(Rgb fill, double lift = 6, double line = 2.5);

// Like Shape, for paths made of overlapping pieces (balls of a tree, petals): the outline goes
// round the outside of the union and the shadow tone is the part the lifted copy leaves.
void UnionShape(cairo_t* cr, const PathFn& path, const Look& look);

// Fills the band y0..y1 across the canvas with a vertical gradient (stops at 0..1 of the band).
void Gradient(cairo_t* cr, double y0, double y1,
              std::initializer_list<std::pair<double, Rgb>> stops);
// A radial glow, `alpha` at the centre fading to nothing at radius r.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha);
// Small four-point twinkles scattered over the box, `n` of them, sizes rmin..rmax.
void Twinkles(cairo_t* cr, Rng& rng, int n, double x0, double y0, double x1, double y1, Rgb a,
              Rgb b, double rmin, double rmax, double alpha = 0.9);
// Dots (snow, pollen, stars far away).
void Dots(cairo_t* cr, Rng& rng, int n, double x0, double y0, double x1, double y1, Rgb c,
          double rmin, double rmax, double alpha);

// A puffy cloud about 2 * s wide whose flat bottom is at y.
void Cloud(cairo_t* cr, double x, double y, double s, Rgb fill = pal::kWhite);
// A rolling hill through (0, y0), (kW/2, ym), (kW, y1), filled down to the bottom.
void Hill(cairo_t* cr, double y0, double ym, double y1, Rgb fill);
// A five-petal flower of radius r.
void Flower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb heart = Hex(0xF9DD8A));
// A rose seen from above: a spiral of petals in one colour.
void Rose(cairo_t* cr, double x, double y, double r, Rgb c);
// A round tree: trunk and a crown of three balls; baseY is where the trunk meets the ground.
void RoundTree(cairo_t* cr, double x, double baseY, double h, Rgb leaf, Rgb trunk = Hex(0xD9B8A0));
// A fir tree of three tiers.
void Pine(cairo_t* cr, double x, double baseY, double h, Rgb leaf, Rgb trunk = Hex(0xD9B8A0));
// A bush of three balls with its bottom at y.
void Bush(cairo_t* cr, double x, double y, double s, Rgb leaf);
// An arched window: frame, panes and a soft light in the glass.
void ArchWindow(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rgb glass);
// A column from y0 (top) to y1 with a capital and a base.
void Column(cairo_t* cr, double x, double y0, double y1, double w, Rgb fill);
// A draped curtain hanging from the top on one side, tied back.
void Curtain(cairo_t* cr, bool left, double top, double bottom, double width, Rgb fill);
// A string of little flags sagging between two points.
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag,
             const std::vector<Rgb>& colours);
// Concentric rainbow bands centred on (cx, cy), outer radius r, each band `band` wide.
void Rainbow(cairo_t* cr, double cx, double cy, double r, double band, double alpha);
// A soap bubble with a highlight.
void Bubble(cairo_t* cr, double x, double y, double r, Rgb tint = Hex(0xFFFFFF));
// A six-armed snowflake.
void Snowflake(cairo_t* cr, double x, double y, double r, Rgb c, double alpha = 0.9);
// A crescent moon with a soft glow.
void Moon(cairo_t* cr, double x, double y, double r, Rgb c);
// A tower with a cone roof and a flag, its wall from baseY up to baseY - h.
void Tower(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof);
// A heart or a star to hang as decoration.
void HeartDeco(cairo_t* cr, double x, double y, double s, Rgb c);
void StarDeco(cairo_t* cr, double x, double y, double s, Rgb c);
// Floor boards / tiles: a flat floor from y to the bottom with faint lines.
void BoardFloor(cairo_t* cr, double y, Rgb fill, int boards);
void TileFloor(cairo_t* cr, double y, Rgb a, Rgb b);
// A round rug on the floor.
void Rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb fill, Rgb border);
// A wavy water band from y to y + h.
void Waves(cairo_t* cr, double y, double h, Rgb fill, int humps);

// Further from white by `k` (0.8 = the distance to white 1.8 times as large): the places'
// pale paints made a little richer, still pastel, so a place is never washed out.
Rgb Richer(Rgb c, double k);
// A soft shadow where the floor meets the wall (or the ground the hills): a depth cue.
void ContactShadow(cairo_t* cr, double y, Rgb c, double depth = 70);
// Foreground framing in the bottom corners, beside the princess's feet: big bushes with
// flowers in front of the ground, nearer than everything else.
void FrontBushes(cairo_t* cr, Rng& rng, Rgb leaf, std::initializer_list<Rgb> flowers);
// Two ranges of hazy far hills behind a place, their tops near y: the land goes on.
void FarHills(cairo_t* cr, double y, Rgb haze);

// Larger pieces shared by several places.
// A bright day sky down to y1 with a few clouds high up.
void DaySky(cairo_t* cr, Rng& rng, Rgb top, Rgb bottom, double y1 = kGroundY);
// A pale wall down to the floor with a panelled wainscot strip.
void Wall(cairo_t* cr, Rgb top, Rgb bottom, Rgb trim);
// Grass from y to the bottom, paler towards the front so the option rows stay calm.
void Grass(cairo_t* cr, double y, Rgb c);
// n small flowers spread across the canvas around height y.
void FlowerRow(cairo_t* cr, Rng& rng, double y, double spread, int n, std::initializer_list<Rgb> c,
               double r = 12);
// A layer cake of half-width s standing on y, with dripping cream and a cherry.
void Cake(cairo_t* cr, double x, double y, double s, Rgb cream, Rgb sponge);

}  // namespace artgen::bg

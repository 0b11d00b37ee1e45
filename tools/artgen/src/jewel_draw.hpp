#pragma once
// Drawing kit of the jewellery family: gold and silver metalwork in the house style (flat
// fill, one shadow tone, the dark outline, small white highlights), the mounts the gems sit in,
// pearls, chains, and the faceted gems.
#include <cairo.h>

#include <vector>

#include "draw.hpp"
#include "jewel_settings.hpp"
#include "palette.hpp"

namespace artgen::jewel {

struct Metal {
  Rgb fill, shadow, engrave, seat;  // base, shadow tone, engraved lines, inside of a mount
};
inline constexpr Metal kGold = {Hex(0xF7C948), Hex(0xDDAA2E), Hex(0xC58E22), Hex(0xB7822A)};
inline constexpr Metal kSilver = {Hex(0xE3E7F0), Hex(0xC3CADA), Hex(0x9DA6BD), Hex(0x8E98AF)};

// Jewel coordinates (units, y up, origin at the image centre, optionally turned by `angle`
// degrees counter-clockwise about `origin`) to image pixels.
struct Frame {
  double cx = 0, cy = 0;  // image pixel of the jewel origin
  double ox = 0, oy = 0;  // origin of this frame in jewel coordinates
  double angle = 0;       // degrees, counter-clockwise
  Pt operator()(double x, double y) const;
  Frame Turned(double originX, double originY, double degrees) const;
};
Frame ImageFrame(int width, int height);

// Fills and outlines a metal piece; for paths of overlapping pieces use `union` (the outline
// goes round the outside only).
void MetalShape(cairo_t* cr, const PathFn& path, const Metal& m, bool overlapping = false);
// An engraved line inside metal (the darker tone).
void Engrave(cairo_t* cr, const PathFn& path, const Metal& m, double width = 2.5);
// A mount for a gem of setting size s at image pixel p: a bezel with four claws and a dark
// seat, so an empty mount reads as a socket. Its seat covers at least the gem's half width.
void Mount(cairo_t* cr, Pt p, double s, const Metal& m);
// A pearl of radius r.
void Pearl(cairo_t* cr, Pt p, double r);
// A chain along the smooth curve through `pts` (image pixels): metal links, or pearls when
// `pearls` is set, `size` the link length.
void Chain(cairo_t* cr, const std::vector<Pt>& pts, const Metal& m, double size, bool pearls);
// A tapered spike path for crowns: from base point a up to tip t and down to base point b,
// its sides curved inwards by `bow` (0..1).
void Spike(cairo_t* cr, Pt a, Pt t, Pt b, double bow);
// A small heart, star or fleur ornament in metal (no mount).
void Ornament(cairo_t* cr, Pt p, double size, int kind, const Metal& m);
// A crescent: the part of circle (c1, r1) outside circle (c2, r2), as a closed path (image
// pixels). The circles must cross.
void Crescent(cairo_t* cr, Pt c1, double r1, Pt c2, double r2);
// A leaf in metal with an engraved vein: from its stem at p, `length` long along `angle`
// (radians, canvas: 0 = right, positive = clockwise).
void Leaf(cairo_t* cr, Pt p, double length, double width, double angle, const Metal& m);
// The soft shine of polished metal: a white stroke along part of a path.
void Shine(cairo_t* cr, const PathFn& path, double width = 4, double alpha = 0.75);

// ---- Gems ----
enum class Cut { kRound, kHeart, kOval, kPear, kSquare, kStar, kMarquise, kDrop };
inline constexpr int kCuts = 8;
struct GemColour {
  const char* name;
  Rgb colour;
};
inline constexpr std::array<GemColour, 9> kGemColours = {{
    {"ruby", Hex(0xE84A6F)},
    {"pink", Hex(0xF58DB8)},
    {"topaz", Hex(0xF7A24B)},
    {"citrine", Hex(0xF5D54E)},
    {"emerald", Hex(0x4CC27E)},
    {"aqua", Hex(0x5FD3D6)},
    {"sapphire", Hex(0x4E86E8)},
    {"amethyst", Hex(0xA070E8)},
    {"diamond", Hex(0xDCEAFA)},
}};
const char* CutName(Cut cut);
// Pixel size of a gem image of that cut (the scenes keep its aspect when they place it).
void GemSize(Cut cut, int& width, int& height);
// Draws the gem filling a box of w x h centred on (cx, cy).
void Gem(cairo_t* cr, Cut cut, Rgb colour, double cx, double cy, double w, double h);

}  // namespace artgen::jewel

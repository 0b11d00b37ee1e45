#pragma once
// Hair drawing: a hairdo layer is a list of pieces (painted back to front) plus accessories.
// A layer is drawn either whole (previews) or split in two images: a grey fill that the hair
// colour multiplies, and an untinted image with the outlines, gloss and accessories, so one
// drawing serves every hair colour.
#include <functional>
#include <vector>

#include "draw.hpp"

namespace artgen::hair {

struct Piece {
  PathFn path;
  std::vector<std::vector<Pt>> strands;  // inner lines (a darker shade of the fill)
  std::vector<std::vector<Pt>> gloss;    // white highlight strokes
  double shadowDx = 9, shadowDy = 9;
};

struct Layer {
  std::vector<Piece> pieces;
  std::vector<std::function<void(cairo_t*)>> extras;  // accessories, in their own colours
  bool empty() const { return pieces.empty() && extras.empty(); }
};

// Fill and shadow tones and strands, with `base` as the hair colour (white for the tinted
// atlas image).
void Fill(cairo_t* cr, const Layer& layer, Rgb base);
// The untinted image: outlines (hidden where a later piece covers an earlier one), gloss and
// accessories. Uses the CLEAR operator, so it must draw onto its own transparent target.
void Lines(cairo_t* cr, const Layer& layer, bool outlines = true, bool gloss = true,
           bool extras = true);
// Everything painted in order onto any target (previews and option images).
void Whole(cairo_t* cr, const Layer& layer, Rgb base);

// The shape helpers below all build paths in canvas coordinates around the head.
inline constexpr double kCX = 376;
inline constexpr double kDomeY = 316, kDomeRX = 150, kDomeRY = 136;  // crown at y = 180

// A smooth lock: a band from `top` to `bottom` with widths at both ends, waving sideways by
// `wave` (0 = straight) with `waves` half periods; `tipRound` rounds the bottom end.
PathFn Lock(Pt top, Pt bottom, double topWidth, double bottomWidth, double wave = 0,
            double waves = 2, double phase = 0, double bulge = 0);
// Strands for a lock: `n` lines along it.
std::vector<std::vector<Pt>> LockStrands(Pt top, Pt bottom, double width, int n, double wave = 0,
                                         double waves = 2, double phase = 0);
// Centre line points of a lock (for gloss strokes).
std::vector<Pt> LockLine(Pt top, Pt bottom, double wave, double waves, double phase,
                         double offset = 0, double from = 0, double to = 1);

}  // namespace artgen::hair

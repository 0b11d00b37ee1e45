#pragma once
// The twenty-five pairs of wings (wing numbers 1 .. 25; 0 is "no wings"). A wing is drawn for
// the princess's right side in canvas coordinates, rooted at the "wingR" bone behind her
// shoulder blade, and mirrored for the left.
#include "dress_common.hpp"

namespace artgen::wear {

inline constexpr int kWings = 25;

// The right wing of pair n (1 .. kWings), in canvas coordinates, outlined `line` wide.
void WingRight(cairo_t* cr, int n, double line = pal::kLine);
const char* WingLabel(int n);

}  // namespace artgen::wear

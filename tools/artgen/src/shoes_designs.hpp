#pragma once
// The thirty pairs of shoes. A shoe is drawn in canvas coordinates over the bare foot of the
// setup pose (the body's foot: an ellipse round (376 -+ 41, 984), the ankle above it) and rides
// on the foot bone, so it follows the shin in every pose.
#include "dress_common.hpp"

namespace artgen::wear {

inline constexpr int kShoes = 30;

enum class ShoeSide { kR, kL };  // the princess's right foot (screen left) and left

// One shoe of pair n, drawn in canvas coordinates.
void Shoe(cairo_t* cr, int n, ShoeSide side);
const char* ShoeLabel(int n);

}  // namespace artgen::wear

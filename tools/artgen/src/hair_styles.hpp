#pragma once
// The 36 hair styles, each in three layers: U (front, over the face), D (middle, over the body
// and dress, under the face) and B (back, behind everything); and the single skeleton's hairdo.
#include "hair_shapes.hpp"

namespace artgen::hair {

inline constexpr int kStyles = 36;

struct Style {
  Layer front;   // "U"
  Layer middle;  // "D"
  Layer back;    // "B"
};

Style MakeStyle(int style);
// Style buttons shown turned by -90 degrees in the hair scene: their images are stored turned
// the other way so that they read upright there.
bool TurnedButton(int style);

// The race/face and make-up scenes' hairdo: one image (fill and outlines, tinted by the race
// table) and its untinted gloss.
Layer SingleHair();

}  // namespace artgen::hair

#pragma once
// Bags and gloves, drawn in canvas coordinates around the setup pose.
//
// A bag hangs at the princess's left hip on a strap across her body: the strap's upper half (the
// "bag belt") rides on the chest, the lower half and the bag itself on the hips, so in every
// pose the bag hangs upright and the strap stays on her shoulder. Gloves cover the hands (the
// resting mitten and thumb of the hand skeleton) and, when long, the forearms.
#include "dress_common.hpp"

namespace artgen::wear {

inline constexpr int kBags = 25;    // bag numbers 1 .. 25
inline constexpr int kGloves = 25;  // glove numbers 1 .. 25

void BagBody(cairo_t* cr, int n);     // the bag and the lower strap (hip bone)
void BagStrap(cairo_t* cr, int n);    // the upper strap (chest bone)
void BagPicture(cairo_t* cr, int n);  // the bag with a short piece of strap (option cards)
const char* BagLabel(int n);

enum class HandSide { kR, kL };
bool GloveHasArm(int n);
void GloveArm(cairo_t* cr, int n, HandSide side);   // forearm bone
void GloveHand(cairo_t* cr, int n, HandSide side);  // hand bone
const char* GloveLabel(int n);

}  // namespace artgen::wear

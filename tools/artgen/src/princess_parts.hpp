#pragma once
// The princess's parts, drawn in canvas coordinates around the rig's setup pose (rig.hpp).
// Skin parts are drawn near white (the skin-tone tints multiply them). Every function draws onto
// the given context and nothing else, so a part can go into an atlas, an option image or a
// preview alike.
#include <string>

#include "draw.hpp"

namespace artgen::princess {

enum class Side { kR, kL };  // the princess's own right (screen left) and left

// Landmarks of the head (canvas units).
inline constexpr double kCX = 376;
inline constexpr double kEyeY = 335, kEyeDX = 56;  // eye centres at kCX -+ kEyeDX
inline constexpr double kBrowY = 288;
inline constexpr double kNoseY = 380;
inline constexpr double kMouthY = 405;
inline constexpr double kCheekY = 376, kCheekDX = 80;
inline constexpr double kChinY = 446, kCrownY = 180;
// The fixed box of every face image, so all face atlases' regions "face" have one size.
inline constexpr int kFaceX = 236, kFaceY = 196, kFaceW = 280, kFaceH = 268;

inline double EyeX(Side s) {
  return s == Side::kR ? kCX - kEyeDX : kCX + kEyeDX;
}
inline double Mirror(Side s) {
  return s == Side::kR ? 1.0 : -1.0;
}  // +1: outer corner at -x

// --- body (skin parts) ---
void Torso(cairo_t* cr);  // neck, shoulders, chest, waist: slot "body"
void Hips(cairo_t* cr);   // pelvis: slot "body2"
void UpperArm(cairo_t* cr, Side s);
void ForeArm(cairo_t* cr, Side s);
void Thigh(cairo_t* cr, Side s);
void Shin(cairo_t* cr, Side s);  // shin and bare foot
void Underwear(cairo_t* cr);     // the plain slip under every dress (not tinted)
// The little day dress of the first two scenes (single skeleton; not tinted).
void DayDress(cairo_t* cr);
// Hands: 0 the resting mitten, 1 its thumb, 3 a pointing hand, 4 a fist (slot 2 holds the
// front forearm).
void Hand(cairo_t* cr, Side s, int variant);
// The whole body in the setup pose (the single skeleton's "body" slot).
void WholeBody(cairo_t* cr);

// --- head ---
// 0..5 face shapes and, with `details`, the expression each carries on its skin.
void Face(cairo_t* cr, int face, bool details = true);
constexpr int kFaces = 6;
void Ear(cairo_t* cr, Side s);
void Nose(cairo_t* cr);
void EyeWhite(cairo_t* cr, Side s);
void EyeLine(cairo_t* cr, Side s);   // lower lid line (tinted)
void LashBase(cairo_t* cr, Side s);  // the upper lid line (tinted)

// --- make-up, by option number ---
constexpr int kLenses = 23, kBrows = 23, kLashes = 23, kLips = 38, kEyeBlush = 24, kPink = 24,
              kMasks = 21;
void Lens(cairo_t* cr, Side s, int i);
void Brow(cairo_t* cr, Side s, int i);
void LashUp(cairo_t* cr, Side s, int i);
void LashDown(cairo_t* cr, Side s, int i);
void LipUp(cairo_t* cr, int i);
void LipDown(cairo_t* cr, int i);
void EyeBlush(cairo_t* cr, Side s, int i);
void Pink(cairo_t* cr, int i);      // cheek blush of both cheeks
void Mask(cairo_t* cr, int i);      // masquerade masks (option images only)
void Headband(cairo_t* cr, int i);  // 0 pink, 1 lilac, 2 gold
Rgb LensColour(int i);

// The default hairdo of the single skeleton: fill drawn light golden (slot "hair", tinted by
// the race table) and its gloss (untinted).
void SingleHair(cairo_t* cr);
void SingleHairShine(cairo_t* cr);

// A whole head with chosen make-up (option numbers; -1 = none).
struct Features {
  int lens = 0, brow = 0, lash = 0, lip = 0, eyeBlush = -1, pink = 0, mask = -1;
  bool faceDetails = true;  // off on the make-up cards, so only the option shows
};
void Head(cairo_t* cr, int face, const Features& f);
// The head with the make-up the princess starts with (face buttons, previews).
void HeadPreview(cairo_t* cr, int face);

}  // namespace artgen::princess

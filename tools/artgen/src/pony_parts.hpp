#pragma once
// The pony's pieces, drawn in canvas coordinates around the setup pose (pony_rig.hpp): its
// body, head, eyes, ears and legs, and the options of the five categories. Every option is
// drawn whole at its place on the pony; the family crops and packs them.
#include <cairo.h>

#include <array>
#include <vector>

#include "draw.hpp"
#include "palette.hpp"

namespace artgen::pony {

inline constexpr int kHairs = 22, kWings = 30, kHorns = 33, kBoots = 24, kTails = 24;

inline constexpr Rgb kCoat = Hex(0xF8F1FF);
inline constexpr Rgb kCoatShadow = Hex(0xE6D8F4);
inline constexpr Rgb kMuzzle = Hex(0xFDE9F2);
inline constexpr Rgb kHoof = Hex(0xD9C6EA);
inline constexpr Rgb kInnerEar = Hex(0xF7C3D8);
inline constexpr Rgb kIris = Hex(0x9A68DE);

// The head and everything on it (hair, horn) are drawn about a head centred at (490, 540)
// and then moved down by this much onto the neck.
inline constexpr double kHeadDrop = 26;

// The coat look: near white with a lilac shadow tone.
Look CoatLook(double darker = 0);

struct Leg {
  const char* bone;
  const char* hoofBone;
  double x, top, bottom, width;
  bool far;  // the far legs sit a little higher and a shade darker, behind the body
};
// Back near, back far, front near, front far.
const std::array<Leg, 4>& Legs();

void DrawBody(cairo_t* cr);            // barrel and neck, one piece on the body bone
void DrawHead(cairo_t* cr);            // head with muzzle, cheeks and smile
void DrawEye(cairo_t* cr, bool left);  // one eye, on its own bone for the blink
void DrawEar(cairo_t* cr, bool left);  // behind the head
void DrawLeg(cairo_t* cr, int leg);    // a leg with its bare hoof

// A lock of hair (mane, tail): a band along the smooth spine whose width runs from w0 at the
// root to w1 near the tip (0 = pointed), filled in `fill`, with a strand line and a shine.
void Lock(cairo_t* cr, const std::vector<Pt>& spine, double w0, double w1, Rgb fill,
          bool shine = true);

void DrawHairBack(cairo_t* cr, int n);   // hair_down: the mane behind head and neck
void DrawHairFront(cairo_t* cr, int n);  // hair_up: forelock and the near side of the mane
void DrawTail(cairo_t* cr, int n);
void DrawWing(cairo_t* cr, int n, bool near);
void DrawHorn(cairo_t* cr, int n);
void DrawBoot(cairo_t* cr, int n, int leg);

// Small decorations shared by the options.
void Bow(cairo_t* cr, double x, double y, double size, Rgb c, double angle = 0);
void LittleFlower(cairo_t* cr, double x, double y, double r, Rgb petal);
void LittleStar(cairo_t* cr, double x, double y, double r, Rgb c);
void LittleHeart(cairo_t* cr, double x, double y, double size, Rgb c);

}  // namespace artgen::pony

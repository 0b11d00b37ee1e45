#pragma once
// The choice wheels, drawn on a 480 x 480 canvas with the disc centred; see ui_wheels.cpp for
// which sector sits where.
#include <cairo.h>

namespace artgen::ui {

void DrawRaceWheel(cairo_t* cr);
// `icons` false leaves the sectors plain, for scenes that put the icons on as children.
void DrawMakeupWheel(cairo_t* cr, bool icons);
void DrawHairWheel(cairo_t* cr);
// The pin over the wheel, 90 x 112 units, its tip pointing down at the bottom centre.
void DrawPointer(cairo_t* cr, double cx, double top);
// Icon of make-up category 0..6 (0 blush, 1 lenses, 2 eyebrows, 3 eyelashes, 4 mask, 5 lips,
// 6 eye blush), about `size` across, centred on the origin.
void DrawMakeupIcon(cairo_t* cr, int category, double size);

}  // namespace artgen::ui

#pragma once
// Title art shared with other families (the door shows the crown emblem, the splash the logo).
#include <cairo.h>

#include "ui_draw.hpp"

namespace artgen::ui {

// The logo, 640 x 440 units at `scale` 1, its top centre at (cx, top).
void DrawLogo(cairo_t* cr, double cx, double top, double scale);
// The full-canvas splash (752 x 1336): pastel sky, castle, hills and the logo.
void DrawSplash(Canvas& c);

}  // namespace artgen::ui

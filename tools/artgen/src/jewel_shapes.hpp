#pragma once
// The ten shapes of each jewel kind, "Sprites/Diamond/Crown/" + n, "Sprites/Diamond/Necklace/"
// + n and "Sprites/Diamond/Earing/" + n, each with a mount at every gem setting of its shape.
#include <cairo.h>

#include "jewel_settings.hpp"

namespace artgen::jewel {

// Image size of a kind's shapes, in pixels.
void ShapeSize(Kind kind, int& width, int& height);
// Draws shape n of the kind onto an image of ShapeSize (origin top-left, y down).
void DrawShape(cairo_t* cr, Kind kind, int n);
// True when shape n of the kind is gold (the others are silver).
bool IsGold(Kind kind, int n);

}  // namespace artgen::jewel

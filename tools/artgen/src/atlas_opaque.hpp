#pragma once
// The opaque middle of a packed picture: a rectangle the game may draw without blending,
// and the shape of the rest, drawn blended as before.
#include <cairo.h>

#include "atlas.hpp"

namespace artgen {

struct OpaqueInterior {
  // In pixels of the stored image (relative to the ink box, y down). Every pixel a linearly
  // filtered sample inside it can reach has full alpha. Empty when not worth a split.
  int x = 0, y = 0, width = 0, height = 0;
  // The rest of the ink, as a shape relative to the same box: it reaches one pixel into the
  // rectangle, so the two overlap (where both draw the same opaque colour) and never leave a
  // gap between them.
  InkShape rest;
  bool empty() const { return width == 0 || height == 0; }
};

// `cut` is the image's ink shape (ShapeOfInk).
OpaqueInterior OpaqueInteriorOf(cairo_surface_t* image, const InkShape& cut);
// Writes the region's "opaque" key when there is one.
void AddOpaque(Json& region, const OpaqueInterior& inside);

}  // namespace artgen

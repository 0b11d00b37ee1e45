#pragma once
// The 31 places behind the princess and the pony, "NewImage/BgChoose/bg0" .. "bg30".
#include <cairo.h>

#include <vector>

#include "draw.hpp"

namespace artgen::bg {

struct Scene {
  const char* name;                     // caption on the contact sheet
  void (*draw)(cairo_t* cr, Rng& rng);  // paints the whole 752 x 1336 canvas
};

// Every place in background-number order (index = the number in the resource path).
const std::vector<Scene>& Scenes();

// The two halves of the list, one per source file.
std::vector<Scene> IndoorAndGardenScenes();  // bg0 .. bg15
std::vector<Scene> FarAwayScenes();          // bg16 .. bg30

}  // namespace artgen::bg

#pragma once
// Where the things a player can touch lie on the screen: every visible object that takes a
// pointer (buttons, wheels, scroll rows) with the part of it that shows, and the drawn bounds
// of every figure (the skeletons under one stand). For checks over many screen shapes and for
// tools; JSON for the command line's --layout option.
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

class Engine;
class GameObject;

struct LaidOut {
  std::string name;  // the object's name
  std::string path;  // names from its root, "/"-separated
  Rect rect;         // canvas units, origin top-left, y down; what masks let show
  const GameObject* object = nullptr;
};

struct ScreenLayout {
  std::string scene;
  int windowWidth = 0, windowHeight = 0;  // pixels
  Rect viewport;                          // where the canvas is drawn, in window pixels
  float canvasWidth = 0, canvasHeight = 0;
  float scale = 1;  // pixels per canvas unit
  std::vector<LaidOut> touchables;
  // One entry a stand: the union of the skeletons drawn under it, named after the stand.
  std::vector<LaidOut> figures;
};

// Of the running engine's current world, as its last frame drew it.
ScreenLayout CollectLayout(Engine& engine);

// `extra` is added as more members of the outer object (already JSON, e.g. "\"banner\":...").
// Rects are written in window pixels, [x, y, w, h] with y down, and in canvas units.
std::string LayoutJson(const ScreenLayout& layout, long frame, const std::string& extra = "");

// Whether `a` lies inside `b` (with `slack` units to spare), and whether they overlap by more
// than `slack` on both axes.
bool RectInside(const Rect& a, const Rect& b, float slack = 0.5f);
bool RectsOverlap(const Rect& a, const Rect& b, float slack = 0.5f);

}  // namespace engine

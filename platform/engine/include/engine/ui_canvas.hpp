#pragma once
// The root of an interface tree. Its rect is the screen: canvasWidth x canvasHeight units with the
// lower-left corner at the origin, so a canvas point is a screen point / Engine::canvasScale().
// Before the tree is drawn (and at the start of the event system's dispatch) the canvas
// resets that rect, puts its objects on the interface layer and runs the layout of
// everything below it, so positions are right in the very frame children are added.
#include "engine/object.hpp"
#include "engine/render.hpp"

namespace engine {

class World;

// A component on a root canvas's object that places parts of the canvas from its size; the
// canvas calls it on every refresh, before the layout pass.
class CanvasFit {
 public:
  virtual ~CanvasFit() = default;
  virtual void Fit(Vec2 canvasSize) = 0;
};

class Canvas : public Behaviour<Canvas>, public PreDraw, public SortedRoot {
 public:
  // Canvases draw by this order, lower first; the pointer tries higher ones first. Equal
  // orders keep the order of the roots.
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Rect, layer and layout now. A canvas on a non-root object only lays out.
  void Refresh();
  void BeforeDraw() override { Refresh(); }

  // Refreshes every canvas of the world and lays out the other roots' layout groups too.
  static void ForceUpdateCanvases(World& world);
  // Of the current world; nothing without one.
  static void ForceUpdateCanvases();

  // The running engine's canvas size (752 x 1336 without an engine) and screen-to-canvas
  // mapping.
  static float CanvasWidth();
  static float CanvasHeight();
  static Vec2 ScreenToCanvas(Vec2 screen);
  static Vec2 CanvasToScreen(Vec2 canvas);

 protected:
  void Awake() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine

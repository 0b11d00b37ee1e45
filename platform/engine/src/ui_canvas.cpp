/*
 * Fits root canvases to the engine's canvas size, puts their objects on the interface layer and
 * rebuilds their layout. ForceUpdateCanvases walks the active roots and calls Refresh where an
 * enabled Canvas sits; other roots only get their layout rebuilt. The size and conversion helpers
 * ask the running Engine, and without one fall back to the fixed size and to unchanged
 * coordinates.
 */
#include "engine/ui_canvas.hpp"

#include "engine/engine.hpp"
#include "engine/ui_layout.hpp"
#include "engine/world.hpp"

namespace engine {
namespace {
// Objects left on the default layer join the interface layer; others keep theirs.
void AssignLayer(GameObject& o) {
  if (o.layer() == 0) o.SetLayer(GameObject::kUiLayer);
  // An inactive child is skipped with everything below it; a later Refresh takes it in once it is
  // active.
  for (size_t i = 0; i < o.childCount(); ++i)
    if (o.child(i)->activeInHierarchy()) AssignLayer(*o.child(i));
}
}  // namespace

float Canvas::CanvasWidth() {
  Engine* e = Engine::Get();
  return e ? e->canvasWidth() : static_cast<float>(kCanvasWidth);
}

float Canvas::CanvasHeight() {
  Engine* e = Engine::Get();
  return e ? e->canvasHeight() : static_cast<float>(kCanvasHeight);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) {
  Engine* e = Engine::Get();
  return e ? e->ScreenToCanvas(screen) : screen;
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) {
  Engine* e = Engine::Get();
  return e ? e->CanvasToScreen(canvas) : canvas;
}

void Canvas::Awake() {
  AssignLayer(gameObject());
}

void Canvas::Refresh() {
  GameObject& o = gameObject();
  if (!o.parent()) {
    Transform& t = o.transform();
    if (!t.isRect()) t.MakeRect();
    float w = CanvasWidth();
    float h = CanvasHeight();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({w, h});
    // With the pivot in the middle, half the size puts the low corner at the origin: 800 x 600
    // goes to (400, 300).
    t.SetAnchoredPosition({w * 0.5f, h * 0.5f});
    t.SetLocalScale({1, 1, 1});
    for (CanvasFit* f : o.GetComponents<CanvasFit>()) f->Fit({w, h});
  }
  AssignLayer(o);
  RebuildLayout(o);
}

void Canvas::ForceUpdateCanvases(World& world) {
  for (GameObject* r : world.Roots()) {
    if (!r->activeInHierarchy() || r->destroyPending()) continue;
    Canvas* c = r->GetComponent<Canvas>();
    if (c && c->enabled())
      c->Refresh();
    else
      RebuildLayout(*r);
  }
}

void Canvas::ForceUpdateCanvases() {
  if (World* w = World::Current()) ForceUpdateCanvases(*w);
}

}  // namespace engine

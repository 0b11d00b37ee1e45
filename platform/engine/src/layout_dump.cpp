/*
 * Walks the world's objects and gathers two lists of screen rectangles: what can take the pointer,
 * and what skeletons draw, merged per figure. CollectLayout measures in world space with y up,
 * cuts each rect by the masks above it, drops what is left empty and flips the rest to canvas
 * units with y down. LayoutJson then turns that result into text, adding window pixels from the
 * viewport and scale stored with it. Collected items keep a plain pointer to their object, so
 * those pointers are good only while the object lives.
 */
#include "engine/layout_dump.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/engine.hpp"
#include "engine/skeleton_player.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_events.hpp"
#include "engine/ui_graphic.hpp"
#include "engine/ui_mask.hpp"
#include "engine/world.hpp"

namespace engine {
namespace {

// Needs at least one point, as p[0] is read before the loop.
Rect Bounds(const Vec2* p, size_t n) {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that don't meet give a zero size, not a negative one: x spans 0..10 and 20..30 give x0 =
// 20, x1 = 10 and so w = 0. Callers test the size, as the position then means nothing.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// An empty rect still stretches the result to its position, so empty ones must be dropped before
// they get here.
Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// World rect (y up) clipped by every mask above `o` (its own included).
Rect Clipped(const GameObject& o, Rect r) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (const Mask* m = p->GetComponent<Mask>(); m && m->enabled()) r = Intersect(r, m->ClipRect());
  return r;
}

// The graphic and the handler must sit on the same object; a handler on a parent does not count.
bool TakesPointer(const GameObject& o) {
  const Graphic* g = o.GetComponent<Graphic>();
  if (!g || !g->enabled() || !g->raycastTarget) return false;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    Component* k = c.get();
    if (auto* s = dynamic_cast<SelectiveHandler*>(k)) {
      for (EventKind e : {EventKind::PointerDown, EventKind::PointerClick, EventKind::BeginDrag,
                          EventKind::Drag, EventKind::Scroll})
        if (s->WantsEvent(e)) return true;
      // The component's own answer is final: the casts below would accept it for merely having a
      // handler interface, even when it wants none of these events.
      continue;
    }
    if (dynamic_cast<PointerDownHandler*>(k) || dynamic_cast<PointerClickHandler*>(k) ||
        dynamic_cast<DragHandler*>(k) || dynamic_cast<ScrollHandler*>(k))
      return true;
  }
  return false;
}

// Siblings with the same name get the same path, so a path is not a unique key.
std::string PathOf(const GameObject& o) {
  std::string path = o.name();
  for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// The figure a skeleton belongs to: the object that holds its layers (the stand), or the
// outermost skeleton itself when it stands alone on a canvas or a clipped panel.
const GameObject* StandOf(const GameObject& o) {
  const GameObject* top = &o;
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->GetComponent<SkeletonPlayer>()) top = p;
  const GameObject* up = top->parent();
  if (!up || up->GetComponent<Canvas>() || up->GetComponent<Mask>()) return top;
  return up;
}

std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

std::string RectJson(const Rect& r) {
  return "[" + Num(r.x) + "," + Num(r.y) + "," + Num(r.w) + "," + Num(r.h) + "]";
}

}  // namespace

ScreenLayout CollectLayout(Engine& engine) {
  ScreenLayout out;
  World& world = engine.world();
  out.scene = world.activeSceneName();
  SDL_Renderer* r = engine.renderer();
  if (r) SDL_GetRendererOutputSize(r, &out.windowWidth, &out.windowHeight);
  out.canvasWidth = engine.canvasWidth();
  out.canvasHeight = engine.canvasHeight();
  out.scale = engine.canvasScale();
  // The screen is centred in the window: a 1600 wide screen in a 1920 wide window starts at x =
  // 160.
  out.viewport = {
      (static_cast<float>(out.windowWidth) - static_cast<float>(engine.screenWidth())) / 2,
      (static_cast<float>(out.windowHeight) - static_cast<float>(engine.screenHeight())) / 2,
      static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
  const float h = out.canvasHeight;
  // The top edge becomes the origin: with h = 1080, a rect at y = 100 and 50 high lands at 930.
  auto toCanvas = [h](Rect b) { return Rect{b.x, h - b.y - b.h, b.w, b.h}; };
  // Holds positions in out.figures, not pointers, because push_back may move the elements.
  std::map<const GameObject*, size_t> figureOf;
  world.ForEachObject(
      [&](GameObject& o) {
        if (!o.activeInHierarchy() || o.destroyPending()) return;
        if (o.transform().isRect() && TakesPointer(o)) {
          Vec2 c[4];
          o.transform().GetWorldCorners(c);
          Rect shown = Clipped(o, Bounds(c, 4));
          if (shown.w > 0 && shown.h > 0)
            out.touchables.push_back({o.name(), PathOf(o), toCanvas(shown), &o});
        }
        if (auto* sk = o.GetComponent<SkeletonPlayer>(); sk && sk->enabled()) {
          Rect local;
          // Leaves only this object's visit; its touchable entry, if any, is already stored.
          if (!sk->DrawnBounds(local)) return;
          const Affine m = o.transform().LocalToWorld();
          // All four corners are needed, since under rotation or a negative scale any of them can
          // be the outermost.
          const Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.x, local.y + local.h}),
                             m.Apply({local.x + local.w, local.y + local.h}),
                             m.Apply({local.x + local.w, local.y})};
          Rect shown = Clipped(o, Bounds(c, 4));
          if (shown.w <= 0 || shown.h <= 0) return;
          const GameObject* stand = StandOf(o);
          // The size before the push is the index the new figure will get; a known stand keeps its
          // old index and its rect grows.
          auto [it, fresh] = figureOf.try_emplace(stand, out.figures.size());
          if (fresh)
            out.figures.push_back({stand->name(), PathOf(*stand), toCanvas(shown), stand});
          else
            out.figures[it->second].rect = Union(out.figures[it->second].rect, toCanvas(shown));
        }
      },
      false);
  return out;
}

// In each item "rect" is in window pixels and "canvas" in canvas units.
std::string LayoutJson(const ScreenLayout& l, long frame, const std::string& extra) {
  auto pixels = [&l](const Rect& c) {
    return Rect{l.viewport.x + c.x * l.scale, l.viewport.y + c.y * l.scale, c.w * l.scale,
                c.h * l.scale};
  };
  auto list = [&](const std::vector<LaidOut>& items) {
    std::string s = "[";
    for (size_t i = 0; i < items.size(); ++i) {
      const LaidOut& t = items[i];
      s += std::string(i ? ",\n    " : "\n    ") + "{\"name\":\"" + Escaped(t.name) +
           "\",\"path\":\"" + Escaped(t.path) + "\",\"rect\":" + RectJson(pixels(t.rect)) +
           ",\"canvas\":" + RectJson(t.rect) + "}";
    }
    return s + (items.empty() ? "]" : "\n  ]");
  };
  std::string s = "{\n  \"frame\":" + std::to_string(frame) + ",\n  \"scene\":\"" +
                  Escaped(l.scene) + "\",\n  \"window\":[" + std::to_string(l.windowWidth) + "," +
                  std::to_string(l.windowHeight) + "],\n  \"viewport\":" + RectJson(l.viewport) +
                  ",\n  \"canvas\":[" + Num(l.canvasWidth) + "," + Num(l.canvasHeight) +
                  "],\n  \"scale\":" + std::to_string(l.scale) + ",\n";
  // Goes in unescaped, so it must be complete JSON members without a trailing comma.
  if (!extra.empty()) s += "  " + extra + ",\n";
  s += "  \"touchables\":" + list(l.touchables) + ",\n  \"figures\":" + list(l.figures) + "\n}\n";
  return s;
}

// A positive slack is tolerance: with 0.5, a may stick out of b by half a unit on each side.
bool RectInside(const Rect& a, const Rect& b, float slack) {
  return a.x >= b.x - slack && a.y >= b.y - slack && a.x + a.w <= b.x + b.w + slack &&
         a.y + a.h <= b.y + b.h + slack;
}

// Here slack makes the test stricter: the shared area must exceed it both ways, so at 0 touching
// edges don't overlap. It must not be negative, or the zero size of disjoint rects would pass.
bool RectsOverlap(const Rect& a, const Rect& b, float slack) {
  const Rect i = Intersect(a, b);
  return i.w > slack && i.h > slack;
}

}  // namespace engine

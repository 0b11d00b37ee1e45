// Script lines that name the object they act on instead of giving a position, so that one
// script works on every screen shape (docs/script-format.md):
//   F click NAME                      down at F, up at F + 1, on NAME's centre
//   F drag NAME X1 Y1 X2 Y2 N         a drag between two points given from NAME's centre
//   F wheel NAME N [S]                the mouse wheel over NAME's centre
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/script.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_scroll.hpp"
#include "engine/world.hpp"

namespace engine {
namespace {

bool IsNumber(const std::string& t) {
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

// Names of objects: letters, digits and "_-./" (a path of names), nothing else.
bool IsName(const std::string& t) {
  if (t.empty() || t.size() > 200) return false;
  for (char c : t)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
          c == '/'))
      return false;
  return true;
}

GameObject* FindNamed(World& w, const std::string& name) {
  const size_t slash = name.find('/');
  if (slash == std::string::npos) return w.Find(name);
  GameObject* root = w.Find(name.substr(0, slash));
  return root ? root->Find(name.substr(slash + 1)) : nullptr;
}

void WorldBox(const Transform& t, Vec2& lo, Vec2& hi) {
  Vec2 c[4];
  t.GetWorldCorners(c);
  lo = hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
}

}  // namespace

void ScrollIntoView(GameObject& o) {
  for (GameObject* p = o.parent(); p; p = p->parent()) {
    ScrollRect* sr = p->GetComponent<ScrollRect>();
    if (!sr || !sr->content) continue;
    Transform* view = sr->viewport ? &sr->viewport->transform() : &p->transform();
    Vec2 vlo, vhi, lo, hi;
    WorldBox(*view, vlo, vhi);
    WorldBox(o.transform(), lo, hi);
    Vec2 move{};
    for (int axis = 0; axis < 2; ++axis) {
      if (axis == 0 ? !sr->horizontal : !sr->vertical) continue;
      const float a0 = axis ? lo.y : lo.x, a1 = axis ? hi.y : hi.x;
      const float v0 = axis ? vlo.y : vlo.x, v1 = axis ? vhi.y : vhi.x;
      const float margin = std::min((a1 - a0) * 0.1f, std::max(0.0f, ((v1 - v0) - (a1 - a0)) / 2));
      float d = 0;
      if (a0 < v0 + margin)
        d = v0 + margin - a0;
      else if (a1 > v1 - margin)
        d = v1 - margin - a1;
      (axis ? move.y : move.x) = d;
    }
    if (move.x == 0 && move.y == 0) continue;
    Transform& ct = sr->content->transform();
    const Affine toParent = ct.parent() ? ct.parent()->WorldToLocal() : Affine{};
    const Vec2 local = toParent.ApplyVector(move);
    const Vec3 pos = ct.localPosition();
    ct.SetLocalPosition({pos.x + local.x, pos.y + local.y, pos.z});
    sr->StopMovement();
    Canvas::ForceUpdateCanvases(o.world());
  }
}

std::string InputScript::ReadNamed(long frame, const std::string& verb, std::istream& rest,
                                   bool& named) {
  named = false;
  if (verb != "click" && verb != "drag" && verb != "wheel") return {};
  const std::streampos at = rest.tellg();
  std::string name;
  if (!(rest >> name) || IsNumber(name)) {
    rest.clear();
    rest.seekg(at);
    return {};
  }
  named = true;
  if (!IsName(name)) return "not an object's name";
  using K = InputEvent::Kind;
  const size_t g = ++gestureCount_;
  if (verb == "click") {
    named_.insert({frame, {K::PointerDown, name, {}, {}, g, true}});
    named_.insert({frame + 1, {K::PointerUp, name, {}, {}, g, false}});
    return {};
  }
  if (verb == "drag") {
    float x1, y1, x2, y2;
    int frames;
    if (!(rest >> x1 >> y1 >> x2 >> y2 >> frames) || frames < 1 || frames > 100000)
      return "drag NAME needs x1 y1 x2 y2 frames (1 or more), from the object's centre";
    named_.insert({frame, {K::PointerDown, name, {x1, y1}, {}, g, true}});
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      named_.insert(
          {frame + i,
           {K::PointerMove, name, {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t}, {}, g, false}});
    }
    named_.insert({frame + frames + 1, {K::PointerUp, name, {x2, y2}, {}, g, false}});
    return {};
  }
  float dy = 0, dx = 0;
  if (!(rest >> dy)) return "wheel NAME needs notches";
  if (!(rest >> dx)) dx = 0;
  if (!(std::fabs(dy) <= kMaxWheel && std::fabs(dx) <= kMaxWheel)) return "wheel turns too far";
  named_.insert({frame, {K::Wheel, name, {}, {dx, dy}, g, true}});
  return {};
}

bool InputScript::Locate(Engine& engine, const NamedStep& step, Vec2& screen) {
  GameObject* o = FindNamed(engine.world(), step.name);
  if (!o || !o->transform().isRect()) {
    static std::set<std::string> told;
    if (told.insert(step.name).second) Log("Script: no object named " + step.name + " to act on");
    return false;
  }
  if (step.first) ScrollIntoView(*o);
  const Affine m = o->transform().LocalToWorld();
  const Rect r = o->transform().localRect();
  const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  const Vec2 world = m.Apply({centre.x + step.offset.x, centre.y - step.offset.y});
  screen = engine.CanvasToScreen(world);
  return true;
}

void InputScript::FeedNamed(Engine& engine, long frame) const {
  auto [begin, end] = named_.equal_range(frame);
  for (auto it = begin; it != end; ++it) {
    const NamedStep& s = it->second;
    Vec2 screen;
    if (s.first) {
      if (!Locate(engine, s, screen)) continue;
      // The rest of the gesture moves from here as the lines say, in the object's units as
      // they were then (a wheel turning under the pointer does not turn the drag).
      Affine m = FindNamed(engine.world(), s.name)->transform().LocalToWorld();
      m.tx = m.ty = 0;
      gestures_[s.gesture] = {screen - engine.CanvasToScreen(m.Apply({s.offset.x, -s.offset.y})),
                              m};
    } else {
      auto g = gestures_.find(s.gesture);
      if (g == gestures_.end()) continue;  // its first step found nothing
      screen = g->second.origin +
               engine.CanvasToScreen(g->second.linear.Apply({s.offset.x, -s.offset.y}));
    }
    InputEvent e{s.kind, screen, 0};
    e.wheel = s.wheel;
    engine.input().Inject(e);
  }
}

}  // namespace engine

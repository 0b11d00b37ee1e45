/*
 * Turns a frame's pointer and wheel events into handler calls on interface objects. Update
 * refreshes the layouts; then each event fills the shared data_, finds the topmost graphic under
 * the pointer, updates the hover chain and goes to the hit object or its nearest ancestor that
 * takes it. Handlers may destroy objects, load a scene or switch this system off, so Alive is
 * asked again between steps. owesUp_ and owesEndDrag_ record the closing calls still due.
 */
#include "engine/ui_event_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_graphic.hpp"
#include "engine/ui_selectable.hpp"
#include "engine/world.hpp"

namespace engine {
namespace {
constexpr double kMultiClickSeconds = 0.3;

// Kept in the order the systems were enabled; the front one is current. The function-local static
// is built on first use, so it doesn't depend on the start-up order of other statics.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Keeps an object's whole tree alive while user code runs: a handler may load a scene
// right away, which frees the old scene's objects at once.
std::shared_ptr<GameObject> KeepTree(GameObject* o) {
  if (!o) return nullptr;
  while (o->parent()) o = o->parent();
  return o->shared_from_this();
}

bool Usable(const Component& c) {
  return c.isActiveAndEnabled() && !c.destroyPending();
}

// Implementing the interface is not enough: a SelectiveHandler may turn down a kind of event,
// which then passes on to an ancestor.
template <class H>
bool Wants(Component& c, EventKind kind) {
  if (!Usable(c) || !dynamic_cast<H*>(&c)) return false;
  if (auto* s = dynamic_cast<SelectiveHandler*>(&c)) return s->WantsEvent(kind);
  return true;
}

template <class H>
bool Handles(const GameObject& o, EventKind kind) {
  if (!o.activeInHierarchy() || o.destroyPending()) return false;
  for (const auto& c : o.components())
    if (Wants<H>(*c, kind)) return true;
  return false;
}

// The hit object or its nearest ancestor that takes the event.
template <class H>
GameObject* FindHandler(GameObject* start, EventKind kind) {
  for (GameObject* o = start; o; o = o->parent())
    if (Handles<H>(*o, kind)) return o;
  return nullptr;
}

// Sends the event to every component of `target` that takes it.
template <class H, class F>
void Execute(GameObject* target, EventKind kind, F&& send) {
  if (!target || !target->activeInHierarchy() || target->destroyPending()) return;
  auto keep = KeepTree(target);
  // The handlers are collected with shared ownership before the first call, so one that adds or
  // removes components can't upset the loop or free a handler still to come.
  std::vector<std::pair<std::shared_ptr<Component>, H*>> list;
  for (const auto& c : target->components())
    if (Wants<H>(*c, kind)) list.emplace_back(c, dynamic_cast<H*>(c.get()));
  for (auto& [c, h] : list)
    if (Usable(*c)) send(*h);  // an earlier handler may have switched this one off
}

// Returns the nearest usable Selectable even when it isn't interactable; ProcessPress then clears
// the selection instead of searching further up.
Selectable* FindSelectable(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Usable(*c)) return s;
  return nullptr;
}

bool InsideRect(const Transform& t, Vec2 p) {
  if (!t.isRect()) return false;
  // The point is taken into local space, where the rect is axis-aligned, so rotated and scaled
  // rects are tested correctly.
  return t.localRect().Contains(t.WorldToLocal().Apply(p));
}

// Every hit-test filter on the object and above it must accept the point.
bool FiltersAccept(GameObject& o, Vec2 screen) {
  for (GameObject* a = &o; a; a = a->parent()) {
    for (size_t i = 0; i < a->components().size(); ++i) {
      // A filter may change the component list while it runs, so the loop goes by index and holds
      // the component for the length of the call.
      std::shared_ptr<Component> c = a->components()[i];
      auto* f = dynamic_cast<HitTestFilter*>(c.get());
      if (!f || !Usable(*c)) continue;
      if (!f->IsRaycastLocationValid(screen) || o.destroyPending()) return false;
    }
  }
  return true;
}

// Last drawn first: children (last to first) before the object's own graphics.
bool HitTree(GameObject& o, Vec2 p, Vec2 screen, RaycastResult& out) {
  if (!o.activeInHierarchy() || o.destroyPending()) return false;
  bool clipped = false;
  for (const auto& c : o.components())
    if (auto* cl = dynamic_cast<Clipper*>(c.get());
        cl && c->enabled() && !c->destroyPending() && !cl->ClipRect().Contains(p))
      clipped = true;
  // Clipping hides only the children; the object's own graphics are still tested below.
  if (!clipped)
    for (size_t i = o.childCount(); i-- > 0;)
      if (i < o.childCount() && HitTree(*o.child(i), p, screen, out)) return true;
  int inside = -1;  // worked out once, when a graphic needs it
  for (size_t i = o.components().size(); i-- > 0;) {
    // Hit tests and filters may have removed components since the last round, so the index is
    // checked against the present size.
    if (i >= o.components().size() || o.destroyPending()) continue;
    std::shared_ptr<Component> c = o.components()[i];
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !Usable(*c) || !g->raycastTarget) continue;
    if (inside < 0) inside = InsideRect(o.transform(), p) ? 1 : 0;
    if (!inside || !g->HitTest(p) || !FiltersAccept(o, screen)) continue;
    out.gameObject = &o;
    out.graphic = g;
    return true;
  }
  return false;
}

Canvas* RootCanvas(GameObject& r) {
  Canvas* c = r.GetComponent<Canvas>();
  return c && Usable(*c) ? c : nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
  // Only the system enabled first handles input; the next one takes over when it is disabled.
  return Systems().empty() ? nullptr : Systems().front();
}

void EventSystem::OnEnable() {
  Systems().push_back(this);
}

void EventSystem::OnDisable() {
  // The owed pointer-up, end-drag and exit calls go out before the system leaves the list.
  CancelPress();
  UpdateHover(nullptr);
  std::erase(Systems(), this);
}

bool EventSystem::Alive() const {
  return isActiveAndEnabled() && !destroyPending() && current() == this;
}

RaycastResult EventSystem::Raycast(Vec2 screenPosition) const {
  RaycastResult out;
  out.screenPosition = screenPosition;
  out.worldPosition = Canvas::ScreenToCanvas(screenPosition);
  // Roots are held by shared pointers, because a filter run during the search may remove one. With
  // sorting orders 0, 0 and 5, the third root is tried first, then the second, then the first.
  std::vector<std::pair<std::shared_ptr<GameObject>, int>> roots;
  for (GameObject* r : gameObject().world().Roots())
    if (Canvas* c = RootCanvas(*r)) roots.emplace_back(r->shared_from_this(), c->sortingOrder());
  // The drawing order (stable by sorting order), tried from the top.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (HitTree(*it->first, out.worldPosition, screenPosition, out)) return out;
  return out;
}

void EventSystem::Update() {
  if (current() != this) return;
  Engine* e = Engine::Get();
  if (!e) return;
  // Copied, so handlers that add input or change the engine's list can't disturb the loop.
  std::vector<InputEvent> events;
  for (const InputEvent& ev : e->input().events())
    if (ev.kind == InputEvent::Kind::PointerDown || ev.kind == InputEvent::Kind::PointerMove ||
        ev.kind == InputEvent::Kind::PointerUp || ev.kind == InputEvent::Kind::Wheel)
      events.push_back(ev);
  if (events.empty()) return;
  // Holds this system's own tree, so `this` stays valid for the Alive check after a handler has
  // unloaded the scene.
  auto keep = KeepTree(&gameObject());
  // Hit tests read the rects, so layouts must be current before the first event is handled.
  Canvas::ForceUpdateCanvases(gameObject().world());
  for (const InputEvent& ev : events) {
    if (!Alive()) return;
    switch (ev.kind) {
      case InputEvent::Kind::PointerDown:
        ProcessPress(ev.position);
        break;
      case InputEvent::Kind::PointerMove:
        ProcessMove(ev.position);
        break;
      case InputEvent::Kind::PointerUp:
        ProcessRelease(ev.position);
        break;
      case InputEvent::Kind::Wheel:
        ProcessWheel(ev.position, ev.wheel);
        break;
      default:
        break;
    }
  }
}

void EventSystem::Fill(Vec2 screen) {
  // Taken before the old position is overwritten: a move from x 100 to 130 gives 30.
  data_.delta = screen - data_.position;
  data_.position = screen;
  data_.canvasPosition = Canvas::ScreenToCanvas(screen);
  data_.canvasDelta = Canvas::ScreenToCanvas(data_.delta);
  data_.used = false;
}

void EventSystem::ProcessPress(Vec2 screen) {
  if (data_.pressed) CancelPress();  // a release we never saw
  if (!Alive()) return;
  Fill(screen);
  RaycastResult hit = Raycast(screen);
  if (!Alive()) return;
  data_.pointerCurrentRaycast = data_.pointerPressRaycast = hit;
  data_.pressPosition = screen;
  data_.pressed = true;
  data_.dragging = false;
  data_.eligibleForClick = true;
  data_.useDragThreshold = true;
  UpdateHover(hit.gameObject.get());
  if (!Alive()) return;

  // Read after UpdateHover, whose handlers may have destroyed the hit object; with null, the
  // searches below find nothing.
  GameObject* over = hit.gameObject.get();
  if (Selectable* s = FindSelectable(over))
    SetSelectedGameObject(s->interactable ? &s->gameObject() : nullptr);
  else
    SetSelectedGameObject(FindHandler<PointerClickHandler>(over, EventKind::PointerClick));

  GameObject* down = FindHandler<PointerDownHandler>(over, EventKind::PointerDown);
  GameObject* click = FindHandler<PointerClickHandler>(over, EventKind::PointerClick);
  // The press goes to the down handler if there is one, but the click target is kept separately,
  // so a child can take the press while its parent takes the click.
  GameObject* press = down ? down : click;
  double now = gameObject().world().time.unscaledTime;
  // Measured from the previous press in unscaled time, so slow motion doesn't matter. Presses on
  // one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap is 0.4.
  if (press && press == lastPress_.get() && now - data_.clickTime < kMultiClickSeconds)
    ++data_.clickCount;
  else
    data_.clickCount = 1;
  data_.clickTime = now;
  lastPress_ = press;
  data_.pointerPress = press;
  data_.rawPointerPress = over;
  data_.pointerClick = click;
  data_.pointerDrag = FindHandler<DragHandler>(over, EventKind::Drag);
  owesUp_ = true;
  // Stored before the handlers run, so a handler switching this system off still gets its
  // pointer-up.
  Ref<GameObject> drag = data_.pointerDrag;
  Execute<PointerDownHandler>(down, EventKind::PointerDown,
                              [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
  if (!Alive()) return;
  Execute<InitializePotentialDragHandler>(
      drag.get(), EventKind::InitializePotentialDrag,
      [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::ProcessMove(Vec2 screen) {
  Fill(screen);
  RaycastResult hit = Raycast(screen);
  if (!Alive()) return;
  data_.pointerCurrentRaycast = hit;
  UpdateHover(hit.gameObject.get());
  if (!Alive() || !data_.pressed) return;
  Ref<GameObject> drag = data_.pointerDrag;
  if (drag && !data_.dragging) {
    // Measured from the press, not the last move, so slow movement adds up. With a threshold of
    // 10, going from (100, 100) to (106, 108) is a distance of 10 and starts the drag.
    Vec2 moved = screen - data_.pressPosition;
    if (!data_.useDragThreshold || moved.Length() >= pixelDragThreshold) {
      data_.dragging = true;
      data_.eligibleForClick = false;  // a dragged press never clicks
      owesEndDrag_ = true;
      Execute<BeginDragHandler>(drag.get(), EventKind::BeginDrag,
                                [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
      if (!Alive()) return;
    }
  }
  if (!data_.dragging || !drag) return;
  if (data_.pointerPress.get() != drag.get() && owesUp_) {
    // The drag takes over: the pressed control is released and won't be clicked.
    Ref<GameObject> press = data_.pointerPress;
    // Cleared before the call: if the handler switches this system off, CancelPress then sends no
    // second pointer-up.
    owesUp_ = false;
    Execute<PointerUpHandler>(press.get(), EventKind::PointerUp,
                              [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    if (!Alive()) return;
  }
  Execute<DragHandler>(drag.get(), EventKind::Drag, [&](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::ProcessRelease(Vec2 screen) {
  Fill(screen);
  RaycastResult hit = Raycast(screen);
  if (!Alive()) return;
  data_.pointerCurrentRaycast = hit;
  if (data_.pressed) {
    data_.pressed = false;
    // Local copies, because a handler that switches this system off runs CancelPress, which clears
    // these fields in data_.
    Ref<GameObject> press = data_.pointerPress, click = data_.pointerClick,
                    drag = data_.pointerDrag;
    if (owesUp_) {
      owesUp_ = false;
      Execute<PointerUpHandler>(press.get(), EventKind::PointerUp,
                                [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    }
    // The release must lead to the same click handler as the press. Pressing on a button's label
    // and releasing on its icon still clicks, since both searches climb to the button.
    if (Alive() && data_.eligibleForClick && click &&
        click.get() ==
            FindHandler<PointerClickHandler>(hit.gameObject.get(), EventKind::PointerClick))
      Execute<PointerClickHandler>(click.get(), EventKind::PointerClick,
                                   [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
    // Sent even if a handler above switched this system off: a drag always ends.
    if (owesEndDrag_) {
      owesEndDrag_ = false;
      Execute<EndDragHandler>(drag.get(), EventKind::EndDrag,
                              [&](EndDragHandler& h) { h.OnEndDrag(data_); });
    }
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress = data_.rawPointerPress = data_.pointerClick = data_.pointerDrag = nullptr;
  }
  if (Alive()) UpdateHover(hit.gameObject.get());
}

void EventSystem::ProcessWheel(Vec2 screen, Vec2 turn) {
  if (!std::isfinite(turn.x) || !std::isfinite(turn.y)) return;  // would poison positions
  Fill(screen);
  RaycastResult hit = Raycast(screen);
  if (!Alive()) return;
  data_.pointerCurrentRaycast = hit;
  UpdateHover(hit.gameObject.get());
  if (!Alive()) return;
  GameObject* target = FindHandler<ScrollHandler>(hit.gameObject.get(), EventKind::Scroll);
  // Set only for this call and reset after it, so later pointer events don't carry an old turn.
  data_.scrollDelta = turn;
  Execute<ScrollHandler>(target, EventKind::Scroll, [&](ScrollHandler& h) { h.OnScroll(data_); });
  data_.scrollDelta = {};
}

// Ends a press without a click. Each flag is cleared before its call, so running this again from
// inside a handler repeats nothing.
void EventSystem::CancelPress() {
  data_.pressed = false;
  if (owesUp_) {
    owesUp_ = false;
    Ref<GameObject> press = data_.pointerPress;
    Execute<PointerUpHandler>(press.get(), EventKind::PointerUp,
                              [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
  }
  if (owesEndDrag_) {
    owesEndDrag_ = false;
    Ref<GameObject> drag = data_.pointerDrag;
    Execute<EndDragHandler>(drag.get(), EventKind::EndDrag,
                            [&](EndDragHandler& h) { h.OnEndDrag(data_); });
  }
  data_.dragging = false;
  data_.eligibleForClick = false;
  data_.pointerPress = data_.rawPointerPress = data_.pointerClick = data_.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(GameObject* over) {
  // Null is not cut short here: if the entered object was destroyed, its ancestors still in
  // hovered_ must get their exit calls.
  if (over && over == data_.pointerEnter.get()) return;
  std::vector<Ref<GameObject>> chain;
  // The chain holds the object and its ancestors. Moving from one button to another in the same
  // panel sends an exit to the first and an enter to the second, and nothing to the panel.
  for (GameObject* o = over; o; o = o->parent()) chain.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<GameObject>& r) { return r.get() == g; });
  };
  std::vector<Ref<GameObject>> old = std::move(hovered_);
  // Stored before any handler runs, so a handler that leads back here finds the new chain and not
  // the old one.
  hovered_ = chain;
  data_.pointerEnter = over;
  for (const auto& h : old)
    if (GameObject* g = h.get(); g && !contains(chain, g))
      Execute<PointerExitHandler>(g, EventKind::PointerExit,
                                  [&](PointerExitHandler& x) { x.OnPointerExit(data_); });
  for (const auto& c : chain)
    if (GameObject* g = c.get(); g && !contains(old, g))
      Execute<PointerEnterHandler>(g, EventKind::PointerEnter,
                                   [&](PointerEnterHandler& x) { x.OnPointerEnter(data_); });
}

}  // namespace engine

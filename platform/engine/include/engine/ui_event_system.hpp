#pragma once
// Turns this frame's pointer events into interface events. Put it on the scene object named
// "EventSystem"; while that object is active, its Update takes every pointer event of the
// frame in order:
//   - the pointer is hit-tested against the raycast-target graphics of every canvas, top-most
//     (last drawn) first; a graphic counts where it is inside its rect, not clipped away by a
//     Clipper above it, passes its own test (alpha threshold) and every HitTestFilter on its
//     object and the objects above accepts the hit; otherwise the one below is tried;
//   - down: the nearest Selectable above the hit (else the nearest click handler) becomes
//     the selected object (null when it isn't interactable or there is none), then
//     pointer-down goes to the nearest down handler and the nearest drag handler is told a
//     drag may follow;
//   - move: enter/exit for the objects the pointer came over or left; past the drag
//     threshold the drag handler gets begin-drag (the pressed control then gets its
//     pointer-up and loses the click) and a drag for every move after;
//   - up: pointer-up to the pressed object, a click if released over the same click handler
//     that took the press and no drag began, then end-drag;
//   - wheel: the pointer goes to the wheel's place (enter/exit as for a move, no drag), and
//     the nearest scroll handler above the hit gets the turn.
// Handlers may destroy objects, switch scenes or switch this system off; dispatch stops
// when the system itself goes, and never touches a destroyed object. Switching the system
// off ends a press in progress (pointer-up, end-drag, no click) and stops all input to the
// interface.
#include <vector>

#include "engine/ui_events.hpp"

namespace engine {

class EventSystem : public Behaviour<EventSystem> {
 public:
  // The system that dispatches (the first enabled one), or null.
  static EventSystem* current();

  // Screen pixels the pointer must move while pressed before a drag begins.
  float pixelDragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }
  // Whether the pointer was over a graphic at its last event.
  bool IsPointerOverGameObject() const { return data_.pointerCurrentRaycast.hit(); }
  const PointerEventData& pointerData() const { return data_; }

  // The top-most graphic under a screen point (see above); asks the hit-test filters.
  RaycastResult Raycast(Vec2 screenPosition) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Alive() const;
  void Fill(Vec2 screen);
  void ProcessPress(Vec2 screen);
  void ProcessMove(Vec2 screen);
  void ProcessRelease(Vec2 screen);
  void ProcessWheel(Vec2 screen, Vec2 turn);
  void UpdateHover(GameObject* over);
  void CancelPress();

  PointerEventData data_;
  // Events still owed for the press in progress, so a press always ends in pairs.
  bool owesUp_ = false, owesEndDrag_ = false;
  std::vector<Ref<GameObject>> hovered_;  // the pointer's object and its ancestors
  Ref<GameObject> selected_;
  Ref<GameObject> lastPress_;
};

}  // namespace engine

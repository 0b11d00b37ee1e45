#pragma once
// Pointer events of the interface: what a handler is told, and the handler interfaces a
// component implements to receive them. The event system (ui_event_system.hpp) finds the
// graphic under the pointer and sends each event to the nearest object, from the hit one up
// through its ancestors, that has an active, enabled component handling it; every such
// component of that object gets the event.
#include "engine/math.hpp"
#include "engine/object.hpp"

namespace engine {

class Graphic;

enum class EventKind {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
};

// What the pointer was over.
struct RaycastResult {
  Ref<GameObject> gameObject;  // the hit graphic's object; null when nothing was hit
  Ref<Graphic> graphic;
  Vec2 worldPosition;   // canvas units
  Vec2 screenPosition;  // screen pixels, y up
  bool hit() const { return gameObject.get() != nullptr; }
};

// One pointer (mouse, or the first touch). Objects are held as Ref, so a handler may destroy
// any of them: they then read as null. Handlers may change the fields marked as settable.
struct PointerEventData {
  Vec2 position;                        // screen pixels, y up
  Vec2 delta;                           // screen pixels moved since the previous pointer event
  Vec2 pressPosition;                   // screen pixels where the press began
  Vec2 canvasPosition;                  // `position` in canvas units
  Vec2 canvasDelta;                     // `delta` in canvas units
  RaycastResult pointerCurrentRaycast;  // under the pointer at this event
  RaycastResult pointerPressRaycast;    // under the pointer at the press
  Ref<GameObject> pointerEnter;         // the deepest object the pointer is over
  Ref<GameObject> pointerPress;         // got the pointer-down (or would take the click)
  Ref<GameObject> rawPointerPress;      // the hit object at the press
  Ref<GameObject> pointerClick;         // the click handler chosen at the press
  Ref<GameObject> pointerDrag;          // the drag handler chosen at the press
  bool pressed = false;                 // between down and up
  bool dragging = false;                // between begin drag and end drag
  bool eligibleForClick = false;        // cleared when a drag begins
  bool useDragThreshold = true;         // settable in OnInitializePotentialDrag
  int clickCount = 0;                   // presses in quick succession on the same object
  double clickTime = 0;                 // unscaled seconds of the last click
  Vec2 scrollDelta;                     // Scroll: the wheel's turn (notches, y away from the
                                        // person); zero for every other event
  bool used = false;                    // settable: marks the event as consumed
  void Use() { used = true; }
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  // Sent to the object that got the pointer-down, wherever the pointer is released.
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  // Released over the same click handler that took the press, with no drag in between.
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  // At the press, to the drag handler that would take a drag.
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  // Once the pointer moved past the drag threshold while pressed.
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // Every move while dragging, the first one right after OnBeginDrag.
  virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  // The wheel turned with the pointer over this object (scrollDelta says how far).
  virtual void OnScroll(PointerEventData& data) = 0;
};

// A component that implements several handler interfaces but takes only some events (an
// event trigger with a few listeners); events it doesn't want bubble on to the ancestors.
class SelectiveHandler {
 public:
  virtual ~SelectiveHandler() = default;
  virtual bool WantsEvent(EventKind kind) const = 0;
};

// Asked, for every graphic under the pointer on this component's object or below it, whether
// the hit counts. Returning false makes the pointer go through to the graphic below. It may
// be asked several times in one frame.
class HitTestFilter {
 public:
  virtual ~HitTestFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPosition) = 0;
};

}  // namespace engine

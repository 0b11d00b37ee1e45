#pragma once
// A scroll view: its content (an interface object, usually a child of the viewport) follows
// the pointer while dragged, glides on after release and is kept inside the viewport. Units
// are canvas units; the content moves by its anchored position. Drags reach it from any
// graphic below it that doesn't take drags itself (buttons in a row scroll the row). The
// mouse wheel scrolls it too, from the same graphics: a view that scrolls on one axis only
// takes either wheel direction along it (a vertical wheel scrolls a row), and the wheel
// stops at the content's ends unless the movement is unrestricted.
#include <functional>
#include <vector>

#include "engine/ui_events.hpp"

namespace engine {

class ScrollRect : public Behaviour<ScrollRect>,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType {
    Unrestricted,  // the content may leave the viewport
    Elastic,       // it may be pulled past the edges and springs back
    Clamped,       // it stops at the edges
  };

  Ref<GameObject> content;
  Ref<GameObject> viewport;  // null: this object's rect is the viewport
  bool horizontal = true, vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring back takes, roughly
  bool inertia = true;
  // Fraction of the speed kept after one second: velocity *= pow(rate, dt).
  float decelerationRate = 0.135f;
  // Canvas units a wheel notch moves the content; it glides there in about 0.2 s. 0 leaves
  // the wheel to other handlers on this object (a paged view turns pages with it).
  float scrollSensitivity = 120;

  // Canvas units per second. While dragged it follows the pointer's motion, smoothed:
  // v = lerp(v, (pos - prevPos) / dt, dt * 10); after release it decays by the rate.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  // Stops a glide, a spring back's speed and the wheel's unfinished way.
  void StopMovement() {
    velocity_ = {};
    wheelLeft_ = {};
  }
  bool dragging() const { return dragging_; }

  // 0 at the left (bottom) end of the content, 1 at the right (top) end.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPositionAxis(x, 0); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPositionAxis(y, 1); }

  // Called with the normalized position whenever the content or view moved or resized.
  void AddValueChangedListener(std::function<void(Vec2)> fn) {
    onValueChanged_.push_back(std::move(fn));
  }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Inertia, the spring back and the velocity measurement (unscaled time).
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  Transform* ViewRect() const;
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 position);
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetNormalizedPositionAxis(float value, int axis);
  Vec2 ScreenToViewLocal(Vec2 screen) const;
  // Moves the content part of the wheel's way, not past the ends; true if it moved.
  bool WheelStep(float dt);

  Vec2 velocity_;
  Vec2 wheelLeft_;  // canvas units the wheel still has to move the content
  bool dragging_ = false;
  Vec2 pointerStartLocal_, contentStartPosition_;
  Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_;
  std::vector<std::function<void(Vec2)>> onValueChanged_;
};

// Moves the content of every scroll view above `o` so that `o` shows whole in it (a margin
// of a tenth of its size), as a person would swipe it there first.
void ScrollIntoView(GameObject& o);

}  // namespace engine

/*
 * Turns presses and drags on a bar into a whole percentage and draws it with a fill and a knob.
 * Both pointer events go through ValueAt to SetValue, which limits and stores the value, redraws,
 * and reports it through onChange when asked to.
 */
#include "game/family/volume_slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui_event_trigger.hpp"
#include "game/ui/my_utils.hpp"

namespace game {

void VolumeSlider::Awake() {
  auto* trigger = gameObject().GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = gameObject().AddComponent<engine::EventTrigger>();
  // The trigger's callbacks hold a Ref, so an event that comes after the slider is gone does
  // nothing.
  engine::Ref<VolumeSlider> self(this);
  auto follow = [self](const engine::PointerEventData& d) {
    if (self) self->SetValue(self->ValueAt(d), true);
  };
  trigger->Add(engine::EventKind::PointerDown, follow);
  trigger->Add(engine::EventKind::Drag, follow);
  Show();
}

int VolumeSlider::ValueAt(const engine::PointerEventData& pointer) const {
  const float w = transform().rectSize().x;
  // A bar without width would mean dividing by zero, so the value stays.
  if (w <= 0) return value_;
  const engine::Vec2 p = MyUtils::getPoint(pointer, gameObject());
  // Shifts the origin from the pivot to the left edge: width 400, pivot 0.5 and p.x = -100 give
  // 100, so 25 percent.
  const float fromLeft = p.x + w * transform().pivot().x;
  return static_cast<int>(std::lround(fromLeft / w * 100.0f));
}

void VolumeSlider::SetValue(int percent, bool notify) {
  // A drag past either end arrives here as less than 0 or more than 100.
  value_ = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  Show();
  if (notify && onChange) onChange(value_);
}

void VolumeSlider::Show() {
  const engine::Vec2 size = transform().rectSize();
  const float x = size.x * static_cast<float>(value_) / 100.0f;
  if (fill) {
    engine::Transform& t = fill->transform();
    // Anchored and pivoted at the left edge, so a wider fill grows to the right only.
    t.SetAnchors({0, 0.5f}, {0, 0.5f});
    t.SetPivot({0, 0.5f});
    // The fill never gets thinner than its rounded ends.
    t.SetSizeDelta({std::max(x, size.y), size.y});
    t.SetAnchoredPosition({0, 0});
    // Hidden at 0, where the minimum width would still show a stub.
    fill->SetActive(value_ > 0);
  }
  if (knob) {
    engine::Transform& t = knob->transform();
    t.SetAnchors({0, 0.5f}, {0, 0.5f});
    t.SetAnchoredPosition({x, 0});
  }
}

}  // namespace game

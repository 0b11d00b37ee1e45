/*
 * Turns pointer events and the interactable flag into one of four states and fades a Graphic's
 * tint towards that state's colour. The pointer handlers record a flag and call ApplyTint, which
 * begins a fade; Update advances it and writes the tint. Enabling and disabling both clear the
 * flags, so a control comes back without an old press or hover.
 */
#include "engine/ui_selectable.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace engine {
namespace {
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
}  // namespace

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().GetComponent<Graphic>();
}

// The order of the tests is the priority: a press that slides off the control stays Pressed until
// the pointer goes up.
Selectable::State Selectable::state() const {
  if (!interactable) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Color Selectable::StateColor() const {
  Color c = colors.normalColor;
  switch (state()) {
    case State::Normal:
      break;
    case State::Highlighted:
      c = colors.highlightedColor;
      break;
    case State::Pressed:
      c = colors.pressedColor;
      break;
    case State::Disabled:
      c = colors.disabledColor;
      break;
  }
  // The multiplier scales alpha too, and the result is capped: 0.8 times 2 gives 1.6, stored as 1.
  float m = colors.colorMultiplier;
  return {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f),
          std::min(c.a * m, 1.0f)};
}

void Selectable::ApplyTint(bool instant) {
  if (transition != Transition::ColorTint) return;
  Color want = StateColor();
  if (instant || colors.fadeDuration <= 0) {
    current_ = want;
    fading_ = false;
    if (Graphic* g = target()) g->SetTint(want);
    return;
  }
  // Update calls this each frame, so an unchanged goal must not restart the fade. A new goal in
  // mid-fade starts from the colour now shown, without a jump.
  if (fading_ ? want == fadeTo_ : want == current_) return;
  fadeFrom_ = current_;
  fadeTo_ = want;
  fadeTime_ = 0;
  fading_ = true;
}

void Selectable::OnEnable() {
  pointerDown_ = pointerInside_ = false;
  ApplyTint(true);
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  fading_ = false;
  if (transition == Transition::ColorTint)
    if (Graphic* g = target()) g->SetTint(Color::White());
}

void Selectable::Update() {
  if (transition != Transition::ColorTint) return;
  ApplyTint(false);  // picks up a change of `interactable` or the colours
  if (fading_) {
    fadeTime_ += gameObject().world().time.unscaledDeltaTime;
    float t = colors.fadeDuration > 0 ? std::min(1.0f, fadeTime_ / colors.fadeDuration) : 1.0f;
    current_ = Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
  }
  if (Graphic* g = target()) g->SetTint(current_);
}

void Selectable::OnCloned(const CloneMap& map) {
  targetGraphic = map.Map(targetGraphic.get());
}

void Selectable::OnPointerDown(PointerEventData& data) {
  (void)data;
  // A refused press is not remembered, while release, enter and exit are still tracked.
  if (!interactable) return;
  pointerDown_ = true;
  ApplyTint(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
  (void)data;
  pointerDown_ = false;
  ApplyTint(false);
}

void Selectable::OnPointerEnter(PointerEventData& data) {
  (void)data;
  pointerInside_ = true;
  ApplyTint(false);
}

void Selectable::OnPointerExit(PointerEventData& data) {
  (void)data;
  pointerInside_ = false;
  ApplyTint(false);
}

}  // namespace engine

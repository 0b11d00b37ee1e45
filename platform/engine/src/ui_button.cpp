#include "engine/ui_button.hpp"

namespace engine {

void Button::ClickEvent::Invoke() const {
  // A listener may change the list (or destroy the button): run a copy.
  auto listeners = listeners_;
  for (const auto& fn : listeners)
    if (fn) fn();
}

void Button::OnPointerClick(PointerEventData& data) {
  (void)data;
  if (!isActiveAndEnabled() || destroyPending() || !interactable) return;
  onClick.Invoke();
}

}  // namespace engine

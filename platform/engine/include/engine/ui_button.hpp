#pragma once
// A selectable that runs its listeners when clicked. A press makes it the event system's
// selected object, which is how a shared press handler learns which button was pressed.
#include <functional>
#include <vector>

#include "engine/ui_selectable.hpp"

namespace engine {

class Button : public Behaviour<Button, Selectable>, public PointerClickHandler {
 public:
  // Listeners, run in the order added. Copies of a button (Instantiate) keep them.
  class ClickEvent {
   public:
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Runs every listener; listeners may add or remove listeners or destroy the button.
    void Invoke() const;

   private:
    std::vector<std::function<void()>> listeners_;
  };

  ClickEvent onClick;

  // Runs the listeners when the button is active, enabled and interactable.
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine

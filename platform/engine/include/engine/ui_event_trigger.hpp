#pragma once
// Binds pointer events of an object to functions, so a scene can wire drags and presses to
// operations. It takes only the kinds it has listeners for (any drag listener takes the whole
// drag); other events bubble on to the objects above.
#include <functional>
#include <map>
#include <vector>

#include "engine/ui_events.hpp"

namespace engine {

class EventTrigger : public Behaviour<EventTrigger>,
                     public SelectiveHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
 public:
  using Listener = std::function<void(const PointerEventData&)>;

  // Listeners run in the order added. Copies of the object (Instantiate) keep them.
  void Add(EventKind kind, Listener fn) { listeners_[kind].push_back(std::move(fn)); }
  void Clear(EventKind kind) { listeners_.erase(kind); }
  void ClearAll() { listeners_.clear(); }
  bool Has(EventKind kind) const;

  bool WantsEvent(EventKind kind) const override;
  void OnPointerEnter(PointerEventData& d) override { Run(EventKind::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Run(EventKind::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Run(EventKind::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Run(EventKind::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Run(EventKind::PointerClick, d); }
  void OnInitializePotentialDrag(PointerEventData& d) override {
    Run(EventKind::InitializePotentialDrag, d);
  }
  void OnBeginDrag(PointerEventData& d) override { Run(EventKind::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Run(EventKind::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Run(EventKind::EndDrag, d); }
  void OnScroll(PointerEventData& d) override { Run(EventKind::Scroll, d); }

 private:
  void Run(EventKind kind, const PointerEventData& data) const;
  std::map<EventKind, std::vector<Listener>> listeners_;
};

}  // namespace engine

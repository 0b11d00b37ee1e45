#include "engine/ui_event_trigger.hpp"

namespace engine {

bool EventTrigger::Has(EventKind kind) const {
  auto it = listeners_.find(kind);
  return it != listeners_.end() && !it->second.empty();
}

bool EventTrigger::WantsEvent(EventKind kind) const {
  switch (kind) {
    case EventKind::InitializePotentialDrag:
    case EventKind::BeginDrag:
    case EventKind::Drag:
    case EventKind::EndDrag:
      // A drag is one gesture: whoever wants part of it takes all of it.
      return Has(EventKind::InitializePotentialDrag) || Has(EventKind::BeginDrag) ||
             Has(EventKind::Drag) || Has(EventKind::EndDrag);
    default:
      return Has(kind);
  }
}

void EventTrigger::Run(EventKind kind, const PointerEventData& data) const {
  auto it = listeners_.find(kind);
  if (it == listeners_.end()) return;
  auto listeners = it->second;  // listeners may add or clear listeners
  for (const auto& fn : listeners)
    if (fn) fn(data);
}

}  // namespace engine

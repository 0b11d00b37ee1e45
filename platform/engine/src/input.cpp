#include "engine/input.hpp"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  wentDown_ = wentUp_ = false;
  wheel_ = {};
  keysDown_.clear();
  frameEvents_.clear();
}

int Input::touchCount() const {
  int down = static_cast<int>(fingers_.size()) + unnamedFingers_;
  return multiTouchEnabled ? down : std::min(down, 1);
}

void Input::Apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  // The pointer of a touch screen is the system's mouse emulation, which follows one
  // finger and sends its press before that finger's FingerDown. So a press that finds a
  // finger already down belongs to a later finger (the first one lifted, another still
  // down). Desktop mice come with no fingers and are never dropped.
  if (!multiTouchEnabled && e.kind == K::PointerDown && touchCount() > 0 && !held_)
    droppingPress_ = true;
  if (droppingPress_ && (e.kind == K::PointerDown || e.kind == K::PointerMove)) return;
  if (droppingPress_ && e.kind == K::PointerUp) {
    droppingPress_ = false;
    return;
  }
  frameEvents_.push_back(e);
  switch (e.kind) {
    case K::PointerDown:
      wentDown_ = true;
      held_ = true;
      position_ = e.position;
      break;
    case K::PointerMove:
      position_ = e.position;
      break;
    case K::PointerUp:
      wentUp_ = true;
      held_ = false;
      position_ = e.position;
      break;
    case K::KeyDown:
      if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
      keysHeld_.insert(e.key);
      break;
    case K::KeyUp:
      keysHeld_.erase(e.key);
      break;
    case K::FingerDown:
      if (e.finger == InputEvent::kNoFinger)
        ++unnamedFingers_;
      else
        fingers_.insert(e.finger);  // a repeated down of the same finger counts once
      break;
    case K::Wheel:
      // A wheel turns where the pointer is: the mouse may have moved without a motion event
      // of ours (a script's wheel line names its own place).
      position_ = e.position;
      wheel_ += e.wheel;
      break;
    case K::FingerUp:
      if (e.finger != InputEvent::kNoFinger && fingers_.erase(e.finger) == 0) break;
      if (e.finger == InputEvent::kNoFinger && unnamedFingers_ > 0) --unnamedFingers_;
      break;
  }
}

std::vector<InputEvent> TouchPointer::Translate(Phase phase, std::int64_t finger, Vec2 position) {
  using K = InputEvent::Kind;
  const bool mine = active_ && finger == finger_;
  auto fingerEvent = [finger](K kind) {
    InputEvent e{kind, {}};
    e.finger = finger;
    return e;
  };
  switch (phase) {
    case Phase::Down:
      if (mine) return {};  // a repeated down of the finger that holds the pointer
      if (active_) return {fingerEvent(K::FingerDown)};
      active_ = true;
      finger_ = finger;
      return {{K::PointerDown, position}, fingerEvent(K::FingerDown)};
    case Phase::Move:
      if (!mine) return {};
      return {{K::PointerMove, position}};
    case Phase::Up:
      if (!mine) return {fingerEvent(K::FingerUp)};
      active_ = false;
      return {{K::PointerUp, position}, fingerEvent(K::FingerUp)};
  }
  return {};
}

void Input::ApplyQueued(const std::function<bool(const InputEvent&)>& filter) {
  auto q = std::move(queued_);
  queued_.clear();
  for (const auto& e : q)
    if (!filter || !filter(e)) Apply(e);
}

}  // namespace engine

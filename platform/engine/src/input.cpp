#include "engine/input.hpp"

namespace engine {

void Input::BeginFrame() {
  wentDown_ = wentUp_ = false;
  keysDown_.clear();
  frameEvents_.clear();
}

void Input::Apply(const InputEvent& e) {
  frameEvents_.push_back(e);
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      wentDown_ = true;
      held_ = true;
      position_ = e.position;
      break;
    case InputEvent::Kind::PointerMove:
      position_ = e.position;
      break;
    case InputEvent::Kind::PointerUp:
      wentUp_ = true;
      held_ = false;
      position_ = e.position;
      break;
    case InputEvent::Kind::KeyDown:
      if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
      keysHeld_.insert(e.key);
      break;
    case InputEvent::Kind::KeyUp:
      keysHeld_.erase(e.key);
      break;
    case InputEvent::Kind::FingerDown:
      touches_ = multiTouchEnabled ? touches_ + 1 : 1;
      break;
    case InputEvent::Kind::FingerUp:
      touches_ = touches_ > 0 ? touches_ - 1 : 0;
      break;
  }
}

void Input::ApplyQueued(const std::function<bool(const InputEvent&)>& filter) {
  auto q = std::move(queued_);
  queued_.clear();
  for (const auto& e : q)
    if (!filter || !filter(e)) Apply(e);
}

}  // namespace engine

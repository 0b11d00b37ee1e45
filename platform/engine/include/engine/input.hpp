#pragma once
// Pointer (mouse and touch) and keys, as seen during one frame. Positions are screen
// pixels of the game's viewport, origin at its lower-left corner, y up.
#include <SDL2/SDL.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/math.hpp"

namespace engine {

// What a person (or a script) did; fed through the same path either way.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, FingerDown, FingerUp };
  Kind kind;
  Vec2 position;  // screen pixels, y up
  SDL_Keycode key = 0;
};

class Input {
 public:
  // Clears the per-frame flags, then applies the events of this frame in order.
  void BeginFrame();
  void Apply(const InputEvent& e);
  // Queues an event for the next frame (scripts, tests, the host's own window).
  void Inject(const InputEvent& e) { queued_.push_back(e); }
  // Applies the queued events; those the filter returns true for are dropped.
  void ApplyQueued(const std::function<bool(const InputEvent&)>& filter = {});

  bool pointerWentDown() const { return wentDown_; }
  bool pointerWentUp() const { return wentUp_; }
  bool pointerHeld() const { return held_; }
  Vec2 pointerPosition() const { return position_; }
  // Moves of this frame, in order (drags use every step).
  const std::vector<InputEvent>& events() const { return frameEvents_; }
  int touchCount() const { return touches_; }

  bool GetKeyDown(SDL_Keycode key) const { return keysDown_.count(key) > 0; }
  bool GetKey(SDL_Keycode key) const { return keysHeld_.count(key) > 0; }

  // With multi-touch off only the first finger counts.
  bool multiTouchEnabled = true;

 private:
  bool wentDown_ = false, wentUp_ = false, held_ = false;
  Vec2 position_;
  int touches_ = 0;
  std::set<SDL_Keycode> keysDown_, keysHeld_;
  std::vector<InputEvent> queued_, frameEvents_;
};

}  // namespace engine

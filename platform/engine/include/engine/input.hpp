#pragma once
// Pointer (mouse and touch) and keys, as seen during one frame. Positions are screen
// pixels of the game's viewport, origin at its lower-left corner, y up.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/math.hpp"

namespace engine {

// What a person (or a script) did; fed through the same path either way.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    FingerDown,
    FingerUp,
    Wheel
  };
  Kind kind;
  Vec2 position;  // screen pixels, y up; Wheel: where the pointer is
  SDL_Keycode key = 0;
  // FingerDown / FingerUp: the finger's id (SDL's fingerId); kNoFinger when the feeder
  // doesn't say, and then fingers are only counted.
  std::int64_t finger = kNoFinger;
  static constexpr std::int64_t kNoFinger = INT64_MIN;  // no device hands out this id
  // Wheel: how far it turned, in notches (fractions from touchpads and smooth wheels); x to
  // the right, y away from the person.
  Vec2 wheel{};

  static InputEvent WheelAt(Vec2 position, Vec2 wheel) {
    InputEvent e{Kind::Wheel, position};
    e.wheel = wheel;
    return e;
  }
};

// A touch screen's fingers as the pointer, so that taps, drags and the dragging of rows
// work as with a mouse: the first finger down presses, moves and releases the pointer; the
// others are only counted. SDL's own mouse emulation of touches is not used (it would make
// every tap a second press).
class TouchPointer {
 public:
  enum class Phase { Down, Move, Up };
  // The events of one finger event, in the order Input expects: a press before its
  // FingerDown, a release before its FingerUp.
  std::vector<InputEvent> Translate(Phase phase, std::int64_t finger, Vec2 position);
  // A finger holds the pointer now (a mouse's presses and moves are ignored meanwhile).
  bool active() const { return active_; }

 private:
  bool active_ = false;
  std::int64_t finger_ = InputEvent::kNoFinger;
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
  // The wheel's turns of this frame added up (notches, as in InputEvent::wheel).
  Vec2 wheelDelta() const { return wheel_; }
  // Moves of this frame, in order (drags use every step).
  const std::vector<InputEvent>& events() const { return frameEvents_; }
  // Fingers down now; at most 1 while multiTouchEnabled is false.
  int touchCount() const;

  bool GetKeyDown(SDL_Keycode key) const { return keysDown_.count(key) > 0; }
  bool GetKey(SDL_Keycode key) const { return keysHeld_.count(key) > 0; }

  // With multi-touch off only the first finger counts: touchCount() stays at most 1, and a
  // press made while another finger is already down is dropped (with its moves and its
  // release), so a second finger never moves or presses the pointer.
  bool multiTouchEnabled = true;

 private:
  bool wentDown_ = false, wentUp_ = false, held_ = false;
  Vec2 position_, wheel_;
  std::set<std::int64_t> fingers_;  // ids of the fingers down
  int unnamedFingers_ = 0;          // fingers down that came without an id
  bool droppingPress_ = false;      // inside a press dropped by the multi-touch switch
  std::set<SDL_Keycode> keysDown_, keysHeld_;
  std::vector<InputEvent> queued_, frameEvents_;
};

}  // namespace engine

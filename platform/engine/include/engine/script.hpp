#pragma once
// Scripted input: pointer and key events at given frames, fed through Input::Inject,
// the same path a person's events take. The text format is in docs/script-format.md.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"

namespace engine {

class Engine;

class InputScript {
 public:
  // Frames past this are refused (a day at 60 frames per second is 5,184,000), so that no
  // frame number plus a drag's length can overflow.
  static constexpr long kMaxFrame = 1'000'000'000;
  // A script file larger than this is refused rather than read into memory.
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  // Parses a script; bad lines are logged with their line number and skipped.
  static InputScript Parse(std::string_view text);
  // Reads and parses a regular file of at most kMaxFileBytes; false (logged) for anything
  // else: a missing file, a folder, a pipe or a device (which could block or never end).
  static bool Load(const std::string& path, InputScript& out);

  // Queues the events of `frame` (the number of frames completed so far) on the engine's
  // input, converting canvas positions (top-left origin, y down) to screen pixels.
  void Feed(Engine& engine, long frame) const;
  bool empty() const { return events_.empty(); }
  long lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }

  // A wheel line turns at most this many notches on each axis.
  static constexpr float kMaxWheel = 100;

  struct Step {
    InputEvent::Kind kind;
    float x = 0, y = 0;  // canvas units, top-left origin
    SDL_Keycode key = 0;
    Vec2 wheel{};  // Wheel: notches, y away from the person
  };
  const std::multimap<long, Step>& steps() const { return events_; }

 private:
  std::multimap<long, Step> events_;
};

}  // namespace engine

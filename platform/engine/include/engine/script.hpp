#pragma once
// Scripted input: pointer and key events at given frames, fed through Input::Inject,
// the same path a person's events take, and expectations a run must meet at given frames.
// The text format is in docs/script-format.md.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input.hpp"
#include "engine/math.hpp"

namespace engine {

class Engine;
class LogWatch;

class InputScript {
 public:
  // Frames past this are refused (a day at 60 frames per second is 5,184,000), so that no
  // frame number plus a drag's length can overflow.
  static constexpr long kMaxFrame = 1'000'000'000;
  // A drag moves over at most this many frames.
  static constexpr int kMaxDragFrames = 100'000;
  // A script file larger than this is refused rather than read into memory.
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
  // At most this many bad lines are logged one by one; the rest are only counted.
  static constexpr int kMaxBadLinesLogged = 50;

  // Parses a script; bad lines are logged with their line number and skipped.
  static InputScript Parse(std::string_view text);
  // Reads and parses a regular file of at most kMaxFileBytes; false (logged) for anything
  // else: a missing file, a folder, a pipe or a device (which could block or never end).
  static bool Load(const std::string& path, InputScript& out);

  // Queues the events of `frame` (the number of frames completed so far) on the engine's
  // input, converting canvas positions (top-left origin, y down) to screen pixels.
  void Feed(Engine& engine, long frame) const;
  bool empty() const {
    return events_.empty() && drags_.empty() && expects_.empty() && named_.empty();
  }
  // The last frame that has an event.
  long lastFrame() const;

  // A wheel line turns at most this many notches on each axis.
  static constexpr float kMaxWheel = 100;

  struct Step {
    InputEvent::Kind kind;
    float x = 0, y = 0;  // canvas units, top-left origin
    SDL_Keycode key = 0;
    Vec2 wheel{};  // Wheel: notches, y away from the person
  };
  // The events of one frame, in the order of their lines. A drag's moves are worked out
  // here, when their frame comes, so a long drag costs no memory before then.
  std::vector<Step> StepsAt(long frame) const;
  // Every event up to and including frame `last`, in frame order (for tests and checks).
  std::vector<std::pair<long, Step>> StepsUpTo(long last) const;

  // What a run promises at the end of a frame: the active scene, a stored value, a log line.
  struct Expectation {
    enum class Kind { Scene, Key, NoKey, Log };
    Kind kind;
    long frame;
    int line;           // its line number in the script
    std::string text;   // the line as written (without its comment)
    std::string name;   // scene name, key or log fragment
    std::string value;  // Key: the value expected
  };
  const std::vector<Expectation>& expectations() const { return expects_; }
  // The log fragments the expectations look for (to watch from the run's start).
  std::vector<std::string> LogFragments() const;
  // Checks the expectations of `frame`, after it has run; returns what failed (one line
  // each: the script line and what was found), empty when all of them hold.
  std::vector<std::string> Check(Engine& engine, long frame, const LogWatch* log) const;
  // The expectations a run that ended after `framesRun` frames never reached, as failures.
  std::vector<std::string> Unreached(long framesRun) const;

  // A pointer event at a named object (script_named.cpp): its centre plus `offset` (the
  // object's own units, y down), found when its frame comes. The first event of a tap or a
  // drag scrolls the object's row into view; the drag's later events keep the point the
  // first one found.
  struct NamedStep {
    InputEvent::Kind kind;
    std::string name;
    Vec2 offset{};
    Vec2 wheel{};
    size_t gesture = 0;  // events of one tap or drag share it
    bool first = false;  // finds the object, scrolls it into view
  };
  const std::multimap<long, NamedStep>& namedSteps() const { return named_; }
  // Where a named step's object is, after scrolling it into view for a first step: the
  // pointer's screen point; false (logged once) when no active object has the name.
  static bool Locate(Engine& engine, const NamedStep& step, Vec2& screen);

 private:
  // Reads a line whose target is an object's name: empty when done, else why it is bad;
  // `named` false when the line gives positions instead.
  std::string ReadNamed(long frame, const std::string& verb, std::istream& rest, bool& named);
  void FeedNamed(Engine& engine, long frame) const;

  struct Reader;
  struct Drag {
    long frame;
    size_t order;  // place among the script's events, for events sharing a frame
    float x1, y1, x2, y2;
    int frames;
  };
  struct Timed {
    size_t order;
    Step step;
  };
  void Add(long frame, Step step) { events_.insert({frame, {order_++, step}}); }

  std::multimap<long, Timed> events_;
  std::vector<Drag> drags_;  // by start frame
  long longestDrag_ = 0;     // frames from a drag's down to its up
  std::vector<Expectation> expects_;
  size_t order_ = 0;
  std::multimap<long, NamedStep> named_;
  size_t gestureCount_ = 0;
  // Where each gesture's first step found its object, and the object's scale and turn then.
  struct Gesture {
    Vec2 origin;
    Affine linear;
  };
  mutable std::map<size_t, Gesture> gestures_;
};

}  // namespace engine

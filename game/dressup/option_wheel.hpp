#pragma once
// A chooser's wheel: the pointer turns the disc (wheel_drag), on release it settles on a
// multiple of its sector angle with a short turn, its icons turn back upright, and the
// chooser hears which sector was chosen, at the release or once the disc is at rest.
// A chooser keeps one as a member and forwards its OnPointDown, OnDrag and OnPointUp.
#include <functional>
#include <span>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "tween/tween.hpp"

namespace game::wheel {

struct WheelRule {
  int sectorDegrees = 45;
  float settleSeconds = 0.5f;
  bool touchStopsSettle = true;  // a new pointer-down stops a settle turn where it is
  bool uprightIcons = true;      // the disc's children turn back upright as it settles
  // When the chosen callback runs: at the release (from the angle the disc will rest at)
  // or when the settle turn ends, also when it is cut short.
  enum class Choose { kAtRelease, kAtRest };
  Choose choose = Choose::kAtRelease;
};

class OptionWheel {
 public:
  OptionWheel() = default;
  explicit OptionWheel(WheelRule r) : rule(r) {}

  WheelRule rule;
  engine::Vec3 lastPointer{};  // the pointer at the previous drag step (screen pixels)
  tween::Tween settle;         // the running settle turn, if any

  // `chosen` gets the rest sector (rest angle / sector size, 0 .. 360 / size). It is kept
  // by the settle turn, which dies with the disc: a callback into a chooser must check the
  // chooser is still there.
  using Chosen = std::function<void(int sector)>;

  // `input` is where the pointer is read when no event is being handled (may be null).
  void Down(const engine::Input* input);
  void Drag(engine::GameObject* disc);
  void Up(engine::GameObject* disc, const Chosen& chosen);
  // Every child of the disc upright at once (bound after every drag step).
  static void Upright(engine::GameObject* disc);
  // Sets the disc at `degrees` at once (a settle turn under way stops), its icons upright.
  static void TurnTo(engine::GameObject* disc, float degrees);
};

// The wheel's pointer-down and drag events and the upright step, for a chooser `Self` with
// the fields `wheel` (the disc) and `wheelDrag` (its OptionWheel); the chooser writes its
// own OnPointUp, which decides what the release chooses.
template <class Self>
class WheelEvents {
 public:
  void OnPointDown() { self().wheelDrag.Down(self().services().input); }
  void OnDrag() { self().wheelDrag.Drag(self().wheel.get()); }
  // Every icon upright at once (bound after each drag step).
  void RecoverRotate() { OptionWheel::Upright(self().wheel.get()); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// A band table: closed angle ranges and what each selects, tested in order.
struct Band {
  float from, to;
  int value;
};
// The value of the first band holding u; -1 in the gaps.
int BandValue(std::span<const Band> bands, float u);

}  // namespace game::wheel

#pragma once
// A sparkle: when its object starts it flashes once at once (a quarter turn while it grows
// and shrinks again), then every few seconds for as long as it lives. Each sparkle draws its
// own pause, 3 to 6 s, so several of them twinkle out of step.
#include "engine/object.hpp"

namespace game {

class DiamondShine : public engine::Behaviour<DiamondShine> {
 public:
  static constexpr float kMinPause = 3, kMaxPause = 6;  // seconds
  static constexpr float kTurnSeconds = 0.4f;           // one flash
  static constexpr float kGrowSeconds = 0.1f, kShrinkAt = 0.3f;

  // The pause drawn at start (0 before).
  float pause() const { return pause_; }

 protected:
  void Start() override;

 private:
  float pause_ = 0;
};

}  // namespace game
